#pragma once
// The platform's WebSocket client with proxy support: an object per connection that reports
// what happens through events (open, text and binary messages, close with code and reason,
// error), all on the main thread. Its upgrade request may go through an HTTP CONNECT proxy
// (the process-wide setting, or one given per socket) and takes a certificate verifier that
// decides on the server's chain.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ws_session.h"

namespace engine {

class ProxyWebSocket : public std::enable_shared_from_this<ProxyWebSocket> {
 public:
  struct ProxySetting {
    // "http://host:port" or "host:port".
    std::string address;
    std::string user;
    std::string password;
  };
  // The process-wide proxy setting; none by default.
  static std::optional<ProxySetting>& globalProxy();

  // Decides on the server's chain (DER, the server's own first) for the target URI.
  using Verifier = std::function<bool(const std::string& uri, const std::vector<std::string>& chain)>;

  // A socket for the URI on the current player's socket I/O; a URI that is not ws:// or
  // wss:// throws engine::FormatException or engine::ArgumentException.
  static std::shared_ptr<ProxyWebSocket> create(const std::string& uri, std::string origin, std::string protocol);

  std::function<void()> OnOpen;
  std::function<void(const std::string&)> OnMessage;
  std::function<void(const std::vector<std::uint8_t>&)> OnBinary;
  std::function<void(std::uint16_t, const std::string&)> OnClose;
  // The failure, or none for an error without one (a send on a socket that is not open).
  std::function<void(const std::optional<WsFailure>&)> OnError;

  // The upgrade request's proxy (not transparent) and certificate verifier.
  std::optional<ProxySetting> proxy;
  Verifier verifier;

  const std::string& uri() const { return uri_; }
  void Connect();
  void Close();
  void Send(std::vector<std::uint8_t> data);
  void Send(const std::string& text);
  bool IsOpen() const { return state_ == State::Open; }
  // Drops every event handler: nothing more is heard of this socket.
  void Unhook();

 private:
  enum class State { New, Connecting, Open, Closing, Closed };
  ProxyWebSocket(std::string uri, WsAddress address, std::string origin, std::string protocol)
      : uri_(std::move(uri)),
        address_(std::move(address)),
        origin_(std::move(origin)),
        protocol_(std::move(protocol)) {}
  void readNext();
  void closed(std::uint16_t code, const std::string& reason);
  void failed(const std::optional<WsFailure>& failure);

  std::string uri_;
  WsAddress address_;
  std::string origin_;
  std::string protocol_;
  std::shared_ptr<WsSession> session_;
  State state_ = State::New;
};

}  // namespace engine
