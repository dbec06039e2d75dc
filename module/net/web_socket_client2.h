#pragma once
// WebSocketClient2: one WebSocket connection of the scripts (they may make several) over the
// platform's client with proxy support. It forwards that client's open, message, binary,
// close and error events to its callback fields, on the main thread. Each connect replaces
// the socket; the replaced socket is unhooked first, so nothing it still reports reaches the
// callbacks of the new connection.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/proxy_web_socket.h"

class WebSocketClient2 {
 public:
  std::shared_ptr<engine::ProxyWebSocket> socket;
  std::function<void()> OnOnOpen;
  std::function<void(const std::string&)> OnOnMessage;
  std::function<void(const std::vector<std::uint8_t>&)> OnOnBinary;
  std::function<void(int, const std::string&)> OnOnClose;
  std::function<void(const std::string&)> OnOnError;
  std::function<void(int, const std::string&)> OnNewOnError;

  void connect(const std::string& url, const std::string& origin, const std::string& protocol);
  void connect(const std::string& url) { connect(url, "", ""); }
  void close();
  // The callbacks set to none, then close.
  void clear();
  // Need a socket: before the first connect they throw engine::NullReferenceException.
  void Send(std::vector<std::uint8_t> bytes);
  void Send(const std::string& text);
  bool IsOpen() const;

  // What made the object (the script host tags each with its game's domain): the game's end
  // closes every connection it made (CloseOwnedBy).
  const void* owner = nullptr;

  WebSocketClient2();
  // A socket that outlives the object reports to no one, and is closed by the main thread at
  // the next connect or game end. The object may end on any thread (a script object's
  // finalizer): it never touches its socket here.
  ~WebSocketClient2();
  WebSocketClient2(const WebSocketClient2&) = delete;
  WebSocketClient2& operator=(const WebSocketClient2&) = delete;

  // Main thread: closes, unheard, the connections of every object that `owner` made and of
  // every object that has ended.
  static void CloseOwnedBy(const void* owner);

 private:
  // Shared with the socket's handlers: they reach the object only while it lives.
  struct Link {
    std::mutex mutex;
    WebSocketClient2* client = nullptr;
  };
  void hook(engine::ProxyWebSocket& socket);
  static void closeOrphans();

  std::shared_ptr<Link> link_;
  // The socket whose events reach this object's callbacks.
  std::weak_ptr<engine::ProxyWebSocket> hooked_;
};
