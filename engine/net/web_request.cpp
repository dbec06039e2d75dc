/*
 * Creates web requests, hands them to the current player's WebService and records how they end. A
 * request is sent once. The service later fills in its data and calls finish(), which publishes
 * the result and completes the operation.
 */
#include "engine/net/web_request.h"

#include "engine/content/asset_bundle.h"
#include "engine/image/texture2d.h"
#include "engine/net/web_service.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(Kind::Buffer, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
  return std::make_shared<WebRequest>(Kind::Texture, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url) {
  return std::make_shared<WebRequest>(Kind::Bundle, std::move(url));
}

// Defaulted here because Texture2D and AssetBundle, which the header only declares, are complete
// types in this file.
WebRequest::~WebRequest() = default;

// Needs a request owned by a shared_ptr, as shared_from_this() requires; the factories above
// provide one. While the request is in flight, a second call returns the same operation.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  if (sent_) return operation_;
  sent_ = true;
  operation_ = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  WebService::current().start(shared_from_this());
  return operation_;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  headers_.emplace_back(name, value);
}

float WebRequest::downloadProgress() const {
  // A finished request reports 1 even after a failure. Otherwise 256 of 1024 expected bytes give
  // 0.25, and an unknown length gives 0.
  if (isDone()) return 1.0f;
  if (expectedBytes_ == 0) return 0.0f;
  return float(double(data_.size()) / double(expectedBytes_));
}

Texture2D* WebRequest::texture() const { return texture_.tryGet(); }
AssetBundle* WebRequest::assetBundle() const { return bundle_.tryGet(); }

void WebRequest::finish(WebRequestResult result, long code, std::string error) {
  // The outcome is stored first, so whatever complete() sets off already sees isDone() and the
  // final values.
  result_ = result;
  responseCode_ = code;
  error_ = std::move(error);
  // The operation keeps this request alive; let go of that cycle once it completes.
  auto operation = std::move(operation_);
  operation_.reset();
  if (operation) {
    operation->complete();
    operation->webRequest.reset();
  }
}

void WebRequest::Abort() {
  if (isDone() || !sent_) return;
  if (auto* player = Player::currentOrNull())
    if (auto* service = player->findService<WebService>()) service->abort(*this);
}

void WebRequest::Dispose() {
  Abort();
  data_.clear();
  data_.shrink_to_fit();
}

}  // namespace engine
