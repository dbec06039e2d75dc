#pragma once
// DownLoadManager: fetches text files (http, https, "file://" or a plain path) through a
// routine on the game manager, for the content version pipeline and for the scripts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Manager {

class DownLoadManager {
 public:
  // (error text, body text): the error is none on success, the body is what arrived (empty
  // after a failure).
  using TextResult = std::function<void(const std::optional<std::string>& error, const std::string& text)>;

  DownLoadManager() = default;

  // A GET of `url` into memory; an error is logged "TXT下载失败(<error>): <url>", then
  // `result` is called in every case. Nothing happens without a live game manager.
  void loadTXT(const std::string& url, TextResult result);
  // The same, refusing an answer longer than `maxBytes` (an error) before holding more.
  void loadTXT(const std::string& url, TextResult result, std::uint64_t maxBytes);
};

}  // namespace Manager
