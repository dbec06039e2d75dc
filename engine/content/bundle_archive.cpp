/*
 * Reads a bundle held in memory as a zip archive through libzip. Open checks the archive and its
 * entry names before handing out an object; read and readPrefix then go through locate, which
 * checks an entry's announced size before memory is set aside for it.
 */
#include "engine/content/bundle_archive.h"

#include <zip.h>

namespace engine {

// Checks the path part by part between slashes: "a/b.png" passes, while "/a", "a//b", "../a" and
// "c:a" do not.
bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The <= lets the empty part after a final slash be seen: for "a/" start becomes 2, the size,
  // and the path is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    start = end + 1;
  }
  return true;
}

BundleArchive::~BundleArchive() {
  // Discarding closes the archive without writing anything and frees its source.
  if (archive_) zip_discard(archive_);
}

std::unique_ptr<BundleArchive> BundleArchive::Open(std::shared_ptr<const Bytes> bytes, std::string& error) {
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 tells libzip not to free the buffer. It does not copy it either, so bytes_ has to keep
  // the data alive as long as the archive.
  zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zerr);
  if (!source) {
    error = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (!archive) {
    error = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    zip_source_free(source);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);
  // The object takes the archive before the names are checked, so an early return below also
  // closes it.
  std::unique_ptr<BundleArchive> out(new BundleArchive());
  out->bytes_ = std::move(bytes);
  out->archive_ = archive;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // Raw names are used here and in the lookups, so the bytes checked are the bytes searched for.
    // A null name becomes empty and is refused.
    const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
    std::string_view entry = name ? name : "";
    // Folder entries end with "/"; the rest of their name must be safe as well.
    if (!entry.empty() && entry.back() == '/') entry.remove_suffix(1);
    if (!IsSafeRelativePath(entry)) {
      error = "unsafe entry name in bundle archive: \"" + std::string(name ? name : "") + "\"";
      return nullptr;
    }
  }
  return out;
}

bool BundleArchive::contains(const std::string& entry) const {
  return zip_name_locate(archive_, entry.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

bool BundleArchive::locate(const std::string& entry, std::uint64_t& index, std::uint64_t& size,
                           std::string& error) const {
  zip_int64_t found = zip_name_locate(archive_, entry.c_str(), ZIP_FL_ENC_RAW);
  if (found < 0) {
    error = "missing entry \"" + entry + "\"";
    return false;
  }
  zip_stat_t stat;
  if (zip_stat_index(archive_, zip_uint64_t(found), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    error = "unreadable entry \"" + entry + "\"";
    return false;
  }
  if (stat.size > kMaxBundleEntryBytes) {
    error = "entry \"" + entry + "\" is too large";
    return false;
  }
  index = zip_uint64_t(found);
  size = stat.size;
  return true;
}

bool BundleArchive::read(const std::string& entry, Bytes& out, std::string& error) const {
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  if (!locate(entry, index, size, error)) return false;
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (!file) {
    error = std::string("cannot open entry \"") + entry + "\": " + zip_strerror(archive_);
    return false;
  }
  out.resize(std::size_t(size));
  zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
  // One more byte than announced means the size lied.
  std::uint8_t extra;
  zip_int64_t more = zip_fread(file, &extra, 1);
  // The message belongs to the open file, so it is copied before zip_fclose.
  std::string reason = got < 0 || more < 0 ? zip_file_strerror(file) : "";
  zip_fclose(file);
  // With 10 bytes announced, 12 stored bytes give got 10 and more 1, and 7 give got 7; both count
  // as damaged. An error in the extra read gives -1 and fails too.
  if (got != zip_int64_t(out.size()) || more != 0) {
    error = "damaged entry \"" + entry + "\"" + (reason.empty() ? "" : ": " + reason);
    out.clear();
    return false;
  }
  return true;
}

// An entry of at most maxBytes is read whole, with read()'s end check. With maxBytes 64, a size of
// 64 sets `whole` to true; a size of 65 gives the first 64 bytes and false, and the rest is not
// examined.
bool BundleArchive::readPrefix(const std::string& entry, std::size_t maxBytes, Bytes& out, bool& whole,
                               std::string& error) const {
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  if (!locate(entry, index, size, error)) return false;
  if (size <= maxBytes) {
    whole = true;
    return read(entry, out, error);
  }
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (!file) {
    error = std::string("cannot open entry \"") + entry + "\": " + zip_strerror(archive_);
    return false;
  }
  out.resize(maxBytes);
  zip_int64_t got = maxBytes == 0 ? 0 : zip_fread(file, out.data(), out.size());
  std::string reason = got < 0 ? zip_file_strerror(file) : "";
  zip_fclose(file);
  if (got != zip_int64_t(out.size())) {
    error = "damaged entry \"" + entry + "\"" + (reason.empty() ? "" : ": " + reason);
    out.clear();
    return false;
  }
  whole = false;
  return true;
}

}  // namespace engine
