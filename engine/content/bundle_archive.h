#pragma once
// The zip archive of a bundle, read from memory with libzip. Every entry name is checked
// when the archive opens: an absolute name, a ".." part, a backslash or an empty part makes
// the whole archive refused, so nothing can name a file outside the bundle's own tree.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// A relative path of non-empty parts separated by "/", none of them "." or "..", without
// backslashes, colons or control characters.
bool IsSafeRelativePath(std::string_view path);

class BundleArchive {
 public:
  ~BundleArchive();
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;

  // Null with the reason in error when the bytes are no zip archive or an entry is unsafe.
  static std::unique_ptr<BundleArchive> Open(std::shared_ptr<const Bytes> bytes, std::string& error);

  bool contains(const std::string& entry) const;
  // False with the reason for a missing, oversized or damaged entry.
  bool read(const std::string& entry, Bytes& out, std::string& error) const;
  // The first maxBytes bytes of an entry (all of a shorter one), inflating no more than
  // that; whole tells whether they are the entry's every byte.
  bool readPrefix(const std::string& entry, std::size_t maxBytes, Bytes& out, bool& whole, std::string& error) const;

 private:
  BundleArchive() = default;
  // The entry's index and size, or false with the reason.
  bool locate(const std::string& entry, std::uint64_t& index, std::uint64_t& size, std::string& error) const;
  std::shared_ptr<const Bytes> bytes_;
  zip* archive_ = nullptr;
};

// Entries above this size are refused before they are inflated.
inline constexpr std::uint64_t kMaxBundleEntryBytes = std::uint64_t(512) << 20;

}  // namespace engine
