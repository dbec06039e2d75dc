#pragma once
// WebSocketClient: the scripts' process-wide WebSocket connection over the platform's plain
// client socket. Connect, close, the sends and the one receive loop each run as a task whose
// steps, and so every callback, run on the main thread. Failures are only logged (and a
// connect answers false); nothing reaches the scripts as an error. The receive loop hands
// every received piece to its callback as a whole 1024-byte buffer.
//
// Each task holds the client it started on: Clear drops the singleton at once while its
// tasks run to their end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/client_web_socket.h"

class WebSocketClient {
 public:
  static constexpr std::size_t kReceiveBuffer = 1024;

  // Makes the singleton when there is none, then connects it (closing an earlier socket).
  static void Connect(const std::string& uri, std::function<void(bool)> callback);
  static void Close(int s, const std::string& des, std::function<void()> callback);
  static void ReceviceMsg(std::function<void(const std::vector<std::uint8_t>&)> callback);
  static void SendMsgBytes(std::vector<std::uint8_t> bytes);
  static void SendMsgText(const std::string& text);
  // Close(1000, "", none), then drops the singleton.
  static void Clear();
  // The socket's state (None 0 ... Aborted 6); 0 without a singleton or a socket.
  static int State();
  static bool IsRecevice();

 private:
  static std::shared_ptr<WebSocketClient>& ins();
  static void closeTask(const std::shared_ptr<WebSocketClient>& client, int s, const std::string& des,
                        std::function<void()> callback);
  static void receivePass(const std::shared_ptr<WebSocketClient>& client);
  static void sendTask(const std::shared_ptr<WebSocketClient>& client, std::vector<std::uint8_t> data, bool text);

  std::shared_ptr<engine::ClientWebSocket> wSocket;
  bool isRecevice = false;
  std::function<void(const std::vector<std::uint8_t>&)> onRecevice;
};
