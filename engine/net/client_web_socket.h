#pragma once
// The platform's plain client WebSocket: asynchronous connect, receive into a bounded buffer,
// send and close, each completing on the main thread (NetIo), and the state of the socket as
// the platform numbers it. Sends and the close are queued behind each other; a receive may
// run beside them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ws_session.h"

namespace engine {

class ClientWebSocket : public std::enable_shared_from_this<ClientWebSocket> {
 public:
  enum class State { None = 0, Connecting = 1, Open = 2, CloseSent = 3, CloseReceived = 4, Closed = 5, Aborted = 6 };
  static const char* stateName(State state);

  // An error's message, or none on success.
  using Done = std::function<void(std::optional<std::string> error)>;
  struct Received {
    std::size_t count = 0;
    bool close = false;  // the peer's closing message
    bool text = false;
    bool endOfMessage = true;
  };
  using ReceiveDone = std::function<void(std::optional<std::string> error, Received received)>;

  // A socket on the current player's socket I/O.
  static std::shared_ptr<ClientWebSocket> create();

  State state() const { return state_; }
  // A malformed URI fails the connect the same way a refused connection does.
  void ConnectAsync(const std::string& uri, Done done);
  // Receives into buffer (at most its size) the next part of a message.
  void ReceiveAsync(std::shared_ptr<std::vector<std::uint8_t>> buffer, ReceiveDone done);
  // One whole message, marked as its end.
  void SendAsync(std::vector<std::uint8_t> data, bool text, Done done);
  void CloseAsync(int code, const std::string& description, Done done);
  // Ends the connection at once (pending operations fail) and releases it.
  void Dispose();

 private:
  ClientWebSocket() = default;
  std::shared_ptr<WsSession> session_;
  State state_ = State::None;
  bool disposed_ = false;
  // A receive that was waiting when our close began ends as the close message.
  bool closeRequested_ = false;
};

}  // namespace engine
