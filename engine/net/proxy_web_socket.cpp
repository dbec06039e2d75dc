/*
 * Turns the callbacks of a WsSession into the events of a socket object, with state_ deciding
 * which calls still count. Connect() builds a session and, once it is open, starts a chain of
 * reads in which each handled message asks for the next. Every callback carries the session it
 * began with and does nothing once session_ holds another. Endings meet in closed(), which ignores
 * a socket already closed, so two reports of one ending give a single OnClose.
 */
#include "engine/net/proxy_web_socket.h"

#include "engine/net/net_io.h"

namespace engine {
namespace {

constexpr std::uint16_t kAbnormalClosure = 1006;

WsProxy proxyOf(const ProxyWebSocket::ProxySetting& setting) {
  std::string address = setting.address;
  if (std::size_t scheme = address.find("://"); scheme != std::string::npos) address = address.substr(scheme + 3);
  if (!address.empty() && address.back() == '/') address.pop_back();
  WsProxy proxy;
  std::size_t colon = address.rfind(':');
  proxy.host = address.substr(0, colon);
  proxy.port = colon == std::string::npos ? "80" : address.substr(colon + 1);
  proxy.user = setting.user;
  proxy.password = setting.password;
  return proxy;
}

}  // namespace

std::optional<ProxyWebSocket::ProxySetting>& ProxyWebSocket::globalProxy() {
  static std::optional<ProxySetting> setting;
  return setting;
}

std::shared_ptr<ProxyWebSocket> ProxyWebSocket::create(const std::string& uri, std::string origin,
                                                       std::string protocol) {
  WsAddress address = parseWsUri(uri);
  NetIo::current();
  return std::shared_ptr<ProxyWebSocket>(
      new ProxyWebSocket(uri, std::move(address), std::move(origin), std::move(protocol)));
}

void ProxyWebSocket::Connect() {
  if (state_ == State::Connecting || state_ == State::Open) return;
  WsSession::Options options;
  options.origin = origin_;
  options.protocol = protocol_;
  if (proxy) options.proxy = proxyOf(*proxy);
  if (verifier) {
    // The URI and the verifier are copied, so the check neither refers back to this socket nor
    // changes when the verifier field is set anew during the connection.
    std::string uri = uri_;
    Verifier check = verifier;
    options.verifier = [uri, check](const WsAddress&, const std::vector<std::string>& chain) {
      return check(uri, chain);
    };
  }
  // Each connect gets a session of its own, which lets a closed socket connect again; callbacks
  // left from the earlier session then fail the comparison with session_.
  session_ = WsSession::create(NetIo::current(), address_, std::move(options));
  state_ = State::Connecting;
  auto self = shared_from_this();
  auto session = session_;
  session_->connect([self, session](std::optional<WsFailure> failure) {
    if (self->session_ != session) return;
    if (failure) return self->failed(failure);
    self->state_ = State::Open;
    if (self->OnOpen) self->OnOpen();
    // OnOpen may have closed the socket or connected it anew, so the first read starts only if
    // this session is still current and open.
    if (self->session_ == session && self->state_ == State::Open) self->readNext();
  });
}

void ProxyWebSocket::readNext() {
  auto self = shared_from_this();
  auto session = session_;
  session_->read(
      0, [self, session](std::optional<WsFailure> failure, std::vector<std::uint8_t> data, WsSession::Kind kind, bool) {
        if (self->session_ != session) return;
        if (failure) {
          // The peer's close also arrives as a failed read, so it is looked for first: its code
          // and reason go to OnClose, without OnError.
          if (auto peer = session->peerClose()) return self->closed(peer->first, peer->second);
          if (self->state_ == State::Closing || self->state_ == State::Closed) return;  // our own close ends the read
          return self->failed(failure);
        }
        if (kind == WsSession::Kind::Text) {
          if (self->OnMessage) self->OnMessage(std::string(data.begin(), data.end()));
        } else if (self->OnBinary) {
          self->OnBinary(data);
        }
        if (self->session_ == session && self->state_ == State::Open) self->readNext();
      });
}

void ProxyWebSocket::Close() {
  if (state_ != State::Open) {
    if (state_ == State::Connecting && session_) {
      // A socket still connecting is aborted, and OnClose runs with 1006 inside this call. If
      // connect then reports a failure, failed() finds the state Closed and ignores it.
      session_->abort();
      closed(kAbnormalClosure, "");
    }
    return;
  }
  state_ = State::Closing;
  auto self = shared_from_this();
  auto session = session_;
  session_->close(1000, "", [self, session](std::optional<WsFailure> failure) {
    if (self->session_ != session) return;
    if (failure) return self->failed(failure);
    auto peer = session->peerClose();
    // Code 1000 stands in when the peer gave none. If the pending read has already reported the
    // peer's close, this changes nothing.
    self->closed(peer ? peer->first : 1000, peer ? peer->second : "");
  });
}

void ProxyWebSocket::Send(std::vector<std::uint8_t> data) {
  if (state_ != State::Open) {
    if (OnError) OnError(std::nullopt);
    return;
  }
  auto self = shared_from_this();
  auto session = session_;
  session_->send(std::move(data), WsSession::Kind::Binary, [self, session](std::optional<WsFailure> failure) {
    // A send that fails once closing has begun is not reported as an error; the close's own
    // callback tells how the connection ended.
    if (failure && self->session_ == session && self->state_ == State::Open) self->failed(failure);
  });
}

void ProxyWebSocket::Send(const std::string& text) {
  if (state_ != State::Open) {
    if (OnError) OnError(std::nullopt);
    return;
  }
  auto self = shared_from_this();
  auto session = session_;
  session_->send(std::vector<std::uint8_t>(text.begin(), text.end()), WsSession::Kind::Text,
                 [self, session](std::optional<WsFailure> failure) {
                   if (failure && self->session_ == session && self->state_ == State::Open) self->failed(failure);
                 });
}

void ProxyWebSocket::Unhook() {
  OnOpen = nullptr;
  OnMessage = nullptr;
  OnBinary = nullptr;
  OnClose = nullptr;
  OnError = nullptr;
}

void ProxyWebSocket::closed(std::uint16_t code, const std::string& reason) {
  if (state_ == State::Closed) return;
  state_ = State::Closed;
  if (OnClose) OnClose(code, reason);
}

void ProxyWebSocket::failed(const std::optional<WsFailure>& failure) {
  if (state_ == State::Closed) return;
  // The session is aborted before any handler runs. OnError comes first and OnClose follows with
  // 1006, so an owner that listens to OnClose alone still learns of the failure.
  if (session_) session_->abort();
  if (OnError) OnError(failure);
  closed(kAbnormalClosure, failure ? failure->message : "");
}

}  // namespace engine
