#include "store/DatabaseJournal.h"

namespace store::detail {

quint32 bigEndian(const QByteArray& b, qsizetype at) {
  return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) |
         (quint32(quint8(b[at + 2])) << 8) | quint32(quint8(b[at + 3]));
}

namespace {

// The header bytes a switch to WAL rewrites: the read and write versions (1 for rollback, 2
// for WAL), the change counter, and the version-valid-for number with the SQLite version.
bool walSwitchWrites(qsizetype at) {
  return at == 18 || at == 19 || (at >= 24 && at < 28) || (at >= 92 && at < 100);
}

bool powerOfTwoIn(quint32 n, quint32 low, quint32 high) { return n >= low && n <= high && (n & (n - 1)) == 0; }

}  // namespace

bool undoesOnlyWalSwitch(const QByteArray& journal, const QByteArray& firstPage, qint64 fileSize) {
  // The journal's header: magic, record count, checksum seed, the file's page count when the
  // write began, the sector size its records start at, the page size.
  static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
  constexpr qsizetype headerFields = 28;
  if (journal.size() < headerFields || !journal.startsWith(magic)) return false;
  const quint32 pagesBefore = bigEndian(journal, 16);
  const quint32 sector = bigEndian(journal, 20);
  const quint32 pageSize = bigEndian(journal, 24);
  if (!powerOfTwoIn(sector, 32, 65536) || !powerOfTwoIn(pageSize, 512, 65536)) return false;
  if (firstPage.size() != qsizetype(pageSize) || fileSize != qint64(pagesBefore) * pageSize) return false;
  // At most one record (page number, page, checksum) after the header, whatever count the
  // header gives: SQLite plays back no record it holds only in part.
  const qsizetype record = 4 + qsizetype(pageSize) + 4;
  if (journal.size() > qsizetype(sector) + record) return false;
  if (journal.size() < qsizetype(sector) + record) return true;
  if (bigEndian(journal, sector) != 1) return false;
  const QByteArray image = journal.mid(sector + 4, pageSize);
  for (qsizetype at = 0; at < image.size(); ++at)
    if (image[at] != firstPage[at] && !walSwitchWrites(at)) return false;
  // Versions 1 and 2 are the two journal modes; any other would make the file unreadable.
  return (image[18] == 1 || image[18] == 2) && (image[19] == 1 || image[19] == 2);
}

}  // namespace store::detail
