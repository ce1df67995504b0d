/*
 * Carries out the updater's single bounded GET. OpenURL first vets the address with refusal and
 * isLoopbackHost, then sends a request that asks for no compression and follows no redirect, and
 * runs a local event loop until the reply finishes. Three stops can end that loop early: an idle
 * timer restarted on every header or data piece, a whole-transfer deadline, and a size cap checked
 * both against the announced Content-Length and against the bytes read. After the loop, the stop
 * reason comes first, then the HTTP status, then completeness; these decide between raising
 * TransferError and returning the body, and sizeText and secondsText format the limits quoted in
 * the messages.
 */
#include "updater/Inet.h"

#include "platform/VbError.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace updater {

// The manager is a Qt child of this Inet, and the one manager serves every OpenURL call.
Inet::Inet(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

bool Inet::isLoopbackHost(const QString& host) {
  QHostAddress address;
  if (address.setAddress(host)) return address.isLoopback();
  return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0;
}

QString Inet::refusal(const QUrl& url, const QString& shown) {
  if (!url.isValid() || url.host().isEmpty())
    return QStringLiteral("The update server address \"%1\" is not a valid address.").arg(shown);
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return {};
  if (scheme == QLatin1String("http")) {
    if (isLoopbackHost(url.host())) return {};
    return QStringLiteral("The update server address \"%1\" is refused: a plain http address is "
                          "allowed only for this computer itself. Use an https address.")
        .arg(shown);
  }
  return QStringLiteral("The update server address \"%1\" is refused: only https addresses are "
                        "allowed.")
      .arg(shown);
}

// Only exact multiples get a unit, and MiB is tried first: 65536 gives "64 KiB", 268435456 gives
// "256 MiB", and 1000 gives "1000 bytes". Zero and negative counts always fall through to bytes.
QString Inet::sizeText(qint64 bytes) {
  constexpr qint64 kib = 1024;
  if (bytes > 0 && bytes % (kib * kib) == 0) return QStringLiteral("%1 MiB").arg(bytes / (kib * kib));
  if (bytes > 0 && bytes % kib == 0) return QStringLiteral("%1 KiB").arg(bytes / kib);
  return QStringLiteral("%1 bytes").arg(bytes);
}

// Divides by 1000.0, so 800 gives "0.8 seconds" and 2400 gives "2.4 seconds".
QString Inet::secondsText(int ms) { return QStringLiteral("%1 seconds").arg(ms / 1000.0); }

QByteArray Inet::OpenURL(const QString& address, const Limits& limits) {
  // StrictMode makes a malformed address such as one with a space in its host invalid, so refusal
  // reports it instead of fetching a repaired form.
  const QUrl url(address, QUrl::StrictMode);
  if (const QString why = refusal(url, address); !why.isEmpty()) vb::raise(TransferError, why);
  // The event loop below lets other handlers run, so a second call can arrive while this one
  // waits; it is refused rather than sharing the state.
  if (executing_) vb::raise(TransferError, QStringLiteral("Still executing last request"));

  QNetworkRequest request(url);
  // The body must arrive as sent: no compression (so Content-Length counts the bytes we get) and
  // no redirect (it could lead to an address this check never saw).
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Always going to the network means a version page is never answered from a cache.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Loopback requests bypass any proxy so they reach the local server directly; every other host
  // uses the application's default proxy.
  manager_->setProxy(isLoopbackHost(url.host()) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                                 : QNetworkProxy(QNetworkProxy::DefaultProxy));

  // The deleter defers deletion, so the reply outlives this frame until control returns to the
  // event loop, including when OpenURL leaves through a raise.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      manager_->get(request), [](QNetworkReply* r) { r->deleteLater(); });
  // Qt reads from the server only as fast as the body is taken, holding a little ahead.
  reply->setReadBufferSize(1024 * 1024);
  executing_ = true;
  // Records why the loop was ended early. giveUp keeps only the first reason, so a timer firing
  // after the size cap cannot relabel the failure.
  enum class Stop { None, Silence, Deadline, TooLarge };
  Stop stop = Stop::None;
  QByteArray body;
  QEventLoop loop;
  QTimer idle;
  idle.setSingleShot(true);
  QTimer deadline;
  deadline.setSingleShot(true);
  auto giveUp = [&](Stop why) {
    if (stop == Stop::None) stop = why;
    reply->abort();
  };
  // Read as it comes, so a body past the limit stops at the piece that passes it.
  auto take = [&] {
    // Asks for at most one byte past the cap. With maxBytes 65536 and 65000 bytes held, at most
    // 537 are read, so exceeding the cap is detected without buffering a large excess.
    body += reply->read(limits.maxBytes + 1 - body.size());
    if (body.size() > limits.maxBytes) giveUp(Stop::TooLarge);
  };
  connect(&idle, &QTimer::timeout, &loop, [&] { giveUp(Stop::Silence); });
  connect(&deadline, &QTimer::timeout, &loop, [&] { giveUp(Stop::Deadline); });
  // Headers count as activity and restart the silence timer. An announced length over the cap is
  // refused before any body is read.
  connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    idle.start(timeoutMs_);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid() || length.toLongLong() <= limits.maxBytes) return;
    // Refused at once; the abort waits until Qt has left its header handling, where it would
    // report the abort and the closing connection as two errors.
    stop = Stop::TooLarge;
    QTimer::singleShot(0, &loop, [&] { reply->abort(); });
  });
  // Every piece restarts the silence timer. Once a stop is recorded, further data is no longer
  // appended.
  connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    idle.start(timeoutMs_);
    if (stop == Stop::None) take();
  });
  // Only finished quits the loop; the early stops reach it through reply->abort().
  connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  idle.start(timeoutMs_);
  // A deadline of zero or less becomes 1 ms, which effectively ends the transfer at once.
  deadline.start(limits.deadlineMs > 0 ? limits.deadlineMs : 1);
  // Emitted after the request is out and both timers run, so listeners can refresh the status
  // while StillExecuting is true.
  emit transferStarted(address);
  // The loop is entered only while the reply is unfinished, because nothing else would quit it.
  if (!reply->isFinished()) loop.exec();
  idle.stop();
  deadline.stop();
  // Collects any bytes still buffered after the last readyRead, so the body is complete before it
  // is compared with Content-Length.
  if (stop == Stop::None) take();
  executing_ = false;

  const QString shown = url.toDisplayString();
  // The loop's own stop reasons are reported before the HTTP status, so an oversized or silent
  // transfer names its limit rather than the abort it caused.
  switch (stop) {
    case Stop::TooLarge:
      vb::raise(TransferError, QStringLiteral("The update server sends more for %1 than the updater takes: at most %2.")
                                   .arg(shown, sizeText(limits.maxBytes)));
    case Stop::Silence:
      vb::raise(TransferError, QStringLiteral("The update server did not answer in time (%1): it was silent for %2.")
                                   .arg(shown, secondsText(timeoutMs_)));
    case Stop::Deadline:
      vb::raise(TransferError, QStringLiteral("The update server did not finish sending %1 within %2.")
                                   .arg(shown, secondsText(limits.deadlineMs)));
    case Stop::None:
      break;
  }
  const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // No status attribute means no HTTP answer arrived at all, for example when nothing listens at
  // the address.
  if (!statusAttr.isValid())
    vb::raise(TransferError,
              QStringLiteral("Could not reach the update server (%1): %2").arg(shown, reply->errorString()));
  const int status = statusAttr.toInt();
  // Any status outside 200 to 299 fails, even when a body came with it.
  if (status < 200 || status > 299) {
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    vb::raise(TransferError, QStringLiteral("The update server answered %1 %2 for %3.")
                                 .arg(status)
                                 .arg(reason, shown));
  }
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  // A network error, or a body shorter or longer than the announced length, means the transfer
  // broke off. For example, an answer that announces 5000 more bytes than it sends ends here.
  if (reply->error() != QNetworkReply::NoError ||
      (length.isValid() && length.toLongLong() != body.size()))
    vb::raise(TransferError, QStringLiteral("The transfer of %1 broke off after %2 bytes: %3")
                                 .arg(shown)
                                 .arg(body.size())
                                 .arg(reply->error() != QNetworkReply::NoError
                                          ? reply->errorString()
                                          : QStringLiteral("the server announced %1 bytes")
                                                .arg(length.toLongLong())));
  // A 2xx answer with an empty body is still refused.
  if (body.isEmpty())
    vb::raise(TransferError, QStringLiteral("The update server sent nothing for %1.").arg(shown));
  return body;
}

}  // namespace updater
