#pragma once
// Downloads straight to a file: the body is written to disk as it arrives, never held in
// memory, with its MD5 kept on the way. The transfers share one libcurl multi handle that is
// pumped at the start of every frame on the main thread, so progress and completion are
// always reported there. A partial file can be continued with a byte-range request where
// the server allows it; a server that ignores the range gets the file written anew.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DownloadService;

class FileDownload : public std::enable_shared_from_this<FileDownload> {
 public:
  struct Options {
    // Continue the bytes already in the file (a byte-range request) instead of starting over.
    bool resume = false;
    // The most bytes the file may reach; a larger answer stops with an error before the
    // extra bytes are written. 0: no bound.
    std::uint64_t maxBytes = 0;
    // Seconds for the whole transfer; 0 waits as long as it goes on.
    int timeoutSeconds = 0;
    // Fails a transfer that stays below one byte a second this many seconds; 0: never.
    int stallSeconds = 30;
  };

  // Starts downloading `url` into `path` (its folder must exist). The download completes at
  // the start of a later frame, never inside Start.
  static std::shared_ptr<FileDownload> Start(std::string url, std::string path);
  static std::shared_ptr<FileDownload> Start(std::string url, std::string path, Options options);

  FileDownload(std::string url, std::string path, Options options);
  ~FileDownload();
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  // Called on the main thread while the file grows: the bytes now in the file and the size
  // the file will have (0 while unknown).
  std::function<void(std::uint64_t bytes, std::uint64_t total)> onProgress;
  // Called once on the main thread when the download ends: empty on success, else why.
  std::function<void(const std::string& error)> onComplete;

  const std::string& url() const { return url_; }
  const std::string& path() const { return path_; }
  bool isDone() const { return done_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  // The HTTP status of the last answer; 0 when nothing answered.
  long responseCode() const { return responseCode_; }
  // Bytes in the file (those it already had when resumed, and those received).
  std::uint64_t fileBytes() const { return fileBytes_; }
  // Bytes received over the network by this download.
  std::uint64_t receivedBytes() const { return receivedBytes_; }
  // True when the file was continued from bytes it already held.
  bool resumed() const { return resumed_; }
  // Lower-case hexadecimal MD5 of the whole file, once the download succeeded.
  const std::string& md5() const { return md5_; }

  // Stops the download; it completes at once with an error. The partial file stays.
  void Abort();

 private:
  friend class DownloadService;
  struct Transfer;

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  bool begin(const std::string& trustedRoots, bool withRange);
  void* easyHandle() const;
  bool fileOpened() const;
  // libcurl's own words for a failed transfer.
  std::string transferError(int curlCode) const;
  std::size_t write(const char* data, std::size_t size);
  bool openFile();
  void finish(std::string error);
  void closeFile();

  std::string url_;
  std::string path_;
  Options options_;
  bool done_ = false;
  std::string error_;
  long responseCode_ = 0;
  std::uint64_t fileBytes_ = 0;
  std::uint64_t receivedBytes_ = 0;
  std::uint64_t expectedBytes_ = 0;
  std::uint64_t reportedBytes_ = 0;
  std::uint64_t rangeStart_ = 0;
  bool resumed_ = false;
  bool rangeRetried_ = false;
  std::string writeError_;
  std::string md5_;
  std::unique_ptr<Transfer> transfer_;
  DownloadService* service_ = nullptr;  // while in flight
};

}  // namespace engine
