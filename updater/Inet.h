#pragma once
// The updater's HTTP transfer: one GET at a time, returning the whole body when the transfer has
// ended, like the transfer control the updater was built around. The call lets the message loop
// run meanwhile (so the window's timers keep the status line up to date) and is bounded: it gives
// up when the server is silent for the time-out, when the whole transfer outlasts its deadline, and
// when the body grows past its largest size, whatever the server does.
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

  // What one transfer may take: the body's bytes and the whole transfer's milliseconds.
  struct Limits {
    qint64 maxBytes;
    int deadlineMs;
  };

  // The longest silence, in milliseconds, between two pieces of the server's answer.
  void setTimeout(int ms) { timeoutMs_ = ms > 0 ? ms : 1; }
  int timeout() const { return timeoutMs_; }

  // GETs the address and returns the body. Raises vb::Error (TransferError) with a description
  // when the address is refused, the server cannot be reached, is silent for the time-out, does
  // not finish within the deadline, announces or sends more than maxBytes, answers with a status
  // other than 2xx, sends less than it announced or sends nothing. The body is taken as it
  // arrives, so a larger one is stopped as soon as it passes maxBytes.
  QByteArray OpenURL(const QString& address, const Limits& limits);

  // "64 KiB", "256 MiB", "100 bytes"; "1.5 seconds".
  static QString sizeText(qint64 bytes);
  static QString secondsText(int ms);

  // Empty when the address may be fetched, else why not: only https, and plain http only to this
  // computer's own loopback address. The message quotes `shown`, the address as it was given: one
  // that is no address has no display form of its own.
  static QString refusal(const QUrl& url, const QString& shown);
  static bool isLoopbackHost(const QString& host);

 signals:
  // The request has gone out; StillExecuting is true until OpenURL returns.
  void transferStarted(const QString& address);

 private:
  QNetworkAccessManager* manager_;
  bool executing_ = false;
  int timeoutMs_ = 30000;
};

}  // namespace updater
