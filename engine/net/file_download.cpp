/*
 * Carries out one download for DownloadService: it prepares the curl handle, writes the body to
 * disk and keeps an MD5 of the file's content as it grows. begin hashes any bytes kept from an
 * earlier attempt and asks for the rest. The file is opened only when the first body bytes arrive,
 * because the status then tells whether to append, start over or discard. Errors found while
 * writing are kept in writeError_ for the service to report, and finish releases the transfer
 * before it calls onComplete.
 */
#include "engine/net/file_download.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/net/curl_transfer.h"
#include "engine/net/download_service.h"

namespace engine {

// What lives only as long as one attempt; a retry gets a new one. The error buffer is here because
// libcurl writes to it through the easy handle, so both must last equally long.
struct FileDownload::Transfer {
  CURL* easy = nullptr;
  std::FILE* file = nullptr;
  EVP_MD_CTX* digest = nullptr;
  bool discarding = false;  // an error answer's body, not the file's
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (file) std::fclose(file);
    if (easy) curl_easy_cleanup(easy);
    if (digest) EVP_MD_CTX_free(digest);
  }
  // Reuses an existing context, dropping whatever was hashed so far.
  void restartDigest() {
    if (!digest) digest = EVP_MD_CTX_new();
    EVP_DigestInit_ex(digest, EVP_md5(), nullptr);
  }
};

namespace {

std::string hex(const unsigned char* bytes, unsigned size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  // High half first: 0x4f gives 4 and 15, written as "4f".
  for (unsigned i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

// The first byte of a "Content-Range: bytes N-M/T" answer, or -1.
long long rangeStartOf(CURL* easy) {
  curl_header* header = nullptr;
  // The -1 picks the last request, so after redirects this is the final answer's header.
  if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return -1;
  long long first = -1;
  if (std::sscanf(header->value, "bytes %lld-", &first) != 1) return -1;
  return first;
}

}  // namespace

std::shared_ptr<FileDownload> FileDownload::Start(std::string url, std::string path) {
  return Start(std::move(url), std::move(path), Options{});
}

// No callback runs inside this call, even when the start fails, so the caller can still set them
// on the returned object.
std::shared_ptr<FileDownload> FileDownload::Start(std::string url, std::string path, Options options) {
  auto download = std::make_shared<FileDownload>(std::move(url), std::move(path), options);
  DownloadService::current().start(download);
  return download;
}

FileDownload::FileDownload(std::string url, std::string path, Options options)
    : url_(std::move(url)), path_(std::move(path)), options_(options) {}

FileDownload::~FileDownload() = default;

std::size_t FileDownload::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<FileDownload*>(self)->write(data, size * count);
}

void* FileDownload::easyHandle() const { return transfer_ ? transfer_->easy : nullptr; }

bool FileDownload::fileOpened() const { return transfer_ && transfer_->file; }

std::string FileDownload::transferError(int curlCode) const {
  // libcurl's own text for this transfer has more detail, but it can be empty; the general text of
  // the code is then used.
  if (transfer_ && transfer_->errorText[0]) return transfer_->errorText;
  return curl_easy_strerror(static_cast<CURLcode>(curlCode));
}

// Does nothing once the download is done or its service is gone. For an active transfer,
// onComplete runs before this returns.
void FileDownload::Abort() {
  if (!done_ && service_) service_->abort(*this);
}

// Prepares a fresh attempt and drops the previous one, whose handle must have left the multi
// handle by then. False means that no easy handle could be made; a file that cannot be read back
// only leads to a download from the start.
bool FileDownload::begin(const std::string& trustedRoots, bool withRange) {
  transfer_ = std::make_unique<Transfer>();
  transfer_->restartDigest();
  rangeStart_ = 0;
  fileBytes_ = 0;
  if (options_.resume && withRange) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // A maxBytes of 0 sets no limit. With a limit of 1000, a kept file of 1000 bytes or more is
    // not continued but fetched whole.
    if (!ec && size > 0 && (options_.maxBytes == 0 || size < options_.maxBytes)) {
      // The bytes kept count towards the file's digest.
      if (std::FILE* kept = std::fopen(path_.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n = 0;
        std::uint64_t total = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, kept)) > 0) {
          EVP_DigestUpdate(transfer_->digest, buffer, n);
          total += n;
        }
        std::fclose(kept);
        // The range may start at size only if all of those bytes went into the digest; after a
        // short read the digest starts again and the whole file is requested.
        if (total == size)
          rangeStart_ = size;
        else
          transfer_->restartDigest();
      }
    }
  }
  InitCurl();
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  transfer_->easy = easy;
  ConfigureCurlTransfer(easy, url_, trustedRoots);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  // A raw pointer suffices: the service's list holds the download while its handle is being
  // driven.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  // Zero means no time limit to libcurl, and negative options are raised to it.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(std::max(0, options_.timeoutSeconds)));
  if (options_.stallSeconds > 0) {
    // Ends the transfer when its speed stays below one byte per second for stallSeconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(options_.stallSeconds));
  }
  if (rangeStart_ > 0) {
    // A range (not RESUME_FROM): libcurl then leaves a full answer to us instead of failing it.
    const std::string range = std::to_string(rangeStart_) + "-";
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
  }
  return true;
}

