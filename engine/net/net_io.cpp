#include "engine/net/net_io.h"

#include <exception>
#include <boost/asio/io_context.hpp>

#include "engine/core/debug.h"

namespace engine {

NetIo::NetIo(Player& player) : player_(player), context_(std::make_unique<boost::asio::io_context>(1)) {
  pumpId_ = player_.addFramePump([this] { poll(); });
}

NetIo::~NetIo() {
  player_.removeFramePump(pumpId_);
  // Sockets close first; the handlers still queued are then dropped with the context.
  for (auto& user : users_)
    if (auto live = user.lock()) live->release();
  context_.reset();
}

void NetIo::adopt(std::weak_ptr<NetIoUser> user) {
  std::erase_if(users_, [](const std::weak_ptr<NetIoUser>& u) { return u.expired(); });
  users_.push_back(std::move(user));
}

NetIo& NetIo::current() { return Player::current().service<NetIo>(); }

std::size_t NetIo::poll() {
  // A completion that throws is reported and the others still run.
  std::size_t ran = 0;
  for (;;) {
    try {
      ran += context_->poll();
      break;
    } catch (const std::exception& e) {
      ++ran;
      Debug::LogError(std::string("unhandled failure in a socket completion: ") + e.what());
    }
  }
  context_->restart();
  return ran;
}

}  // namespace engine
