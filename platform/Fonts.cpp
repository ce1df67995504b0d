/*
 * Maps a few fixed font names to families installed on this system. The table pairs each name with
 * substitute families in order of preference. pick() chooses the first installed substitute, and
 * fontFamily() uses it for a single lookup. installFontSubstitutions() registers every pair with
 * QFont once, so a font named in a style sheet resolves as well. font() and installFonts() both
 * call it first.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QApplication>
#include <QStringList>
#include <vector>

namespace platform {
namespace {

struct Substitute {
  const char* original;
  // Never empty in the table below: pick() falls back to the first entry when no family is
  // installed, so a lookup always yields a name.
  QStringList candidates;  // the first one installed wins
};

const std::vector<Substitute>& table() {
  static const std::vector<Substitute> t = {
      {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
      {"Arial", {"Liberation Sans", "DejaVu Sans"}},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
      // The paycheck's signature face: a narrow serif keeps "Your Signature" inside its line.
      {"Script", {"Liberation Serif", "DejaVu Serif"}},
  };
  return t;
}

QString pick(const QStringList& candidates) {
  // Without a GUI application the font database cannot be asked: take the first choice.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return candidates.first();
  const QStringList families = QFontDatabase::families();
  for (const QString& c : candidates)
    if (families.contains(c, Qt::CaseInsensitive)) return c;
  return candidates.first();
}

}  // namespace

QString fontFamily(const QString& originalName) {
  for (const Substitute& s : table())
    if (originalName.compare(QLatin1String(s.original), Qt::CaseInsensitive) == 0)
      return pick(s.candidates);
  return originalName;
}

void installFontSubstitutions() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const Substitute& s : table()) {
    const QString original = QString::fromLatin1(s.original);
    // The installed choice goes first, then the remaining candidates in table order. For example,
    // if only DejaVu Sans is installed, "MS Sans Serif" gets DejaVu Sans, then Liberation Sans.
    QStringList order{pick(s.candidates)};
    for (const QString& c : s.candidates)
      if (!order.contains(c)) order << c;
    QFont::insertSubstitutions(original, order);
  }
}

void installFonts() {
  installFontSubstitutions();
  // Only a widget application has a default control font to set. A core or plain GUI application
  // gets the substitutions alone.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setFont(font(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont font(const QString& name, double pointSize, bool bold) {
  installFontSubstitutions();
  QFont f(fontFamily(name));
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace platform