// Runs at the first body bytes, when the status and headers are known. False makes write return 0,
// which libcurl treats as a failed transfer.
bool FileDownload::openFile() {
  auto& t = *transfer_;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  responseCode_ = status;
  // An error page is swallowed without opening the file, so bytes kept from earlier survive it.
  if (status < 200 || status >= 300) {
    t.discarding = true;
    return true;
  }
  const bool continuing = status == 206 && rangeStart_ > 0;
  // Appending from any other position would leave a gap or an overlap in the file.
  if (continuing && rangeStartOf(t.easy) != static_cast<long long>(rangeStart_)) {
    writeError_ = "the server answered another byte range than " + std::to_string(rangeStart_) + "-";
    return false;
  }
  if (!continuing) {
    // The whole file again: what it held is not part of it.
    rangeStart_ = 0;
    t.restartDigest();
  }
  t.file = std::fopen(path_.c_str(), continuing ? "ab" : "wb");
  if (!t.file) {
    writeError_ = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  resumed_ = continuing;
  // Progress counts the kept bytes as well, so a resumed download does not begin at 0.
  fileBytes_ = rangeStart_;
  curl_off_t length = -1;
  // A compressed answer's length is not the length of the file it decodes to.
  curl_header* encoding = nullptr;
  const bool encoded = curl_easy_header(t.easy, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK &&
                       std::strcmp(encoding->value, "identity") != 0;
  if (!encoded) curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // With 600 bytes kept, a 206 answer of 400 bytes makes 1000. An unknown length stays -1 and
  // gives 0.
  expectedBytes_ = length >= 0 ? rangeStart_ + std::uint64_t(length) : 0;
  // Refuses a file of known length before any of its body is written; write checks again for
  // answers that announce none.
  if (options_.maxBytes && expectedBytes_ > options_.maxBytes) {
    writeError_ = "the file is larger than " + std::to_string(options_.maxBytes) + " bytes";
    return false;
  }
  return true;
}

std::size_t FileDownload::write(const char* data, std::size_t size) {
  auto& t = *transfer_;
  if (!t.file && !t.discarding && !openFile()) return 0;
  // Claiming the bytes as taken lets the transfer end normally, so that the service can report the
  // HTTP status.
  if (t.discarding) return size;
  if (options_.maxBytes && fileBytes_ + size > options_.maxBytes) {
    writeError_ = "the file is larger than " + std::to_string(options_.maxBytes) + " bytes";
    return 0;
  }
  if (std::fwrite(data, 1, size, t.file) != size) {
    writeError_ = "cannot write " + path_ + ": " + std::strerror(errno);
    return 0;
  }
  EVP_DigestUpdate(t.digest, data, size);
  // Resuming at 600 and receiving 400 gives 1000 here, but adds only 400 to receivedBytes_.
  fileBytes_ += size;
  receivedBytes_ += size;
  return size;
}

void FileDownload::closeFile() {
  auto& t = *transfer_;
  if (!t.file) return;
  // fwrite buffers, so a full disk may show only at this flush.
  const bool failed = std::fflush(t.file) != 0 || std::ferror(t.file);
  // fclose may change errno before the message is built.
  const int savedErrno = errno;
  std::fclose(t.file);
  t.file = nullptr;
  // An earlier error is the cause and is not overwritten.
  if (failed && writeError_.empty()) writeError_ = "cannot write " + path_ + ": " + std::strerror(savedErrno);
}

// An empty error means success, and only then is the digest finalised into md5_. The easy handle
// is freed here, so it must no longer be in the multi handle.
void FileDownload::finish(std::string error) {
  if (error.empty() && transfer_) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(transfer_->digest, digest, &size);
    md5_ = hex(digest, size);
  }
  transfer_.reset();
  service_ = nullptr;
  error_ = std::move(error);
  done_ = true;
  // The service may have dropped its reference and onComplete may drop the caller's; this one
  // keeps error_ valid during the call. The fields are set beforehand, so the callback sees a
  // finished download.
  auto keep = shared_from_this();
  if (onComplete) onComplete(error_);
}

}  // namespace engine
