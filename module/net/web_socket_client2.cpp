#include "module/net/web_socket_client2.h"

#include "engine/core/exception.h"
#include "module/net/m_verifyer.h"

WebSocketClient2::~WebSocketClient2() {
  if (auto hooked = hooked_.lock()) hooked->Unhook();
}

void WebSocketClient2::connect(const std::string& url, const std::string& origin, const std::string& protocol) {
  if (auto hooked = hooked_.lock()) hooked->Unhook();
  if (socket) {
    socket->Unhook();
    socket->Close();
  }
  auto made = engine::ProxyWebSocket::create(url, origin, protocol);
  socket = made;
  if (const auto& global = engine::ProxyWebSocket::globalProxy()) made->proxy = *global;
  hook(*made);
  made->verifier = [verifier = mVerifyer()](const std::string& uri, const std::vector<std::string>& chain) {
    return verifier.IsValid(uri, chain);
  };
  made->Connect();
}

void WebSocketClient2::hook(engine::ProxyWebSocket& s) {
  // The handlers read the callback fields when an event comes, so later changes count.
  auto* owner = this;
  hooked_ = s.shared_from_this();
  s.OnOpen = [owner] {
    if (owner->OnOnOpen) owner->OnOnOpen();
  };
  s.OnMessage = [owner](const std::string& text) {
    if (owner->OnOnMessage) owner->OnOnMessage(text);
  };
  s.OnBinary = [owner](const std::vector<std::uint8_t>& bytes) {
    if (owner->OnOnBinary) owner->OnOnBinary(bytes);
  };
  s.OnClose = [owner](std::uint16_t code, const std::string& message) {
    if (owner->OnOnClose) owner->OnOnClose(int(code), message);
  };
  s.OnError = [owner](const std::optional<engine::WsFailure>& failure) {
    std::string message = failure ? failure->message : "null";
    if (owner->OnOnError) owner->OnOnError(message);
    if (owner->OnNewOnError) owner->OnNewOnError(failure && failure->socketLevel ? failure->socketErrorCode : 0, message);
  };
}

void WebSocketClient2::close() {
  if (socket) socket->Close();
}

void WebSocketClient2::clear() {
  OnOnOpen = nullptr;
  OnOnMessage = nullptr;
  OnOnBinary = nullptr;
  OnOnClose = nullptr;
  OnOnError = nullptr;
  OnNewOnError = nullptr;
  close();
}

void WebSocketClient2::Send(std::vector<std::uint8_t> bytes) {
  if (!socket) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  socket->Send(std::move(bytes));
}

void WebSocketClient2::Send(const std::string& text) {
  if (!socket) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  socket->Send(text);
}

bool WebSocketClient2::IsOpen() const {
  if (!socket) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return socket->IsOpen();
}
