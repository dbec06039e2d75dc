#pragma once
// Reading a CLI image: bounded little-endian reads of a byte range, the compressed numbers of
// the metadata, and the failure every check raises with what it found wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace scripting::cli {

struct Fault {
  std::string what;
};

[[noreturn]] inline void fail(std::string what) { throw Fault{std::move(what)}; }

// A description of what is being read, made only when the read fails: a text, or a callable
// returning one (the checks read millions of items and fail at most once).
template <class Describe>
std::string describe(const Describe& what) {
  if constexpr (std::is_invocable_v<const Describe&>)
    return what();
  else
    return std::string(what);
}

// A range of the image read little-endian, every read bounded by the range.
class Bytes {
 public:
  Bytes() = default;
  Bytes(const unsigned char* data, uint64_t size, std::string_view name) : data_(data), size_(size), name_(name) {}

  uint64_t size() const { return size_; }
  const unsigned char* data() const { return data_; }
  std::string_view name() const { return name_; }
  bool holds(uint64_t offset, uint64_t length) const { return offset <= size_ && length <= size_ - offset; }
  template <class D>
  void need(uint64_t offset, uint64_t length, const D& what) const {
    if (!holds(offset, length)) fail(describe(what) + " lies past the end of " + std::string(name_));
  }
  template <class D>
  uint8_t u8(uint64_t at, const D& what) const {
    need(at, 1, what);
    return data_[at];
  }
  template <class D>
  uint16_t u16(uint64_t at, const D& what) const {
    need(at, 2, what);
    return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8);
  }
  template <class D>
  uint32_t u32(uint64_t at, const D& what) const {
    need(at, 4, what);
    return static_cast<uint32_t>(data_[at]) | static_cast<uint32_t>(data_[at + 1]) << 8 |
           static_cast<uint32_t>(data_[at + 2]) << 16 | static_cast<uint32_t>(data_[at + 3]) << 24;
  }
  template <class D>
  uint64_t u64(uint64_t at, const D& what) const {
    return u32(at, what) | static_cast<uint64_t>(u32(at + 4, what)) << 32;
  }
  template <class D>
  Bytes part(uint64_t offset, uint64_t length, const D& what, std::string_view name) const {
    need(offset, length, what);
    return Bytes(data_ + offset, length, name);
  }

 private:
  const unsigned char* data_ = nullptr;
  uint64_t size_ = 0;
  std::string_view name_;
};

// A compressed unsigned number (1, 2 or 4 bytes, big-endian with the width in the top bits),
// as blob and user string lengths and signature items are written; false when it does not fit.
inline bool compressedLength(const Bytes& bytes, uint64_t at, uint64_t& width, uint64_t& value) {
  if (!bytes.holds(at, 1)) return false;
  const unsigned char* p = bytes.data() + at;
  if ((p[0] & 0x80) == 0) {
    width = 1;
    value = p[0];
  } else if ((p[0] & 0xC0) == 0x80) {
    if (!bytes.holds(at, 2)) return false;
    width = 2;
    value = uint64_t(p[0] & 0x3F) << 8 | p[1];
  } else if ((p[0] & 0xE0) == 0xC0) {
    if (!bytes.holds(at, 4)) return false;
    width = 4;
    value = uint64_t(p[0] & 0x1F) << 24 | uint64_t(p[1]) << 16 | uint64_t(p[2]) << 8 | p[3];
  } else {
    return false;
  }
  return true;
}

// Four hexadecimal digits at least, as the IL offsets of a disassembly are written.
inline std::string hex(uint64_t value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), digits[value & 0xF]);
    value >>= 4;
  } while (value);
  while (text.size() < 4) text.insert(text.begin(), '0');
  return text;
}

}  // namespace scripting::cli
