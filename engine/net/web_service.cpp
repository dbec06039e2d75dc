/*
 * Runs web requests from two queues: files_ for local files, and transfers_ for those handed to
 * libcurl. start() picks the queue by URL, and pump() reads the queued files, drives libcurl and
 * takes finished transfers to complete(). A file that was read and an answer below status 400 both
 * go through decode(), which turns the bytes into what the request's kind asks for. libcurl holds
 * raw pointers to requests, so a request must stay in transfers_ until its handle is released.
 */
#include "engine/net/web_service.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/content/content_service.h"
#include "engine/content/file_bytes.h"
#include "engine/core/debug.h"
#include "engine/image/texture2d.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

constexpr const char* kFilePrefix = "file://";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "file:///a/b" and "file://a/b" name "/a/b" and "a/b"; text without a scheme is a path.
bool filePathOf(const std::string& url, std::string& path) {
  if (startsWith(url, kFilePrefix)) {
    path = url.substr(std::char_traits<char>::length(kFilePrefix));
    return true;
  }
  if (url.find("://") == std::string::npos) {
    path = url;
    return true;
  }
  return false;
}

}  // namespace

std::size_t WebService::onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& request = *static_cast<WebRequest*>(user);
  const std::size_t n = size * count;
  // The bound is checked before anything is appended: with maxBytes 100 and 90 bytes held, a block
  // of 20 is refused whole and the 90 stay as they are.
  if (request.maxBytes && request.data_.size() + n > request.maxBytes) {
    request.tooLarge_ = true;
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error;
    // tooLarge_ lets complete() name the real cause.
    return 0;
  }
  request.data_.insert(request.data_.end(), data, data + n);
  return n;
}

WebService::WebService(Player& player) : player_(player) {
  InitCurl();
  multi_ = curl_multi_init();
  pumpId_ = player_.addFramePump([this] { pump(); });
}

WebService::~WebService() {
  player_.removeFramePump(pumpId_);
  // Handles leave the multi handle before it is cleaned up. Requests still queued or running are
  // let go without finish(), so their operations do not complete here.
  for (auto& request : transfers_) releaseHandle(*request);
  transfers_.clear();
  files_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebService& WebService::current() { return Player::current().service<WebService>(); }

void WebService::start(std::shared_ptr<WebRequest> request) {
  std::string path;
  if (filePathOf(request->url(), path)) {
    files_.push_back(std::move(request));
    return;
  }
  startTransfer(request);
}

void WebService::startTransfer(const std::shared_ptr<WebRequest>& request) {
  CURL* easy = curl_easy_init();
  if (!easy) {
    files_.push_back(request);  // fails at the next pump like any transfer
    return;
  }
  ConfigureCurlTransfer(easy, request->url(), trustedRoots_);
  // A negative timeout becomes 0, which libcurl takes as no limit.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(std::max(0, request->timeout)));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  // Lets pump() get from a finished handle back to its request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  curl_slist* headers = nullptr;
  for (auto& [name, value] : request->headers_) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // The list must live as long as the handle.
  request->easy_ = easy;
  // The pair is stored even when there are no headers; releaseHandle() can pass the null list to
  // curl_slist_free_all, which accepts it.
  headersOf_.emplace_back(easy, headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(request);
}

// Looks in both queues; a request found in neither, such as one already finished, is left alone.
void WebService::abort(WebRequest& request) {
  for (auto it = files_.begin(); it != files_.end(); ++it) {
    if (it->get() == &request) {
      // The copy keeps the request alive through finish(), since the queue may have held its last
      // reference.
      auto keep = *it;
      files_.erase(it);
      keep->finish(WebRequestResult::ConnectionError, 0, "Request aborted");
      return;
    }
  }
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    if (it->get() == &request) {
      auto keep = *it;
      transfers_.erase(it);
      releaseHandle(*keep);
      keep->finish(WebRequestResult::ConnectionError, 0, "Request aborted");
      return;
    }
  }
}

// Undoes startTransfer(): the handle leaves the multi handle before it is destroyed, and its
// header list is freed with it. Clearing easy_ makes a second call do nothing.
void WebService::releaseHandle(WebRequest& request) {
  auto* easy = static_cast<CURL*>(request.easy_);
  if (!easy) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  for (auto it = headersOf_.begin(); it != headersOf_.end(); ++it) {
    if (it->first == easy) {
      curl_slist_free_all(static_cast<curl_slist*>(it->second));
      headersOf_.erase(it);
      break;
    }
  }
  curl_easy_cleanup(easy);
  request.easy_ = nullptr;
}

void WebService::pump() {
  // Files asked for before this frame start.
  auto files = std::move(files_);
  // The batch is run from a local list, so a file request started by a completion waits for the
  // next pump and does not disturb this loop. The clear() makes sure the moved-from member is
  // empty.
  files_.clear();
  for (auto& request : files) readFile(*request);

  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  for (auto& request : transfers_) {
    curl_off_t length = -1;
    curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 while the length is unknown, so expectedBytes_ keeps its earlier value
    // until a positive length is known.
    if (length > 0) request->expectedBytes_ = std::uint64_t(length);
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* raw = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
    // The result is copied out now because the message is no longer valid once complete() removes
    // the handle from the multi handle.
    int code = int(message->data.result);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& r) { return r.get() == raw; });
    if (it == transfers_.end()) continue;
    auto request = *it;
    // The request leaves the queue before it completes, so an Abort() from its own completion no
    // longer finds it; the local copy keeps it alive meanwhile.
    transfers_.erase(it);
    complete(*request, code);
  }
}

