// WebSocketClient (the process-wide connection) and WebSocketClient2 (a connection object of
// the scripts, with its callback fields and the platform socket it holds) on the script side.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/proxy_web_socket.h"
#include "module/net/web_socket_client.h"
#include "module/net/web_socket_client2.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/runtime/domain.h"

SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<WebSocketClient2>, "WebSocketClient2")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::ProxyWebSocket>, "Engine", "WebSocketWithProxy")

namespace {

using scripting::MemberOptions;
using Client2 = WebSocketClient2;
const char* const kSocket = scripting::NativeValueClass<std::shared_ptr<engine::ProxyWebSocket>>::csName;

std::vector<std::uint8_t> bytesOf(std::optional<std::vector<std::uint8_t>> bytes) {
  if (!bytes) throw engine::ArgumentNullException("buffer");
  return std::move(*bytes);
}

void connectClient(const std::string& uri, std::function<void(bool)> callback) {
  WebSocketClient::Connect(uri, std::move(callback));
}
void closeClient(int s, const std::string& des, std::function<void()> callback) {
  WebSocketClient::Close(s, des, std::move(callback));
}
void receive(std::function<void(const std::vector<std::uint8_t>&)> callback) {
  WebSocketClient::ReceviceMsg(std::move(callback));
}
void sendBytes(std::optional<std::vector<std::uint8_t>> bytes) {
  WebSocketClient::SendMsgBytes(bytesOf(std::move(bytes)));
}

// Tagged with the game that made it: the game's end closes its connection.
void attachNew(MonoObject* self) {
  auto client = std::make_shared<WebSocketClient2>();
  client->owner = scripting::Domain::current();
  scripting::attachNativeValue(self, std::move(client));
}
void connect3(Client2& c, const std::string& url, const std::string& origin, const std::string& protocol) {
  c.connect(url, origin, protocol);
}
void connect1(Client2& c, const std::string& url) { c.connect(url); }
void sendBinary(Client2& c, std::optional<std::vector<std::uint8_t>> bytes) { c.Send(bytesOf(std::move(bytes))); }
void sendText(Client2& c, const std::string& text) { c.Send(text); }
MonoObject* socketOf(Client2& c) { return scripting::nativeValueOrNull(c.socket); }
void setSocket(Client2& c, std::shared_ptr<engine::ProxyWebSocket> s) { c.socket = std::move(s); }

#define CLIENT2_FIELD(Field)                                             \
  auto get_##Field(Client2& c) { return scripting::readField(c.Field); } \
  void set_##Field(Client2& c, decltype(Client2::Field) v) { c.Field = std::move(v); }
CLIENT2_FIELD(OnOnOpen)
CLIENT2_FIELD(OnOnMessage)
CLIENT2_FIELD(OnOnBinary)
CLIENT2_FIELD(OnOnClose)
CLIENT2_FIELD(OnOnError)
CLIENT2_FIELD(OnNewOnError)
#undef CLIENT2_FIELD

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "WebSocketClient")
      .staticMethod<&connectClient>("Connect", {"uri", "callback"})
      .staticMethod<&closeClient>("Close", {"s", "des", "callback"})
      .staticMethod<&receive>("ReceviceMsg", {"callback"})
      .staticMethod<&sendBytes>("SendMsgBytes", {"bytes"})
      .staticMethod<&WebSocketClient::SendMsgText>("SendMsgText", {"text"})
      .staticMethod<&WebSocketClient::Clear>("Clear")
      .staticProperty<&WebSocketClient::State>("State")
      .staticProperty<&WebSocketClient::IsRecevice>("IsRecevice");

  table.bindClass<engine::ProxyWebSocket>("Engine", "WebSocketWithProxy")
      .property<&engine::ProxyWebSocket::IsOpen>("IsOpen");

  table.bindClass<Client2>("", "WebSocketClient2")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<&socketOf, &setSocket>("socket", MemberOptions().withResultType(kSocket))
      .property<&get_OnOnOpen, &set_OnOnOpen>("OnOnOpen")
      .property<&get_OnOnMessage, &set_OnOnMessage>("OnOnMessage")
      .property<&get_OnOnBinary, &set_OnOnBinary>("OnOnBinary")
      .property<&get_OnOnClose, &set_OnOnClose>("OnOnClose")
      .property<&get_OnOnError, &set_OnOnError>("OnOnError")
      .property<&get_OnNewOnError, &set_OnNewOnError>("OnNewOnError")
      .method<&connect3>("connect", {"url", "origin", "protocol"})
      .method<&connect1>("connect", {"url"})
      .method<&Client2::close>("close")
      .method<&Client2::clear>("clear")
      .method<&sendBinary>("Send", {"bytes"})
      .method<&sendText>("Send", {"text"})
      .property<&Client2::IsOpen>("IsOpen");
}
