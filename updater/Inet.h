#pragma once
// The updater's HTTP transfer: one GET at a time, returning the whole body when the transfer has
// ended, like the transfer control the updater was built around. The call lets the message loop
// run meanwhile (so the window's timers keep the status line up to date) and is bounded in time:
// it gives up when no data arrives for the time-out, and after the deadline whatever happens.
#include "platform/VbError.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace updater {

// The number of every error a failed transfer raises.
using vb::err::TransferError;

class Inet : public QObject {
  Q_OBJECT
 public:
  explicit Inet(QObject* parent = nullptr);

  bool StillExecuting() const { return executing_; }

  // Milliseconds without any data from the server before the transfer is given up.
  void setTimeout(int ms) { timeoutMs_ = ms > 0 ? ms : 1; }
  int timeout() const { return timeoutMs_; }
  // Milliseconds a whole transfer may take.
  void setDeadline(int ms) { deadlineMs_ = ms > 0 ? ms : 1; }

  // GETs the address and returns the body. Raises vb::Error (TransferError) with a description
  // when the address is refused, the server cannot be reached, does not answer in time, answers
  // with a status other than 2xx, sends less than it announced or sends nothing.
  QByteArray OpenURL(const QString& address);

  // Empty when the address may be fetched, else why not: only https, and plain http only to this
  // computer's own loopback address.
  static QString refusal(const QUrl& url);
  static bool isLoopbackHost(const QString& host);

 signals:
  // The request has gone out; StillExecuting is true until OpenURL returns.
  void transferStarted(const QString& address);

 private:
  QNetworkAccessManager* manager_;
  bool executing_ = false;
  int timeoutMs_ = 30000;
  int deadlineMs_ = 30 * 60 * 1000;
};

}  // namespace updater