void WebService::readFile(WebRequest& request) {
  std::string path;
  // A URL that names no file is in this queue because startTransfer() got no handle for it; this
  // is where that failure is reported.
  if (!filePathOf(request.url(), path)) {
    request.finish(WebRequestResult::ConnectionError, 0, "Cannot start the request");
    return;
  }
  std::string error;
  if (!ReadFileBytes(path, request.data_, error)) {
    request.finish(WebRequestResult::ConnectionError, 0, "Cannot read the file: " + path);
    return;
  }
  request.responseCode_ = 200;
  decode(request);
}

void WebService::complete(WebRequest& request, int curlCode) {
  auto* easy = static_cast<CURL*>(request.easy_);
  long status = 0;
  // The status must be read before releaseHandle() destroys the handle.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  releaseHandle(request);
  if (curlCode != CURLE_OK) {
    // A partial body is dropped, so a failed transfer never shows data. The status is still passed
    // on, as headers may have arrived before the failure.
    request.data_.clear();
    request.finish(WebRequestResult::ConnectionError, status,
                   request.tooLarge_ ? "The answer is larger than " + std::to_string(request.maxBytes) + " bytes"
                                     : curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    return;
  }
  request.responseCode_ = status;
  // A status such as 404 is a finished transfer: the body stays readable in data(), but no texture
  // or bundle is made from it.
  if (status >= 400) {
    request.finish(WebRequestResult::ProtocolError, status, HttpStatusError(status));
    return;
  }
  decode(request);
}

void WebService::decode(WebRequest& request) {
  const long code = request.responseCode_;
  switch (request.kind()) {
    case WebRequest::Kind::Buffer:
      break;
    case WebRequest::Kind::Texture: {
      std::string error;
      Texture2D* texture = Texture2D::FromImage(request.data_.data(), request.data_.size(), &error);
      if (!texture) {
        request.finish(WebRequestResult::DataProcessingError, code, "Failed to decode the texture: " + error);
        return;
      }
      request.texture_ = Ref<Texture2D>(texture);
      break;
    }
    case WebRequest::Kind::Bundle: {
      std::string error;
      // The bytes move into a shared buffer for the bundle instead of being copied, so data() is
      // empty afterwards, even when opening fails. A texture request keeps its bytes.
      auto bytes = std::make_shared<Bytes>(std::move(request.data_));
      request.data_.clear();
      AssetBundle* bundle = ContentService::current().open(bytes, error);
      if (!bundle) {
        request.finish(WebRequestResult::DataProcessingError, code, "Failed to load the bundle: " + error);
        return;
      }
      request.bundle_ = Ref<AssetBundle>(bundle);
      break;
    }
  }
  request.finish(WebRequestResult::Success, code, std::string());
}

}  // namespace engine
