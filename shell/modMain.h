#pragma once
// What every window of the main program shares: the database object, the settings file,
// sounds and the helpers for text boxes.
#include "platform/Registry.h"
#include "store/Database.h"

#include <QString>
#include <memory>

class QLineEdit;
class QWidget;

namespace modMain {

// Play from a file name, asynchronously: the flags every caller passes to PlayWave.
constexpr long SND_ASYNC_FILENAME = 0x20001;

struct State : platform::ModuleState {
  store::Database MainDB;
  bool FillingFields = false;
  bool HandingOver = false;  // the start-up window is showing the frame
};

// The program-wide database; not open until the first OpenDB (using it then raises).
store::Database& MainDB();
// Closes and releases the database object (the restore and the repair).
void closeMainDB();
bool& FillingFields();
// While the start-up window hands over to the frame, a refused open ends the program after its
// message: without its database the program has nothing to show.
bool& HandingOver();
// FillingFields raised for the guard's life: while a window fills its boxes from a row, the
// typing helpers (AutoTab) stand still.
class Filling {
 public:
  Filling() { FillingFields() = true; }
  ~Filling() { FillingFields() = false; }
  Filling(const Filling&) = delete;
  Filling& operator=(const Filling&) = delete;
};

QString settingsFile();

// A window's own connection to the program's database (its key draws, inserts and deletes), held
// in its member connection_ from load to unload: opened (raising as store::Database::open), and
// closed for every copy of it.
void openOwnConnection(store::Database& connection);
void closeOwnConnection(store::Database& connection);

bool OpenDB();
// OpenDB, and "Database could not be openend !" when it fails (the windows' loads).
bool openDBOrSay();
// A window holding unsaved work refuses to close with "Cannot Close": true when it refused.
bool refuseUnsavedClose(bool unsaved);
QString ReadINI(const QString& section, const QString& key, const QString& file);
void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file);
long PlayWave(const QString& file, long module, long flags);
void PlayClickSound();
void SelectAllText(QLineEdit* box);
void AutoTab(QLineEdit* from, QWidget* to);
bool ValidateRequired(QWidget* control, const QString& title);
bool ValidateZip(QLineEdit* zip, QLineEdit* plusFour);
bool FileExists(const QString& file);
// Unloads from the last loaded window back to the second, reading the loaded windows afresh
// after each unload (an unload may load another); a window that refuses is passed over. True
// when only the first loaded window is left.
bool UnloadAllForms();

}  // namespace modMain
