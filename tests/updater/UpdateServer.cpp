/*
 * Writes the test's answers, keyed by path, as a JSON file in a temporary folder, then starts
 * update_server.py on that file. It reads the port the script prints as its first line. port_
 * stays 0 when any step fails, and ok() reports that.
 */
#include "UpdateServer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace zbtest {

UpdateServer::UpdateServer(const QMap<QString, HttpAnswer>& answers) {
  QJsonObject config;
  for (auto it = answers.begin(); it != answers.end(); ++it) {
    QJsonObject a;
    a[QStringLiteral("status")] = it->status;
    // Base64, since a JSON string cannot carry arbitrary bytes.
    a[QStringLiteral("body")] = QString::fromLatin1(it->body.toBase64());
    // Written only when a test sets a length.
    if (it->length >= 0) a[QStringLiteral("length")] = it->length;
    a[QStringLiteral("hang")] = it->hang;
    a[QStringLiteral("announce")] = it->announce;
    a[QStringLiteral("repeat")] = it->repeat;
    a[QStringLiteral("drip")] = it->drip;
    config[it.key()] = a;
  }
  const QString configPath = dir_.filePath(QStringLiteral("answers.json"));
  QFile f(configPath);
  if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(config).toJson()) < 0) return;
  f.close();
  // The server ends itself when its input closes, should a test die before killing it.
  // Debian's python3 first: a wrapper earlier in the search path may start slowly or fork.
  const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                : QStringLiteral("python3");
  process_.start(python, {QStringLiteral(ZB_TESTS_DIR "/updater/update_server.py"), configPath});
  if (!process_.waitForStarted(5000)) return;
  // Waits, five seconds at a time, for the first whole line; a process that exits or stays silent
  // leaves the read below empty.
  while (!process_.canReadLine() && process_.state() == QProcess::Running)
    if (!process_.waitForReadyRead(5000)) break;
  bool okPort = false;
  const uint port = QString::fromLatin1(process_.readLine()).trimmed().toUInt(&okPort);
  // An empty or out-of-range line fails this check and leaves port_ at 0.
  if (okPort && port > 0 && port < 65536) port_ = static_cast<quint16>(port);
}

UpdateServer::~UpdateServer() { stop(); }

QString UpdateServer::address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void UpdateServer::stop() {
  if (process_.state() != QProcess::NotRunning) {
    // kill() followed by a bounded wait, so stopping does not block for more than five seconds
    // here.
    process_.kill();
    process_.waitForFinished(5000);
  }
}

}  // namespace zbtest
