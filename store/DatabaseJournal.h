#pragma once
// The rollback journal the program itself may leave beside its database: only the switch to
// WAL of Database::open writes in rollback mode (an older layout is brought up to date after
// it, in WAL), and that write changes page 1's header alone. Not for use outside store/.
#include <QByteArray>
#include <QtGlobal>

namespace store::detail {

// The four bytes at `at` as SQLite's headers store a number: most significant first.
quint32 bigEndian(const QByteArray& bytes, qsizetype at);

// Whether SQLite playing back `journal` into a file of `fileSize` bytes whose first page is
// `firstPage` can change no more than a switch to WAL changes: the file's size stays, and the
// one page it may write back is page 1 as the file holds it but for the header's journal mode,
// change counter and the SQLite version that wrote it. Such a journal, whoever left it, gives
// the file back as it was before that switch; any other is not told for the file's own.
bool undoesOnlyWalSwitch(const QByteArray& journal, const QByteArray& firstPage, qint64 fileSize);

}  // namespace store::detail
