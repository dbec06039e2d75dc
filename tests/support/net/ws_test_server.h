#pragma once
// A WebSocket server on 127.0.0.1 for tests, plain or TLS (Boost.Beast over Asio with
// OpenSSL), one thread per connection. It echoes every message with its kind, and obeys a few
// commands sent as text messages:
//
//   "send:N"          answers with one binary message of N bytes ('a', 'b', ... 'z', 'a', ...)
//   "text:N"          the same as a text message
//   "close:CODE:WHY"  closes the connection with that code and reason
//   "drop"            cuts the connection without a closing handshake
//
// Upgrades are recorded (target, origin, sub-protocol asked for); a requested sub-protocol is
// accepted. A handshake delay keeps new connections in their connecting state for a while; a
// close delay keeps a client's closing handshake waiting.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/net/test_certificates.h"

namespace net_testing {

struct RecordedUpgrade {
  std::string target;
  std::string origin;
  std::string protocol;
};

class WsTestServer {
 public:
  WsTestServer();
  explicit WsTestServer(const CertifiedKey& identity);
  ~WsTestServer();
  WsTestServer(const WsTestServer&) = delete;
  WsTestServer& operator=(const WsTestServer&) = delete;

  // "ws://127.0.0.1:<port><path>" or "wss://...".
  std::string url(const std::string& path = "/") const;
  std::uint16_t port() const { return port_; }

  void setHandshakeDelay(std::chrono::milliseconds delay);
  // Holds the answer to a client's close for a while.
  void setCloseDelay(std::chrono::milliseconds delay);
  std::vector<RecordedUpgrade> upgrades() const;
  // Every message received so far, as text, in order over all connections.
  std::vector<std::string> received() const;
  // Connections whose closing handshake ended, with the code the client sent.
  std::vector<int> closeCodes() const;
  int connections() const;
  // Connections open now (accepted and not yet ended).
  int openConnections() const;

  // Closes the listener and cuts every open connection; safe to call more than once.
  void stop();

  struct State;

 private:
  void start();
  std::shared_ptr<State> state_;
  std::uint16_t port_ = 0;
  bool tls_ = false;
};

// An HTTP CONNECT proxy on 127.0.0.1: it opens the tunnel to the host and port asked for and
// relays bytes both ways. With credentials set, a request without matching Basic credentials
// is answered 407.
class ConnectProxy {
 public:
  ConnectProxy();
  ~ConnectProxy();
  ConnectProxy(const ConnectProxy&) = delete;
  ConnectProxy& operator=(const ConnectProxy&) = delete;

  void requireCredentials(std::string user, std::string password);
  std::uint16_t port() const { return port_; }
  // The targets of every CONNECT so far ("127.0.0.1:4567"), refused ones included.
  std::vector<std::string> targets() const;
  // The Proxy-Authorization values seen, in order.
  std::vector<std::string> authorizations() const;
  void stop();

  struct State;

 private:
  std::shared_ptr<State> state_;
  std::uint16_t port_ = 0;
};

}  // namespace net_testing
