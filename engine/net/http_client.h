#pragma once
// The HTTP client of the current player: GET and POST over one libcurl multi handle, pumped
// once at the start of every frame on the main thread, so every completion runs there, never
// inside send(). Responses may be gzip-compressed (decompressed on arrival); server
// certificates are always verified. Bodies are bounded: a response longer than the limit
// ends as a failure instead of filling memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/player.h"

namespace engine {

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

struct HttpResponse {
  // False when no answer came (the transfer failed); status and body are then empty.
  bool answered = false;
  long status = 0;
  std::vector<std::uint8_t> body;
  // What went wrong, when nothing was answered.
  std::string error;
};

class HttpClient : public PlayerService {
 public:
  using Done = std::function<void(HttpResponse)>;
  static constexpr std::size_t kDefaultBodyLimit = std::size_t(64) << 20;
  // The platform's own default for a whole transfer.
  static constexpr long kTimeoutSeconds = 100;

  explicit HttpClient(Player& player);
  ~HttpClient() override;

  static HttpClient& current();

  // Starts the transfer; `done` runs on the main thread in a later frame's pump. Transfers
  // still running when the player ends are dropped without an answer.
  void send(HttpRequest request, Done done);
  std::size_t inFlight() const { return transfers_.size(); }

  // The PEM file of the roots that https servers are checked against; empty (the default)
  // uses the system's store.
  void setTrustedRoots(std::string caFile) { trustedRoots_ = std::move(caFile); }
  void setBodyLimit(std::size_t bytes) { bodyLimit_ = bytes; }

 private:
  struct Transfer;
  void pump();
  void finish(Transfer& transfer, int curlCode);

  Player& player_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> failedAtStart_;
  Player::PumpId pumpId_ = 0;
  std::string trustedRoots_;
  std::size_t bodyLimit_ = kDefaultBodyLimit;
};

}  // namespace engine
