#include "module/net/util_http.h"

#include <algorithm>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "module/framework/key.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/net/ended_game.h"
#include "module/shell/credential_mask.h"

namespace {

std::string lowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// The URL as it may be logged: the value of every query parameter that names a credential
// ("token", "key", ...) masked.
std::string loggableUrl(const std::string& url) {
  std::size_t query = url.find('?');
  if (query == std::string::npos) return url;
  std::size_t end = url.find('#', query);
  std::string out = url.substr(0, query + 1);
  std::string params = url.substr(query + 1, end == std::string::npos ? std::string::npos : end - query - 1);
  std::size_t at = 0;
  while (at <= params.size()) {
    std::size_t amp = params.find('&', at);
    std::string param = params.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
    std::size_t eq = param.find('=');
    if (eq != std::string::npos && Manager::isCredentialName(param.substr(0, eq)))
      param = param.substr(0, eq + 1) + Manager::kMaskedValue;
    out += param;
    if (amp == std::string::npos) break;
    out += '&';
    at = amp + 1;
  }
  if (end != std::string::npos) out += url.substr(end);
  return out;
}

void answerLater(const char* key, Util_Http::Callback callback, std::shared_ptr<Util_Http::HttpRsp> rsp) {
  kyFramework::ky_update::doLater(
      kyFramework::Key(key),
      [callback = std::move(callback), rsp = std::move(rsp)] {
        if (!callback) throw engine::NullReferenceException("Object reference not set to an instance of an object");
        kyFramework::unlessGameEnded([&] { callback(rsp); });
      },
      0.0f);
}

// A transport failure: logged, and answered with no record.
void failLater(const char* key, const std::string& url, const std::string& cause, Util_Http::Callback callback) {
  Loger::Error("[HTTPError]" + loggableUrl(url));
  Loger::Error(cause);
  answerLater(key, std::move(callback), nullptr);
}

// Any other failure (a request that could not be made, or that timed out) ends the call: it
// goes to the engine's log of unhandled errors and the callback never runs.
void abandon(const char* key, const std::string& url, const std::string& cause) {
  engine::Debug::LogException(engine::Exception(std::string(key) + " " + loggableUrl(url) + ": " + cause));
}

}  // namespace

engine::HttpClient& Util_Http::Client() { return engine::HttpClient::current(); }

bool Util_Http::isBodyHeader(const std::string& name) {
  static const char* const kBodyHeaders[] = {"allow",
                                             "content-disposition",
                                             "content-encoding",
                                             "content-language",
                                             "content-length",
                                             "content-location",
                                             "content-md5",
                                             "content-range",
                                             "content-type",
                                             "expires",
                                             "last-modified"};
  std::string lower = lowerAscii(name);
  return std::any_of(std::begin(kBodyHeaders), std::end(kBodyHeaders), [&](const char* h) { return lower == h; });
}

void Util_Http::start(engine::HttpRequest request, const kyFramework::StringMap& head, Callback callback,
                      const char* key) {
  for (auto& [name, value] : head) {
    if (!isBodyHeader(name)) return abandon(key, request.url, "Misused header name: " + name);
    // A type named by the caller replaces the body's own.
    auto same = [&](const auto& h) { return lowerAscii(h.first) == lowerAscii(name); };
    request.headers.erase(std::remove_if(request.headers.begin(), request.headers.end(), same), request.headers.end());
    request.headers.emplace_back(name, value);
  }
  std::string url = request.url;
  Client().send(std::move(request), [key, url, callback = std::move(callback)](engine::HttpResponse response) mutable {
    if (response.failure == engine::HttpFailure::Transport)
      return failLater(key, url, response.error, std::move(callback));
    if (!response.answered) return abandon(key, url, response.error);
    auto rsp = std::make_shared<HttpRsp>();
    rsp->code = int(response.status);
    if (rsp->code == 200) rsp->data = std::move(response.body);
    answerLater(key, std::move(callback), std::move(rsp));
  });
}

void Util_Http::GetCall(const HttpReq& req) {
  engine::HttpRequest request;
  request.url = req.url;
  start(std::move(request), {}, req.callback, kGetKey);
}

void Util_Http::PostCall(const HttpReq& req) {
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = req.url;
  request.body = req.data;
  start(std::move(request), req.head, req.callback, kPostKey);
}

void Util_Http::PostCall2(const HttpTextReq& req) {
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = req.url;
  request.body.assign(req.text.begin(), req.text.end());
  request.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
  start(std::move(request), req.head, req.callback, kPostKey);
}
