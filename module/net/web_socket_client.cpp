#include "module/net/web_socket_client.h"

#include <utility>

#include "module/framework/failure_report.h"
#include "module/framework/loger.h"
#include "module/net/ended_game.h"

namespace {

// A failure's two error lines: the message after the place, then the stack text.
void logFailure(const std::string& place, const std::string& message, const std::string& stack = {}) {
  Loger::Error(place + message);
  Loger::Error(stack);
}

}  // namespace

std::shared_ptr<WebSocketClient>& WebSocketClient::ins() {
  static std::shared_ptr<WebSocketClient> single;
  return single;
}

void WebSocketClient::Connect(const std::string& uri, std::function<void(bool)> callback) {
  if (!ins()) ins() = std::make_shared<WebSocketClient>();
  std::shared_ptr<WebSocketClient> client = ins();
  if (client->wSocket) closeTask(client, 1000, "", nullptr);
  auto socket = engine::ClientWebSocket::create();
  client->wSocket = socket;
  socket->ConnectAsync(uri, [client, callback = std::move(callback)](std::optional<std::string> error) {
    if (error) logFailure("WebSocketClent._Connect:", *error);
    if (!callback) return;
    bool open = client->wSocket && client->wSocket->state() == engine::ClientWebSocket::State::Open;
    kyFramework::unlessGameEnded([&] { callback(open); });
  });
}

void WebSocketClient::Close(int s, const std::string& des, std::function<void()> callback) {
  if (!ins()) return;
  closeTask(ins(), s, des, std::move(callback));
}

void WebSocketClient::closeTask(const std::shared_ptr<WebSocketClient>& client, int s, const std::string& des,
                                std::function<void()> callback) {
  std::shared_ptr<engine::ClientWebSocket> socket = client->wSocket;
  if (!socket) {
    client->isRecevice = false;
    if (callback) callback();
    return;
  }
  socket->CloseAsync(s, des, [client, socket, callback = std::move(callback)](std::optional<std::string> error) {
    if (error) logFailure("WebSocketClient._Clsoe:", *error);
    socket->Dispose();
    // A Connect in the meantime put a new socket in place: that one, and its loop, stay.
    if (client->wSocket == socket) {
      client->wSocket = nullptr;
      client->isRecevice = false;
    }
    if (callback) kyFramework::unlessGameEnded(callback);
  });
}

void WebSocketClient::ReceviceMsg(std::function<void(const std::vector<std::uint8_t>&)> callback) {
  if (!ins()) return;
  std::shared_ptr<WebSocketClient> client = ins();
  client->onRecevice = std::move(callback);
  if (client->isRecevice) return;
  client->isRecevice = true;
  receivePass(client);
}

void WebSocketClient::receivePass(const std::shared_ptr<WebSocketClient>& client) {
  if (!client->isRecevice) return;
  Loger::Debug("=====================_ReceviceMsg");
  auto buffer = std::make_shared<std::vector<std::uint8_t>>(kReceiveBuffer, std::uint8_t(0));
  // The singleton's socket of this very pass: after a reconnect the loop reads the new one.
  std::shared_ptr<engine::ClientWebSocket> socket = ins() ? ins()->wSocket : nullptr;
  auto stop = [client](const std::string& message, const std::string& stack) {
    logFailure("WebSocketClient._ReceviceMsg:", message, stack);
    client->isRecevice = false;
  };
  if (!socket) return stop("Object reference not set to an instance of an object", {});
  socket->ReceiveAsync(buffer,
                       [client, buffer, stop](std::optional<std::string> error, engine::ClientWebSocket::Received) {
                         if (error) return stop(*error, {});
                         try {
                           if (client->onRecevice) client->onRecevice(*buffer);
                         } catch (const engine::ScriptEndedException&) {
                           // The loop's game has ended: it stops without a word.
                           client->isRecevice = false;
                           return;
                         } catch (...) {
                           return stop(kyFramework::currentExceptionMessage(), kyFramework::currentExceptionStack());
                         }
                         receivePass(client);
                       });
}

void WebSocketClient::SendMsgBytes(std::vector<std::uint8_t> bytes) {
  if (!ins()) return;
  sendTask(ins(), std::move(bytes), false);
}

void WebSocketClient::SendMsgText(const std::string& text) {
  if (!ins()) return;
  sendTask(ins(), std::vector<std::uint8_t>(text.begin(), text.end()), true);
}

void WebSocketClient::sendTask(const std::shared_ptr<WebSocketClient>& client, std::vector<std::uint8_t> data,
                               bool text) {
  const auto& socket = client->wSocket;
  auto state = socket ? socket->state() : engine::ClientWebSocket::State::None;
  if (state != engine::ClientWebSocket::State::Open) {
    Loger::Error(std::string("WebSocketClient.SendMsg State:") + engine::ClientWebSocket::stateName(state));
    return;
  }
  socket->SendAsync(std::move(data), text, [text](std::optional<std::string> error) {
    if (error) logFailure(text ? "WebSocketClient._SendMsgText:" : "WebSocketClient._SendMsgBytes:", *error);
  });
}

void WebSocketClient::Clear() {
  Close(1000, "", nullptr);
  ins() = nullptr;
}

int WebSocketClient::State() {
  if (!ins() || !ins()->wSocket) return 0;
  return int(ins()->wSocket->state());
}

bool WebSocketClient::IsRecevice() { return ins() && ins()->isRecevice; }
