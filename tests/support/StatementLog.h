#pragma once
// The statements a connection runs while the log lives, as prepared (their SQL with the
// parameters unbound): what a test counts to see whether a read was made again.
#include <QString>
#include <QStringList>
#include <utility>
#include <sqlite3.h>

namespace zbtest {

class StatementLog {
 public:
  explicit StatementLog(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementLog::note, this); }
  ~StatementLog() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;

  // The statements run since the last take, and forgets them.
  QStringList take() { return std::exchange(sql_, {}); }
  // How many of `statements` contain `text`.
  static int count(const QStringList& statements, const QString& text) {
    return static_cast<int>(statements.filter(text).size());
  }

 private:
  // A trigger's own statements come as a comment: they are not the caller's.
  static int note(unsigned, void* log, void*, void* sql) {
    const QString text = QString::fromUtf8(static_cast<const char*>(sql));
    if (!text.startsWith(QLatin1String("--"))) static_cast<StatementLog*>(log)->sql_ << text;
    return 0;
  }

  sqlite3* db_;
  QStringList sql_;
};

}  // namespace zbtest
