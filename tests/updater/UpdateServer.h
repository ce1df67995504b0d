#pragma once
// A real HTTP server on 127.0.0.1 for the updater's tests: update_server.py, started with the
// answers a test gives per path and killed when the object goes.
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zbtest {

struct HttpAnswer {
  int status = 200;
  QByteArray body;
  qint64 length = -1;  // the announced Content-Length; -1: the body's size
  bool hang = false;   // accept the request, never answer
  bool announce = true;  // send a Content-Length; without one the closed connection ends the body
  int repeat = 1;        // the body sent this many times
  double drip = 0;       // seconds between the body's bytes, sent one at a time; 0: all at once
};

class UpdateServer {
 public:
  explicit UpdateServer(const QMap<QString, HttpAnswer>& answers);
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  bool ok() const { return port_ != 0; }
  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port>"
  QString address() const;
  // Kills the server; its port then refuses connections.
  void stop();

 private:
  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
};

}  // namespace zbtest
