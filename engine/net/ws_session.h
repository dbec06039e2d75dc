#pragma once
// One client WebSocket connection (ws:// or wss://) over Boost.Beast, run on the player's
// socket I/O (NetIo), so every completion arrives on the main thread. It resolves the host,
// connects (through an HTTP CONNECT proxy when one is given), makes the TLS handshake with the
// server's certificate checked (the standard check, or a verifier the owner gives), and makes
// the WebSocket handshake with an origin and a sub-protocol when asked. Sends and the close
// are queued and go out one at a time, in order; one read may run beside them. Received
// messages are bounded in size. The session keeps itself alive while an operation runs; when
// the socket I/O ends first, the session lets go of its socket and every later operation fails.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/net_io.h"

namespace engine {

struct WsAddress {
  bool secure = false;
  std::string host;
  std::string port;
  // The path with its query ("/chat?room=1").
  std::string target;
};
// Parses a ws:// or wss:// URI; anything else throws engine::FormatException.
WsAddress parseWsUri(const std::string& uri);

struct WsProxy {
  std::string host;
  std::string port;
  // Sent as Basic credentials when the user is not empty.
  std::string user;
  std::string password;
};

struct WsFailure {
  std::string message;
  // Set for a failure of the socket itself (refused, reset, unreachable, unknown host).
  bool socketLevel = false;
  // The socket error code of the platform's numbering (10061 refused, 10054 reset, ...).
  int socketErrorCode = 0;
};

class WsSession : public NetIoUser {
 public:
  enum class Kind { Text, Binary };
  using Done = std::function<void(std::optional<WsFailure>)>;
  using ReadDone = std::function<void(std::optional<WsFailure>, std::vector<std::uint8_t>, Kind, bool endOfMessage)>;
  // Checks the server's chain (DER, the server's own first) in place of the standard check.
  using Verifier = std::function<bool(const WsAddress&, const std::vector<std::string>&)>;

  struct Options {
    std::string origin;
    std::string protocol;
    std::optional<WsProxy> proxy;
    Verifier verifier;
    std::size_t messageLimit = std::size_t(16) << 20;
  };

  static std::shared_ptr<WsSession> create(NetIo& io, WsAddress address, Options options);
  virtual ~WsSession() = default;

  const WsAddress& address() const { return address_; }
  virtual void connect(Done done) = 0;
  // Reads up to `limit` bytes of the next message (limit 0: the whole message). When the
  // peer closes, the read fails and peerClose() holds the peer's code and reason.
  virtual void read(std::size_t limit, ReadDone done) = 0;
  virtual void send(std::vector<std::uint8_t> data, Kind kind, Done done) = 0;
  // The closing handshake, after the sends queued before it.
  virtual void close(std::uint16_t code, std::string reason, Done done) = 0;
  // Ends the connection at once; pending operations fail.
  virtual void abort() = 0;
  virtual std::optional<std::pair<std::uint16_t, std::string>> peerClose() const = 0;

 protected:
  explicit WsSession(WsAddress address) : address_(std::move(address)) {}
  WsAddress address_;
};

}  // namespace engine
