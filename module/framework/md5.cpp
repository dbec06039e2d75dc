/*
 * Feeds a text in one piece, or a file in blocks of 64 KiB, to a libcrypto MD5 context and returns
 * the digest as hexadecimal text. The three text entry points share one helper, so equal bytes
 * give equal digests whichever is called. For files, a standard exception from opening, reading or
 * hashing is rethrown as one engine::Exception with a fixed prefix.
 */
#include "module/framework/md5.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/exception.h"
#include "module/framework/util_hex.h"

namespace {

struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// One MD5 run: update may be called repeatedly, then hex once, since hex finalises the context.
class Digest {
 public:
  Digest() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1)
      throw std::runtime_error("MD5 is not available");
  }
  void update(const void* data, std::size_t size) {
    if (EVP_DigestUpdate(context_.get(), data, size) != 1) throw std::runtime_error("MD5 update failed");
  }
  std::string hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest, &size) != 1) throw std::runtime_error("MD5 final failed");
    return Util_Hex::BytesToHex(std::vector<std::uint8_t>(digest, digest + size));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestFree> context_;
};

std::string textDigest(const std::string& text) {
  Digest digest;
  digest.update(text.data(), text.size());
  return digest.hex();
}

// The failure of opening the file, in the managed runtime's words where it has them.
std::string openFailure(const std::string& file, int error) {
  if (error == ENOENT) {
    // A missing file and a missing parent directory both give ENOENT, so the parent is looked up
    // to choose the message; a bare file name has no parent and skips the lookup.
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ignored))
      return "Could not find a part of the path \"" + file + "\".";
    return "Could not find file \"" + file + "\"";
  }
  if (error == EACCES || error == EPERM || error == EROFS) return "Access to the path \"" + file + "\" is denied.";
  return std::strerror(error);
}

}  // namespace

std::string MD5::HashToMD5Hex(const std::string& sourceStr) { return textDigest(sourceStr); }
std::string MD5::Md5Utf8String(const std::string& source) { return textDigest(source); }
std::string MD5::Md5String(const std::string& data) { return textDigest(data); }

std::string MD5::Md5File(const std::string& file) {
  try {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
      throw std::runtime_error("Access to the path \"" + file + "\" is denied.");
    // Mode r+b neither creates nor truncates the file, but it needs write permission, so a file
    // that may only be read fails here.
    std::unique_ptr<std::FILE, FileClose> in(std::fopen(file.c_str(), "r+b"));
    if (!in) throw std::runtime_error(openFailure(file, errno));
    Digest digest;
    char buffer[64 * 1024];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) digest.update(buffer, read);
    // fread returns 0 at the end of the file and on an error alike; without this test a partial
    // read would yield a digest.
    if (std::ferror(in.get())) throw std::runtime_error("Read error on \"" + file + "\"");
    return digest.hex();
  } catch (const std::exception& e) {
    throw engine::Exception(std::string("md5file() fail, error:") + e.what());
  }
}
