#include "platform/Profile.h"

#include "platform/ReplaceFile.h"
#include "platform/VbError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <unistd.h>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  qsizetype start = 0;    // first byte of the line
  qsizetype end = 0;      // end of its text, before "\r\n" or "\n"
  qsizetype next = 0;     // first byte of the next line
  QString name;           // section or key name, trimmed
  qsizetype valueStart = 0, valueEnd = 0;  // the value's bytes without surrounding blanks
};

QList<Line> parse(const QByteArray& data) {
  QList<Line> lines;
  qsizetype pos = 0;
  while (pos < data.size()) {
    Line l;
    l.start = pos;
    qsizetype nl = data.indexOf('\n', pos);
    l.next = nl < 0 ? data.size() : nl + 1;
    l.end = nl < 0 ? data.size() : nl;
    if (l.end > l.start && data.at(l.end - 1) == '\r') --l.end;
    pos = l.next;

    qsizetype b = l.start;
    if (b == 0 && data.startsWith("\xEF\xBB\xBF")) b += 3;  // a UTF-8 byte-order mark
    while (b < l.end && isBlank(data.at(b))) ++b;
    qsizetype e = l.end;
    while (e > b && isBlank(data.at(e - 1))) --e;
    if (b < e && data.at(b) == '[') {
      const qsizetype close = data.lastIndexOf(']', e - 1);
      if (close > b) {
        l.kind = Line::Section;
        l.name = QString::fromUtf8(data.mid(b + 1, close - b - 1)).trimmed();
      }
    } else if (b < e && data.at(b) != ';') {
      const qsizetype eq = data.indexOf('=', b);
      if (eq >= 0 && eq < e) {
        l.kind = Line::Key;
        l.name = QString::fromUtf8(data.mid(b, eq - b)).trimmed();
        qsizetype vs = eq + 1;
        while (vs < e && isBlank(data.at(vs))) ++vs;
        l.valueStart = vs;
        l.valueEnd = e;
      }
    }
    lines.append(l);
  }
  return lines;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a key is, or where it would go.
struct Place {
  qsizetype section = -1;  // index of the section's header line
  qsizetype key = -1;      // index of the key's line
  qsizetype lastKey = -1;  // index of the section's last key line (the header when it has none)
};

// The first section of that name, and the first key of that name in it, as Windows finds them.
Place find(const QList<Line>& lines, const QString& section, const QString& key) {
  Place p;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == Line::Section && sameName(lines[i].name, section)) {
      p.section = p.lastKey = i;
      for (qsizetype j = i + 1; j < lines.size() && lines[j].kind != Line::Section; ++j) {
        if (lines[j].kind != Line::Key) continue;
        p.lastKey = j;
        if (p.key < 0 && sameName(lines[j].name, key)) p.key = j;
      }
      break;
    }
  }
  return p;
}

QString unquoted(QString v) {
  if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
      v.back() == v.front())
    return v.mid(1, v.size() - 2);
  return v;
}

QByteArray lineEnding(const QByteArray& data) {
  const qsizetype nl = data.indexOf('\n');
  if (nl > 0 && data.at(nl - 1) == '\r') return QByteArrayLiteral("\r\n");
  return QByteArrayLiteral("\n");
}

bool breaksLine(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& path, int bufferSize) {
  const qsizetype room = bufferSize > 0 ? bufferSize - 1 : 0;
  QString fallback = def;
  while (!fallback.isEmpty() && fallback.back() == QLatin1Char(' ')) fallback.chop(1);
  fallback.truncate(room);

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fallback;
  const QByteArray data = file.readAll();
  const QList<Line> lines = parse(data);
  const Place p = find(lines, section.trimmed(), key.trimmed());
  if (p.key < 0) return fallback;
  const Line& l = lines[p.key];
  QString value = unquoted(QString::fromUtf8(data.mid(l.valueStart, l.valueEnd - l.valueStart)));
  value.truncate(room);
  return value;
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path) {
  const QString sec = section.trimmed();
  const QString k = key.trimmed();
  // A name or value that would read back as other lines, or as another section, is refused.
  if (sec.isEmpty() || k.isEmpty() || breaksLine(sec) || breaksLine(k) || breaksLine(value) ||
      sec.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char('[')) ||
      k.startsWith(QLatin1Char(';')))
    return false;

  QByteArray data;
  const QByteArray native = QFile::encodeName(path);
  const bool existed = QFileInfo::exists(path);
  if (existed) {
    // A file that cannot be read would be lost by writing only the new key; a read-only file is
    // not written, as on Windows.
    QFile file(path);
    if (!QFileInfo(path).isFile() || ::access(native.constData(), W_OK) != 0 ||
        !file.open(QIODevice::ReadOnly))
      return false;
    data = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
  }
  const QByteArray original = data;

  const QByteArray eol = lineEnding(data);
  const QByteArray keyLine = k.toUtf8() + '=' + value.toUtf8();
  const QList<Line> lines = parse(data);
  const Place p = find(lines, sec, k);
  if (p.key >= 0) {
    const Line& l = lines[p.key];
    data.replace(l.valueStart, l.valueEnd - l.valueStart, value.toUtf8());
  } else if (p.section >= 0) {
    const Line& after = lines[p.lastKey];
    const bool ended = after.next > after.end;  // the line has its line ending
    data.insert(after.next, ended ? keyLine + eol : eol + keyLine);
  } else {
    if (!data.isEmpty() && !data.endsWith('\n')) data += eol;
    data += '[' + sec.toUtf8() + ']' + eol + keyLine + eol;
  }
  // A write that changes no byte leaves the file alone: no temporary, no sync, no rename.
  if (existed && data == original) return true;
  // Written anew beside the old file, so a failure never leaves half a file behind.
  try {
    replaceFile(path, data, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  } catch (const vb::Error&) {
    return false;
  }
  return true;
}

}  // namespace platform
