#pragma once
// Web requests: GET into memory, as a texture or as a content bundle, for http, https and
// file URLs (a plain path counts as a file). http and https go through libcurl's multi
// interface with the server certificate verified; file URLs are read by the same frame
// pump. Either way the request completes at the start of a later frame, never inside
// SendWebRequest.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/ref.h"

namespace engine {

class AssetBundle;
class Texture2D;
class WebRequest;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequestAsyncOperation : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : webRequest(std::move(request)) {}
  std::shared_ptr<WebRequest> webRequest;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Kind { Buffer, Texture, Bundle };

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> GetTexture(std::string url);
  static std::shared_ptr<WebRequest> GetAssetBundle(std::string url);

  explicit WebRequest(Kind kind, std::string url) : kind_(kind), url_(std::move(url)) {}
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the request (once); the operation completes when the request does.
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
  void SetRequestHeader(const std::string& name, const std::string& value);
  // Seconds; 0 waits as long as the transfer goes on.
  int timeout = 0;
  // The most body bytes an http(s) answer may have; a longer one fails as a connection
  // error before more is held. 0: no bound.
  std::uint64_t maxBytes = 0;

  Kind kind() const { return kind_; }
  const std::string& url() const { return url_; }
  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult result() const { return result_; }
  // The HTTP status; 200 for a file that was read, 0 when nothing answered.
  long responseCode() const { return responseCode_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  float downloadProgress() const;
  std::uint64_t downloadedBytes() const { return data_.size(); }

  const std::vector<std::uint8_t>& data() const { return data_; }
  std::string text() const { return std::string(data_.begin(), data_.end()); }
  // The decoded texture (GetTexture) or the loaded bundle (GetAssetBundle), else null.
  Texture2D* texture() const;
  AssetBundle* assetBundle() const;

  // Stops a request in flight; it completes at once with a connection error.
  void Abort();
  // Stops the request if it is in flight and lets go of what it downloaded.
  void Dispose();

 private:
  friend class WebService;
  void finish(WebRequestResult result, long code, std::string error);

  Kind kind_;
  std::string url_;
  std::vector<std::pair<std::string, std::string>> headers_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  bool sent_ = false;
  long responseCode_ = 0;
  std::string error_;
  std::string statusLine_;
  std::vector<std::uint8_t> data_;
  std::uint64_t expectedBytes_ = 0;
  bool tooLarge_ = false;
  Ref<Texture2D> texture_;
  Ref<AssetBundle> bundle_;
  std::shared_ptr<WebRequestAsyncOperation> operation_;
  void* easy_ = nullptr;
};

}  // namespace engine
