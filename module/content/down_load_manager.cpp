/*
 * Fetches a URL as text in a coroutine started through Util, then passes the error and the body to
 * a callback. Both loadTXT forms end in the same routine.
 */
#include "module/content/down_load_manager.h"

#include "engine/core/routine.h"
#include "engine/net/web_request.h"
#include "module/framework/loger.h"
#include "module/framework/util.h"

namespace Manager {
namespace {

// The parameters are taken by value because the coroutine runs on after the caller's references
// may be gone.
engine::Routine textRoutine(std::string url, DownLoadManager::TextResult result, std::uint64_t maxBytes) {
  auto request = engine::WebRequest::Get(url);
  request->maxBytes = maxBytes;
  co_yield request->SendWebRequest();
  std::optional<std::string> error;
  if (!request->error().empty()) {
    error = request->error();
    Loger::Error("TXT下载失败(" + *error + "): " + url);
  }
  // The body is copied before Dispose, as the callback runs after the request is released.
  const std::string text = request->text();
  request->Dispose();
  if (result) result(error, text);
}

}  // namespace

void DownLoadManager::loadTXT(const std::string& url, TextResult result) { loadTXT(url, std::move(result), 0); }

void DownLoadManager::loadTXT(const std::string& url, TextResult result, std::uint64_t maxBytes) {
  Util::StartCoroutine(textRoutine(url, std::move(result), maxBytes).toEnumerator());
}

}  // namespace Manager
