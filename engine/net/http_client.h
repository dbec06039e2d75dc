#pragma once
// The HTTP client of the current player: GET and POST over one libcurl multi handle, pumped
// once at the start of every frame on the main thread, so every completion runs there, never
// inside send(). Responses may be gzip-compressed (decompressed on arrival); server
// certificates are always verified. Bodies are bounded: a response longer than the limit
// ends as a failure instead of filling memory.

#include <chrono>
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

// Why a transfer ended without an answer. Transport: the exchange with the server failed
// (no connection, name resolution, TLS, a broken, over-long or wrongly redirected transfer).
// Other: the request was never made (a malformed URL, a scheme other than http and https,
// no transfer to be had) or the client's own timeout ended it. See failureOf() for each code.
enum class HttpFailure { None, Transport, Other };

struct HttpResponse {
  // False when no answer came (the transfer failed); status and body are then empty.
  bool answered = false;
  long status = 0;
  std::vector<std::uint8_t> body;
  // What went wrong, when nothing was answered.
  std::string error;
  HttpFailure failure = HttpFailure::None;
};

class HttpClient : public PlayerService {
 public:
  using Done = std::function<void(HttpResponse)>;
  static constexpr std::size_t kDefaultBodyLimit = std::size_t(64) << 20;
  // The platform's own default for a whole transfer.
  static constexpr std::chrono::milliseconds kDefaultTimeout{100'000};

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
  // The longest a whole transfer may take, for transfers sent from now on.
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

 private:
  struct Transfer;
  void pump();
  void finish(Transfer& transfer, int curlCode);
  void failAtStart(std::unique_ptr<Transfer> transfer, std::string error);

  Player& player_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> failedAtStart_;
  Player::PumpId pumpId_ = 0;
  std::string trustedRoots_;
  std::size_t bodyLimit_ = kDefaultBodyLimit;
  std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

}  // namespace engine
