#pragma once
// The original's font names mapped to the fonts this system ships.
#include <QFont>
#include <QString>

namespace platform {

// The family used in place of one of the original's fonts ("MS Sans Serif", "Tahoma", "Arial",
// "Courier New", "Script"); any other name is returned unchanged.
QString fontFamily(const QString& originalName);

// A font of the original's name, size in points (8.25, 15.75, ...) and weight. Installs the
// substitution table the first time, so that a font named the original's way anywhere else
// (a style sheet, a rich text) finds its stand-in too.
QFont font(const QString& name, double pointSize, bool bold = false);

// Registers the table with QFont::insertSubstitution; runs once, later calls do nothing.
void installFontSubstitutions();

// The table, and the original's control font (MS Sans Serif 8.25) as the font of every control
// that names none: the windows' twips were drawn for it. Called once at start, before any window.
void installFonts();

}  // namespace platform
