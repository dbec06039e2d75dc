#include "module/net/web_socket_client2.h"

#include <algorithm>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "module/net/ended_game.h"
#include "module/net/m_verifyer.h"

namespace {

// Every live object, and the sockets of objects that ended, under one lock: objects end on
// any thread.
std::mutex& registryLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::vector<WebSocketClient2*>& live() {
  static auto* all = new std::vector<WebSocketClient2*>;
  return *all;
}
std::vector<std::weak_ptr<engine::ProxyWebSocket>>& orphans() {
  static auto* all = new std::vector<std::weak_ptr<engine::ProxyWebSocket>>;
  return *all;
}

void silence(const std::shared_ptr<engine::ProxyWebSocket>& socket) {
  socket->Unhook();
  socket->Close();
}

}  // namespace

WebSocketClient2::WebSocketClient2() : link_(std::make_shared<Link>()) {
  link_->client = this;
  std::lock_guard<std::mutex> hold(registryLock());
  live().push_back(this);
}

WebSocketClient2::~WebSocketClient2() {
  {
    std::lock_guard<std::mutex> hold(link_->mutex);
    link_->client = nullptr;
  }
  std::lock_guard<std::mutex> hold(registryLock());
  std::erase(live(), this);
  if (!hooked_.expired()) orphans().push_back(hooked_);
}

void WebSocketClient2::closeOrphans() {
  std::vector<std::weak_ptr<engine::ProxyWebSocket>> ended;
  {
    std::lock_guard<std::mutex> hold(registryLock());
    ended.swap(orphans());
  }
  for (auto& weak : ended)
    if (auto socket = weak.lock()) silence(socket);
}

void WebSocketClient2::CloseOwnedBy(const void* owner) {
  std::vector<std::shared_ptr<engine::ProxyWebSocket>> owned;
  {
    std::lock_guard<std::mutex> hold(registryLock());
    for (WebSocketClient2* client : live())
      if (client->owner == owner)
        if (auto socket = client->hooked_.lock()) owned.push_back(std::move(socket));
  }
  for (auto& socket : owned) silence(socket);
  closeOrphans();
}

void WebSocketClient2::connect(const std::string& url, const std::string& origin, const std::string& protocol) {
  closeOrphans();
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
  {
    std::lock_guard<std::mutex> hold(registryLock());
    hooked_ = s.shared_from_this();
  }
  // Each handler takes the callback field as it stands when the event comes, while the object
  // lives; a callback of an ended game is dropped.
  std::shared_ptr<Link> link = link_;
  auto field = [link](auto member) {
    using Callback = std::remove_cvref_t<decltype(std::declval<WebSocketClient2&>().*member)>;
    std::lock_guard<std::mutex> hold(link->mutex);
    return link->client ? Callback(link->client->*member) : Callback();
  };
  s.OnOpen = [field] {
    if (auto cb = field(&WebSocketClient2::OnOnOpen)) kyFramework::unlessGameEnded(cb);
  };
  s.OnMessage = [field](const std::string& text) {
    if (auto cb = field(&WebSocketClient2::OnOnMessage)) kyFramework::unlessGameEnded([&] { cb(text); });
  };
  s.OnBinary = [field](const std::vector<std::uint8_t>& bytes) {
    if (auto cb = field(&WebSocketClient2::OnOnBinary)) kyFramework::unlessGameEnded([&] { cb(bytes); });
  };
  s.OnClose = [field](std::uint16_t code, const std::string& message) {
    if (auto cb = field(&WebSocketClient2::OnOnClose)) kyFramework::unlessGameEnded([&] { cb(int(code), message); });
  };
  s.OnError = [field](const std::optional<engine::WsFailure>& failure) {
    std::string message = failure ? failure->message : "null";
    int code = failure && failure->socketLevel ? failure->socketErrorCode : 0;
    if (auto cb = field(&WebSocketClient2::OnOnError)) kyFramework::unlessGameEnded([&] { cb(message); });
    if (auto cb = field(&WebSocketClient2::OnNewOnError)) kyFramework::unlessGameEnded([&] { cb(code, message); });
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
