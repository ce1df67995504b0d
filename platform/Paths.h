#pragma once
// Every file and folder of the program folder, each with its one spelling.
#include <QString>

namespace paths {

inline const QString DataDir = QStringLiteral("ZeltoDat");
inline const QString Database = QStringLiteral("ZeltoDat/db2.mdb");
inline const QString Backup = QStringLiteral("ZeltoDat/db2BACKUP.mdb");
inline const QString DefaultPicture = QStringLiteral("ZeltoDat/BitMaps/Default.jpg");
inline const QString BlankLogo = QStringLiteral("ZeltoDat/BitMaps/BlankLogo.jpg");
inline const QString SplashPicture = QStringLiteral("ZeltoDat/BitMaps/Splash.png");
inline const QString DatabasePicture = QStringLiteral("ZeltoDat/BitMaps/Database.png");
inline const QString Settings = QStringLiteral("Settings.ini");
inline const QString StartSound = QStringLiteral("Sounds/Start.wav");
inline const QString Help = QStringLiteral("Help/index.html");
inline const QString HelpDir = QStringLiteral("Help");
inline const QString BarLabels = QStringLiteral("bar_labels");
inline const QString VersionFile = QStringLiteral("Update/ver.dat");
inline const QString UpdatePage = QStringLiteral("Update/update.html");
inline const QString Invoice = QStringLiteral("Reports/invoice.html");
inline const QString MainProgram = QStringLiteral("ZeltoBilling");
inline const QString Updater = QStringLiteral("Veltrup");
inline const QString DownloadedProgram = QStringLiteral("ZeltoBilling2");
// Held by the running main program, so that a second start knows.
inline const QString RunningLock = QStringLiteral("ZeltoBilling.lock");
// Held by a running updater, so that a second one leaves the first one's downloads alone.
inline const QString UpdaterLock = QStringLiteral("Update/Veltrup.lock");

// A file of the program folder as one absolute path.
QString inProgram(const QString& relative);

}  // namespace paths
