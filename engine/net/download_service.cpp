/*
 * Drives the downloads from the player's frame pump, sharing ownership of each until it ends. A
 * started download goes into active_ and the multi handle, or into failedToStart_ when it could
 * not be prepared. Each pump lets libcurl move data, takes the ended transfers out of active_,
 * reports progress and then completes them. Callbacks may start or abort downloads at that point,
 * so the lists are not walked while callbacks run.
 */
#include "engine/net/download_service.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/curl_transfer.h"
#include "engine/net/web_service.h"

namespace engine {

DownloadService::DownloadService(Player& player) : player_(player) {
  InitCurl();
  multi_ = curl_multi_init();
  pumpId_ = player_.addFramePump([this] { pump(); });
}

// The pump goes first so that no frame reaches a half-destroyed service. Easy handles leave the
// multi handle before it is cleaned up, and a null service_ turns a later Abort on a surviving
// download into a no-op. onComplete is not called for these downloads.
DownloadService::~DownloadService() {
  player_.removeFramePump(pumpId_);
  for (auto& download : active_) {
    detach(*download);
    download->service_ = nullptr;
  }
  for (auto& download : failedToStart_) download->service_ = nullptr;
  active_.clear();
  failedToStart_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

DownloadService& DownloadService::current() { return Player::current().service<DownloadService>(); }

void DownloadService::start(std::shared_ptr<FileDownload> download) {
  download->service_ = this;
  const std::string& roots = player_.service<WebService>().trustedRoots();
  if (!download->begin(roots, true)) {
    failedToStart_.push_back(std::move(download));  // fails at the next pump like any transfer
    return;
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), download->easyHandle());
  active_.push_back(std::move(download));
  // The request goes out now; what comes back is read (and reported) from the next pump.
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
}

void DownloadService::detach(FileDownload& download) {
  // No easy handle may also mean no transfer at all, which closeFile could not work with.
  if (!download.easyHandle()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), download.easyHandle());
  download.closeFile();
}

void DownloadService::abort(FileDownload& download) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](auto& d) { return d.get() == &download; });
  // Not found also covers a download waiting in failedToStart_ and one that pump has already taken
  // out as ended; both still complete through pump.
  if (it == active_.end()) return;
  // The list may hold the last reference, so this copy keeps the object alive through detach and
  // finish.
  auto keep = *it;
  active_.erase(it);
  detach(*keep);
  keep->finish("Download aborted");
}

void DownloadService::pump() {
  // Taken out before finishing, because onComplete may start a download that fails too; that one
  // waits for the next pump.
  auto notStarted = std::move(failedToStart_);
  failedToStart_.clear();
  for (auto& download : notStarted) download->finish("Cannot start the download");

  if (active_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  std::vector<std::pair<std::shared_ptr<FileDownload>, int>> ended;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it =
        std::find_if(active_.begin(), active_.end(), [&](auto& d) { return d->easyHandle() == message->easy_handle; });
    if (it == active_.end()) continue;
    // The result is copied now: the message does not survive the removal of its handle, which
    // complete does.
    ended.emplace_back(*it, int(message->data.result));
    active_.erase(it);
  }
  // Progress first (a callback may start or stop other downloads, so walk a copy).
  auto progressing = active_;
  for (auto& [download, code] : ended) progressing.push_back(download);
  for (auto& download : progressing) {
    // Skips downloads without new bytes, and those that an earlier callback in this loop aborted.
    if (download->fileBytes_ == download->reportedBytes_ || download->done_) continue;
    download->reportedBytes_ = download->fileBytes_;
    if (download->onProgress) download->onProgress(download->fileBytes_, download->expectedBytes_);
  }
  for (auto& [download, code] : ended) complete(download, code);
}

void DownloadService::complete(const std::shared_ptr<FileDownload>& download, int curlCode) {
  auto& d = *download;
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(d.easyHandle()), CURLINFO_RESPONSE_CODE, &status);
  d.responseCode_ = status;
  const std::string curlText = d.transfer_ ? d.transferError(curlCode) : std::string();
  // Read before detach, which closes the file and would make this false.
  const bool hadFile = d.fileOpened();
  detach(d);
  // Checked after detach, since closing can be what reveals a failed write, and before the curl
  // code, which would only give libcurl's general text for it.
  if (!d.writeError_.empty()) {
    d.finish(d.writeError_);
    return;
  }
  if (curlCode != CURLE_OK) {
    d.finish(curlText);
    return;
  }
  // With 500 bytes kept, the request asks for "500-"; a server whose file has 500 bytes or fewer
  // answers 416. The flag allows one retry.
  if (status == 416 && d.rangeStart_ > 0 && !d.rangeRetried_) {
    // What the file holds is not a beginning of what the server has: fetch it whole.
    d.rangeRetried_ = true;
    // begin replaces the transfer and frees the old easy handle, which detach has already removed
    // from the multi handle. The next pump drives the new one.
    if (d.begin(player_.service<WebService>().trustedRoots(), false)) {
      curl_multi_add_handle(static_cast<CURLM*>(multi_), d.easyHandle());
      active_.push_back(download);
      return;
    }
    d.finish("Cannot start the download");
    return;
  }
  if (status < 200 || status >= 300) {
    d.finish(HttpStatusError(status));
    return;
  }
  if (!hadFile && d.fileBytes_ == 0 && d.rangeStart_ == 0) {
    // An empty body never reached the write callback: the file is empty.
    std::FILE* file = std::fopen(d.path_.c_str(), "wb");
    if (!file) {
      d.finish("cannot write " + d.path_);
      return;
    }
    std::fclose(file);
  }
  // Zero means the length is unknown, and nothing is compared. With 600 bytes kept and 400
  // announced, ending at 900 fails as 900 of 1000.
  if (d.expectedBytes_ && d.fileBytes_ != d.expectedBytes_) {
    d.finish("the transfer ended after " + std::to_string(d.fileBytes_) + " of " + std::to_string(d.expectedBytes_) +
             " bytes");
    return;
  }
  d.finish(std::string());
}

}  // namespace engine
