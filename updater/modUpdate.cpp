/*
 * Supplies the parsing, comparison, settings and download helpers that frmVeltrup's Check uses.
 * firstField reads the version page, versionPageProblem validates it, and pageDigest takes the
 * digest from the rest of the page's first line. compareVersions orders versions as digit strings.
 * ServerAddress and TransferTimeoutMs read the server settings file and fall back to defaults.
 * DownloadFile fetches through Inet with the rule's limits, chooses the file name, and passes the
 * bytes to saveChecked, which writes through platform::replaceFile with the rule's check. Any
 * vb::Error becomes a message box and false.
 */
#include "updater/modUpdate.h"

#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/ReplaceFile.h"
#include "platform/Temporaries.h"
#include "platform/VbError.h"
#include "updater/UpdaterInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace modUpdate {

// The module's variables live in the run's registry, so every accessor reaches the same State.
State& state() { return platform::registry().module<State>(); }

std::optional<QString> firstField(const QByteArray& text, qsizetype* end) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i >= n) return std::nullopt;
  qsizetype from = i;
  qsizetype to;
  if (text[i] == '"') {
    from = i + 1;
    to = text.indexOf('"', from);
    // An unclosed quote runs to the end of the text, across line breaks.
    if (to < 0) to = n;
    i = to < n ? to + 1 : n;
  } else {
    to = from;
    while (to < n && text[to] != ',' && text[to] != '\r' && text[to] != '\n') ++to;
    i = to;
  }
  if (end) *end = i;
  // Only blanks give nullopt. A leading comma or `""` gives an empty string, which isVersion later
  // rejects.
  return QString::fromUtf8(text.mid(from, to - from)).trimmed();
}

std::optional<QString> readFirstField(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = f.readAll();
  // A read error after a successful open counts as no field.
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return firstField(text);
}

bool isVersion(const QString& text) {
  // Signs, blanks and empty parts fail: "1..2", "1." and "" do not match.
  static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
  return re.match(text).hasMatch();
}

int compareVersions(const QString& a, const QString& b) {
  const QStringList pa = a.split(QLatin1Char('.'));
  const QStringList pb = b.split(QLatin1Char('.'));
  const qsizetype count = std::max(pa.size(), pb.size());
  // Each number compared as digits (no overflow for long ones): leading zeros off, then the
  // longer is larger, then the first differing digit decides.
  auto number = [](const QStringList& parts, qsizetype i) {
    // A missing part becomes an empty string, the same as "0" after its zeros are stripped. So
    // "1.0" equals "1".
    QString s = i < parts.size() ? parts[i] : QString();
    qsizetype z = 0;
    while (z < s.size() && s[z] == QLatin1Char('0')) ++z;
    return s.mid(z);
  };
  for (qsizetype i = 0; i < count; ++i) {
    const QString x = number(pa, i);
    const QString y = number(pb, i);
    // For "1.10" against "1.9", the second parts "10" and "9" differ in length, so the result is
    // 1.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    // Digit strings of equal length compare character by character, which matches numeric order.
    if (const int c = x.compare(y); c != 0) return c < 0 ? -1 : 1;
  }
  return 0;
}

bool isNewer(const QString& candidate, const QString& installed) {
  return compareVersions(candidate, installed) > 0;
}

QString pageDigest(const QByteArray& page) {
  qsizetype end = 0;
  if (!firstField(page, &end)) return {};
  // The comma must follow the field directly. For `"1.0" ,abc`, end falls on the blank, so there
  // is no digest.
  if (end >= page.size() || page[end] != ',') return {};
  qsizetype stop = end + 1;
  while (stop < page.size() && page[stop] != '\r' && page[stop] != '\n') ++stop;
  QString digest = QString::fromLatin1(page.mid(end + 1, stop - end - 1)).trimmed().toLower();
  if (digest.size() >= 2 && digest.startsWith(QLatin1Char('"')) && digest.endsWith(QLatin1Char('"')))
    digest = digest.mid(1, digest.size() - 2);
  static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
  // Anything but exactly 64 hex digits gives empty; toLower above lets uppercase digits through.
  return hex.match(digest).hasMatch() ? digest : QString();
}

