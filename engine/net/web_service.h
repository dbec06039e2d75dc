#pragma once
// The current player's web transfers: one libcurl multi handle pumped once at the start of
// every frame, and the file reads that complete at the same point.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/player.h"
#include "engine/net/web_request.h"

namespace engine {

class WebService : public PlayerService {
 public:
  explicit WebService(Player& player);
  ~WebService() override;

  static WebService& current();

  void start(std::shared_ptr<WebRequest> request);
  void abort(WebRequest& request);
  std::size_t inFlight() const { return transfers_.size() + files_.size(); }

  // The PEM file of the roots that https servers are checked against; empty (the default)
  // uses the system's store. Verification itself is never turned off.
  void setTrustedRoots(std::string caFile) { trustedRoots_ = std::move(caFile); }
  const std::string& trustedRoots() const { return trustedRoots_; }

 private:
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* request);
  void pump();
  void startTransfer(const std::shared_ptr<WebRequest>& request);
  void readFile(WebRequest& request);
  void complete(WebRequest& request, int curlCode);
  void decode(WebRequest& request);
  void releaseHandle(WebRequest& request);

  Player& player_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<WebRequest>> transfers_;
  std::vector<std::shared_ptr<WebRequest>> files_;
  std::vector<std::pair<void*, void*>> headersOf_;  // easy handle, its header list
  Player::PumpId pumpId_ = 0;
  std::string trustedRoots_;
};

}  // namespace engine
