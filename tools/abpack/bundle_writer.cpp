#include "tools/abpack/bundle_writer.h"

#include <zip.h>

namespace abpack {

bool WriteArchive(const std::string& path, const std::vector<ArchiveEntry>& entries, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t zerr;
    zip_error_init_with_code(&zerr, code);
    error = "cannot create " + path + ": " + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return false;
  }
  for (const auto& entry : entries) {
    // The buffers outlive zip_close, which is when libzip reads them.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      error = "cannot add " + entry.name + ": " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
    zip_file_set_mtime(archive, zip_uint64_t(index), 315532800 /* 1980-01-01 */, 0);
  }
  if (zip_close(archive) != 0) {
    error = "cannot write " + path + ": " + zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace abpack
