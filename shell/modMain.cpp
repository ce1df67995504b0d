/*
 * Holds the program-wide database object and its flags in the registry's module State, and gives
 * every window the same helpers: opening the database, the settings file, sounds, moving between
 * text boxes, field checks and unloading windows. Each check that fails shows a warning, moves
 * focus to the control at fault and returns false. OpenDB and PlayClickSound use the company-setup
 * window's boxes to decide whether the settings file needs its default path written first.
 */
#include "shell/modMain.h"

#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "records/frmCompanySetup.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace modMain {
namespace {

// MainDB, FillingFields and HandingOver all live in this one registry State, so every accessor
// below reads and writes the same values.
State& state() { return platform::registry().module<State>(); }

// Only the four edit kinds have text here; any other widget counts as blank, so ValidateRequired
// always refuses it.
QString controlText(QWidget* control) {
  if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentText();
  if (auto* t = qobject_cast<QTextEdit*>(control)) return t->toPlainText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(control)) return p->toPlainText();
  return QString();
}

// The message comes before the focus move, and an error while setting focus is passed over, so a
// control that cannot take focus does not stop the check.
void warnAndFocus(const QString& prompt, const QString& title, QWidget* focus) {
  platform::MsgBox(prompt, platform::vbExclamation | platform::vbOKOnly, title);
  vb::ResumeNext([&] { platform::SetFocus(focus); });
}

}  // namespace

store::Database& MainDB() { return state().MainDB; }
bool& HandingOver() { return state().HandingOver; }

// Assigning a fresh object after close leaves MainDB as it was before the first OpenDB, so using
// it raises until the database is opened again.
void closeMainDB() {
  state().MainDB.close();
  state().MainDB = store::Database();
}

bool& FillingFields() { return state().FillingFields; }

QString settingsFile() { return paths::inProgram(paths::Settings); }

void openOwnConnection(store::Database& connection) {
  connection = store::Database::open(paths::inProgram(paths::Database));
}

void closeOwnConnection(store::Database& connection) {
  connection.close();
  connection = store::Database();
}

// Any vb::Error while opening is shown and gives false; during the hand-over the program ends with
// code 1 after the message instead.
bool OpenDB() {
  try {
    const QString ini = settingsFile();
    // Reading the box loads the company-setup window hidden, whose load opens the database too.
    if (frmCompanySetup().Text9->text().isEmpty())
      WriteINI(QStringLiteral("DBPath"), QStringLiteral("Path"), paths::inProgram(paths::Database), ini);
    // The object it replaces is only released: record sets opened on it go on working.
    state().MainDB = store::Database::open(paths::inProgram(paths::Database));
    return true;
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    if (HandingOver()) platform::seams().endProgram(1);
    return false;
  }
}

// A missing key gives an empty text, and a value longer than 255 characters is not read whole.
QString ReadINI(const QString& section, const QString& key, const QString& file) {
  return platform::GetPrivateProfileString(section, key, QString(), file, 255);
}

void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file) {
  platform::WritePrivateProfileString(section, key, value, file);
}

long PlayWave(const QString& file, long module, long flags) {
  (void)module;
  (void)flags;  // every caller asks for asynchronous play from a file
  return platform::seams().playSound(file) ? 1 : 0;
}

// With the sound box empty, the start sound is played and its path is stored under SndPath so
// later runs find it; otherwise the stored path is played, not the box's text.
void PlayClickSound() {
  const QString ini = settingsFile();
  QString sound;
  if (!frmCompanySetup().Text10->text().isEmpty()) {
    sound = ReadINI(QStringLiteral("SndPath"), QStringLiteral("Path"), ini);
  } else {
    sound = paths::inProgram(paths::StartSound);
    WriteINI(QStringLiteral("SndPath"), QStringLiteral("Path"), sound, ini);
  }
  PlayWave(sound, 0, SND_ASYNC_FILENAME);
}

void SelectAllText(QLineEdit* box) {
  box->setCursorPosition(0);
  box->selectAll();
}

// Focus moves only when the box is full, e.g. five characters in a box of maxLength 5. Nothing
// moves while Filling is active or when the target is disabled.
void AutoTab(QLineEdit* from, QWidget* to) {
  if (FillingFields()) return;
  if (!to->isEnabled()) return;
  if (from->text().size() == from->maxLength()) platform::SetFocus(to);
}

bool ValidateRequired(QWidget* control, const QString& title) {
  if (!controlText(control).isEmpty()) return true;
  warnAndFocus(title + QStringLiteral(" must not be blank."), title, control);
  return false;
}

// plusFour may be null. For example "1234" gives "Invalid length for Zip", "12345" with "12" puts
// focus on the +4 box, and two empty boxes pass.
bool ValidateZip(QLineEdit* zip, QLineEdit* plusFour) {
  const QString title = QStringLiteral("Zip");
  if (plusFour && !plusFour->text().isEmpty() && zip->text().isEmpty()) {
    warnAndFocus(QStringLiteral("First part of Zip must be valued when '+4' part ") +
                     QStringLiteral("is valued."),
                 title, zip);
    return false;
  }
  const auto zipLength = zip->text().size();
  if (zipLength == 0 || zipLength == 5) {
    if (!plusFour) return true;
    const auto fourLength = plusFour->text().size();
    if (fourLength == 0 || fourLength == 4) return true;
    warnAndFocus(QStringLiteral("Invalid length for Zip '+4' part."), title, plusFour);
    return false;
  }
  warnAndFocus(QStringLiteral("Invalid length for Zip."), title, zip);
  return false;
}

bool FileExists(const QString& file) {
  // Only a regular file that opens for reading counts: a folder is not a file.
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  f.close();
  return true;
}

// The list is read afresh after every unload: a window's unload can load another one again (the
// maintenance window shows the navigation form as it closes), and that one must go too. A window
// that refuses is skipped from then on.
bool UnloadAllForms() {
  platform::Registry& reg = platform::registry();
  QList<platform::Form*> refused;
  const qsizetype limit = 4 * reg.loadedForms().size() + 16;  // two windows could keep loading each other
  for (qsizetype attempts = 0; attempts < limit; ++attempts) {
    const QList<platform::Form*> loaded = reg.loadedForms();
    platform::Form* next = nullptr;
    // The search stops at index 1, so the first loaded window is never unloaded; it starts from
    // the last loaded window.
    for (auto i = loaded.size() - 1; i >= 1 && !next; --i)
      if (!refused.contains(loaded[i])) next = loaded[i];
    if (!next) break;
    vb::ResumeNext([&] { next->Unload(); });
    // A window still loaded after its Unload refused and is not tried again, so the loop cannot
    // stall on it.
    if (next->isLoaded()) refused.append(next);
  }
  return reg.loadedForms().size() <= 1;
}

// OpenDB has already shown its own error text by then, so a failure brings two messages.
bool openDBOrSay() {
  if (OpenDB()) return true;
  platform::MsgBox(QStringLiteral("Database could not be openend !"), platform::vbOKOnly);
  return false;
}

bool refuseUnsavedClose(bool unsaved) {
  if (!unsaved) return false;
  platform::MsgBox(QStringLiteral("You must save or cancel the current action before closing this window."),
                   platform::vbInformation, QStringLiteral("Cannot Close"));
  return true;
}

}  // namespace modMain
