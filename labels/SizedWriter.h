#pragma once
// Bytes written into a buffer of the size a formula planned. A write past the end, or a finish
// short of it, raises vb::err::InternalError in every build: a wrong formula becomes an error
// the caller sees, never a cut or padded file.
#include "platform/VbError.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace labels {

// The error of a buffer whose writes do not match its planned size.
[[noreturn]] inline void raisePlannedSize(qsizetype planned, const QString& what) {
  vb::raise(vb::err::InternalError,
            QStringLiteral("Internal error: %1 (%2 bytes planned)").arg(what).arg(planned));
}

class SizedWriter {
 public:
  explicit SizedWriter(qsizetype size)
      : bytes_(size, Qt::Uninitialized),
        at_(reinterpret_cast<std::uint8_t*>(bytes_.data())),
        end_(at_ + size) {}

  void put8(int v) {
    room(1);
    *at_++ = std::uint8_t(v);
  }
  void put16(int v) {
    room(2);
    *at_++ = std::uint8_t(v & 0xFF);
    *at_++ = std::uint8_t((v >> 8) & 0xFF);
  }
  void put(const void* data, std::size_t n) {
    room(n);
    if (n) std::memcpy(at_, data, n);
    at_ += n;
  }
  // The bytes, once exactly the planned number is written.
  QByteArray finish() {
    if (at_ != end_) {
      const qsizetype written = bytes_.size() - (end_ - at_);
      raisePlannedSize(bytes_.size(), QStringLiteral("%1 bytes written").arg(written));
    }
    return std::move(bytes_);
  }

 private:
  void room(std::size_t n) {
    if (n > std::size_t(end_ - at_))
      raisePlannedSize(bytes_.size(), QStringLiteral("a write past the end"));
  }

  QByteArray bytes_;
  std::uint8_t* at_;
  std::uint8_t* end_;
};

}  // namespace labels
