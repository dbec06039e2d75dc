#pragma once
// The current player's socket I/O: one Asio I/O context polled once at the start of every
// frame on the main thread, so every completion of a WebSocket runs there. Name lookups run
// on Asio's own resolver thread and hand their result back through the same context.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/player.h"

namespace boost::asio {
class io_context;
}

namespace engine {

// What holds sockets of the socket I/O: it lets go of them when the socket I/O ends, so that
// no socket outlives its I/O context, however long its owner keeps it.
class NetIoUser {
 public:
  virtual ~NetIoUser() = default;
  virtual void release() = 0;
};

class NetIo : public PlayerService {
 public:
  explicit NetIo(Player& player);
  ~NetIo() override;

  static NetIo& current();
  boost::asio::io_context& context() { return *context_; }

  // Registers a holder of sockets, released before the context ends.
  void adopt(std::weak_ptr<NetIoUser> user);

  // Runs every completion that is ready (what the frame pump does); returns how many ran.
  std::size_t poll();

  // The PEM file of the roots that TLS servers are checked against, beside the system's
  // store; empty (the default) uses the system's store alone. Verification is never off.
  void setTrustedRoots(std::string caFile) { trustedRoots_ = std::move(caFile); }
  const std::string& trustedRoots() const { return trustedRoots_; }

 private:
  Player& player_;
  std::unique_ptr<boost::asio::io_context> context_;
  Player::PumpId pumpId_ = 0;
  std::string trustedRoots_;
  std::vector<std::weak_ptr<NetIoUser>> users_;
};

}  // namespace engine