QString versionPageProblem(const QByteArray& page) {
  const std::optional<QString> version = firstField(page);
  if (!version) return QStringLiteral("The update server's version page holds no version.");
  if (!isVersion(*version))
    return QStringLiteral("The update server's version page holds no valid version: \"%1\".").arg(*version);
  return {};
}

QString sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString ServerAddress() {
  const QString file = paths::inProgram(updaterinfo::ServerSettings);
  QString held = platform::GetPrivateProfileString(updaterinfo::ServerSection, updaterinfo::AddressKey,
                                                   updaterinfo::DefaultAddress, file, 1024);
  // An explicitly empty setting falls back to the default too.
  if (held.isEmpty()) held = updaterinfo::DefaultAddress;
  QString address = held;
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  const QUrl url(address, QUrl::StrictMode);
  if (const QString why = updater::Inet::refusal(url, held); !why.isEmpty()) vb::raise(updater::TransferError, why);
  if (!url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
    vb::raise(updater::TransferError,
              QStringLiteral("The update server address \"%1\" is not valid: give the scheme, the host "
                             "and the port only, for instance %2.")
                  .arg(address, updaterinfo::DefaultAddress));
  return address;
}

int TransferTimeoutMs() {
  const QString file = paths::inProgram(updaterinfo::ServerSettings);
  const QString text =
      platform::GetPrivateProfileString(updaterinfo::ServerSection, updaterinfo::TimeoutKey, QString(), file);
  bool ok = false;
  const double seconds = text.toDouble(&ok);
  // "", "abc", "0", "-5", "inf" and "7200" all give 30000 ms.
  if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600) return updaterinfo::DefaultTimeoutMs;
  // "2.5" gives 2500 ms. "0.0004" rounds to 0 and is raised to 1 ms.
  return std::max(1, static_cast<int>(std::lround(seconds * 1000)));
}

void RemoveDownloadTemporaries() {
  platform::removeTemporaries(paths::inProgram(paths::UpdatePage));
  platform::removeTemporaries(paths::inProgram(paths::DownloadedProgram));
}

namespace {

[[noreturn]] void saveFailed(const QString& path, const QString& why) {
  vb::raise(vb::err::FileNotFound, QStringLiteral("Could not save %1: %2").arg(path, why));
}

void saveChecked(const QString& folder, const QString& name, const QByteArray& bytes, const SaveRule& rule) {
  const QString target = QDir(folder).filePath(name);
  // The folder is not made here: the updater writes only into the folders it was installed with.
  if (!QFileInfo(folder).isDir()) saveFailed(target, QStringLiteral("the folder does not exist"));
  platform::ReplaceCheck check;
  if (rule.check)
    check = [&rule](const QByteArray& written) {
      // A non-empty problem text is raised from inside the check as a TransferError, which
      // DownloadFile catches.
      if (const QString problem = rule.check(written); !problem.isEmpty()) vb::raise(updater::TransferError, problem);
    };
  platform::replaceFile(target, bytes, rule.permissions, check);
}

}  // namespace

bool DownloadFile(updater::Inet& Inet, const QString& URL, const QString& Folder, const SaveRule& rule) {
  // Refuses while a transfer is still running.
  if (Inet.StillExecuting()) return false;
  try {
    const QByteArray bytes = Inet.OpenURL(URL, rule.limits);
    const qsizetype slash = URL.lastIndexOf(QLatin1Char('/'));
    // With no fileName, the URL's last segment is used. A URL ending in '/' yields an empty name,
    // and saveFailed reports it.
    const QString name = !rule.fileName.isEmpty() ? rule.fileName : slash < 0 ? QString() : URL.mid(slash + 1);
    if (name.isEmpty()) saveFailed(QDir(Folder).filePath(name), QStringLiteral("the address names no file"));
    saveChecked(Folder, name, bytes, rule);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return false;
  }
  return true;
}

}  // namespace modUpdate
