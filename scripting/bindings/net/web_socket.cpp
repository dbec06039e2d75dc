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

// Both types cross to scripts as shared pointers, so a script object and native code can hold the
// same connection or socket. The registrations stand ahead of kSocket, which reads the class name
// belonging to the socket type.
SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<WebSocketClient2>, "WebSocketClient2")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::ProxyWebSocket>, "Engine", "WebSocketWithProxy")

namespace {

using scripting::MemberOptions;
using Client2 = WebSocketClient2;
// The script class name of the socket type. The socket property needs it because its getter
// returns a bare MonoObject*, which does not tell the table which class the script should see.
const char* const kSocket = scripting::NativeValueClass<std::shared_ptr<engine::ProxyWebSocket>>::csName;

// Turns a script array into the vector the send calls take; sendBytes and sendBinary share it.
// Null throws, while an empty array passes as an empty vector. It runs while the arguments of the
// send are being evaluated, so a null array throws before the state of the connection is looked
// at.
std::vector<std::uint8_t> bytesOf(std::optional<std::vector<std::uint8_t>> bytes) {
  if (!bytes) throw engine::ArgumentNullException("buffer");
  return std::move(*bytes);
}

// Hands the callback over by move, since nothing here needs it after the call. The outcome arrives
// through the callback and not as a return value, so a script must not take the return of Connect
// to mean that the socket is open.
void connectClient(const std::string& uri, std::function<void(bool)> callback) {
  WebSocketClient::Connect(uri, std::move(callback));
}
// The callback is what tells the script that closing has finished; the return of this call only
// means that closing was started.
void closeClient(int s, const std::string& des, std::function<void()> callback) {
  WebSocketClient::Close(s, des, std::move(callback));
}
// The vector is passed to the callback by const reference, so native code that wants to keep the
// bytes past the call has to copy them.
void receive(std::function<void(const std::vector<std::uint8_t>&)> callback) {
  WebSocketClient::ReceviceMsg(std::move(callback));
}
// The optional keeps a null array apart from an empty one: null ends in an exception from bytesOf,
// empty goes on to the send.
void sendBytes(std::optional<std::vector<std::uint8_t>> bytes) {
  WebSocketClient::SendMsgBytes(bytesOf(std::move(bytes)));
}

// Tagged with the game that made it: the game's end closes its connection.
void attachNew(MonoObject* self) {
  // The owner is set before the client is attached for two reasons: the move below leaves this
  // pointer empty, and a script object should never hold a client without an owner. The owner is
  // the domain current at this moment, so this has to run inside the game that creates the object.
  auto client = std::make_shared<WebSocketClient2>();
  client->owner = scripting::Domain::current();
  scripting::attachNativeValue(self, std::move(client));
}
// The connect and Send overloads get free functions with names of their own, because the table
// takes a function's address as a template argument and the address of an overloaded member would
// be ambiguous. The table then binds them under one script name, and the parameters choose between
// them.
void connect3(Client2& c, const std::string& url, const std::string& origin, const std::string& protocol) {
  c.connect(url, origin, protocol);
}
void connect1(Client2& c, const std::string& url) { c.connect(url); }
// The array is checked before Send runs, so a null array before the first connect gives
// ArgumentNullException and not NullReferenceException.
void sendBinary(Client2& c, std::optional<std::vector<std::uint8_t>> bytes) { c.Send(bytesOf(std::move(bytes))); }
void sendText(Client2& c, const std::string& text) { c.Send(text); }
// Before the first connect the pointer is empty, and the script gets null instead of an object
// wrapped around nothing.
MonoObject* socketOf(Client2& c) { return scripting::nativeValueOrNull(c.socket); }
// Only exchanges the pointer: unlike connect, this function neither closes the socket held before
// nor opens the new one. The earlier socket merely loses this one reference to it.
void setSocket(Client2& c, std::shared_ptr<engine::ProxyWebSocket> s) { c.socket = std::move(s); }

// Makes the getter and setter pair of one callback field. The setter takes its parameter type from
// the field through decltype, so callbacks with different signatures share one macro and follow
// the class when a signature changes. The argument is taken by value and moved in, which spares a
// second copy of the callback.
#define CLIENT2_FIELD(Field)                                             \
  auto get_##Field(Client2& c) { return scripting::readField(c.Field); } \
  void set_##Field(Client2& c, decltype(Client2::Field) v) { c.Field = std::move(v); }
// Expands to get_OnOnOpen and set_OnOnOpen, the names the property entries in the table below
// refer to. A further callback needs the field in WebSocketClient2, a line in this list and a
// property entry; clear has to reset it as well, since its text promises that all callbacks become
// null.
CLIENT2_FIELD(OnOnOpen)
CLIENT2_FIELD(OnOnMessage)
CLIENT2_FIELD(OnOnBinary)
CLIENT2_FIELD(OnOnClose)
CLIENT2_FIELD(OnOnError)
CLIENT2_FIELD(OnNewOnError)
#undef CLIENT2_FIELD

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // Bound as a static class because there is no object behind it: scripts share the one
  // connection. Calls whose parameters need no null check or move, such as SendMsgText and Clear,
  // are bound straight to the native functions, and the others go through the small functions
  // above.
  table.bindStaticClass("", "WebSocketClient")
      .doc(
          "The game's one process-wide WebSocket connection (plain client, server certificates verified). Every "
          "operation runs as a task whose steps and callbacks run on the main thread; failures are only written "
          "to the engine error log, and nothing reaches the game as an exception. Before the first Connect, and "
          "after Clear, every operation but Connect does nothing.")
      .staticMethod<&connectClient>(
          "Connect",
          MemberOptions{"uri", "callback"}.doc(
              "Connects to the ws:// or wss:// address, first closing an earlier connection (status 1000) without "
              "waiting for it. The callback, when given, gets true once the socket is open and false when the "
              "connection failed (a bad address, a refused connection, a failed TLS handshake; the error is "
              "logged)."))
      .staticMethod<&closeClient>(
          "Close", MemberOptions{"s", "des", "callback"}.doc(
                       "Closes the connection with the close status s (1000 for a normal closure) and the "
                       "description des, waits for the closing handshake, stops the receive loop and calls the "
                       "callback, when given, in every case."))
      .staticMethod<&receive>(
          "ReceviceMsg",
          MemberOptions{"callback"}.doc(
              "Starts the receive loop, or only gives a running loop this new callback. Every received piece comes "
              "as a whole 1024-byte buffer: its first bytes are the message and the rest are zero; a longer message "
              "comes as several buffers, and the server's close as a buffer of zeros. The loop ends at the first "
              "error (the connection closed, the callback threw), which is logged."))
      .staticMethod<&sendBytes>(
          "SendMsgBytes", MemberOptions{"bytes"}.doc(
                              "Sends the bytes as one binary message. When the socket is not open, logs "
                              "\"WebSocketClient.SendMsg State:\" and the state's name, and sends nothing. A null "
                              "array throws ArgumentNullException."))
      .staticMethod<&WebSocketClient::SendMsgText>(
          "SendMsgText",
          MemberOptions{"text"}.doc("Sends the text as one UTF-8 text message. When the socket is not open, logs "
                                    "\"WebSocketClient.SendMsg State:\" and the state's name, and sends nothing."))
      .staticMethod<&WebSocketClient::Clear>(
          "Clear", doc("Starts Close(1000, \"\", null) and forgets the connection at once: afterwards State is 0 and "
                       "only Connect does anything (with a new connection)."))
      .staticProperty<&WebSocketClient::State>(
          "State", doc("The socket's state: 0 none, 1 connecting, 2 open, 3 close sent, 4 close received, 5 closed, "
                       "6 aborted; 0 before the first Connect and after Clear."))
      .staticProperty<&WebSocketClient::IsRecevice>(
          "IsRecevice", doc("Whether the receive loop is running; false before the first Connect and after Clear."));

  // Only IsOpen is offered here, so a script that gets hold of the socket can look at its state
  // through this class but connects, sends and closes through WebSocketClient2.
  table.bindClass<engine::ProxyWebSocket>("Engine", "WebSocketWithProxy")
      .doc("The WebSocket client with proxy support that a WebSocketClient2 holds as its socket.")
      .property<&engine::ProxyWebSocket::IsOpen>("IsOpen", doc("Whether the connection is open."));

  // Unlike the static class above, each script object has a client of its own. Attach is the
  // internal step that creates that client and ties it to the script object; the other members
  // take the client as their first argument, so Attach has to come before them.
  table.bindClass<Client2>("", "WebSocketClient2")
      .doc(
          "A WebSocket connection object; a game may make several. Its socket's open, message, binary, close and "
          "error events reach the callback properties on the main thread. Each connect replaces the socket, and "
          "the replaced one no longer reports. The game's end closes every connection the game made.")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<&socketOf, &setSocket>(
          "socket", MemberOptions().withResultType(kSocket).doc("The current socket; null before the first connect."))
      .property<&get_OnOnOpen, &set_OnOnOpen>("OnOnOpen", doc("Called when the connection has opened."))
      .property<&get_OnOnMessage, &set_OnOnMessage>("OnOnMessage", doc("Called with each text message received."))
      .property<&get_OnOnBinary, &set_OnOnBinary>("OnOnBinary",
                                                  doc("Called with the bytes of each binary message received."))
      .property<&get_OnOnClose, &set_OnOnClose>(
          "OnOnClose", doc("Called when the connection has closed, with the close status code and the reason text."))
      .property<&get_OnOnError, &set_OnOnError>(
          "OnOnError", doc("Called on an error with its message, or with the text \"null\" when it has none; "
                           "OnNewOnError follows."))
      .property<&get_OnNewOnError, &set_OnNewOnError>(
          "OnNewOnError", doc("Called on an error after OnOnError, with the socket error code for a socket-level "
                              "error (0 for any other) and the message (the text \"null\" when there is none)."))
      .method<&connect3>("connect",
                         MemberOptions{"url", "origin", "protocol"}.doc(
                             "Closes the current socket, if any, and opens a new one to url with the origin and "
                             "sub-protocol texts (empty for none), through the process-wide proxy when one is set; "
                             "server certificates are verified for the host. The outcome arrives through OnOnOpen, "
                             "OnOnError and OnOnClose."))
      .method<&connect1>("connect", MemberOptions{"url"}.doc("connect(url, \"\", \"\"): no origin, no sub-protocol."))
      .method<&Client2::close>("close", doc("Closes the current socket; does nothing before the first connect."))
      .method<&Client2::clear>("clear", doc("Sets all six callbacks to null, then closes the current socket."))
      .method<&sendBinary>(
          "Send", MemberOptions{"bytes"}.doc("Sends the bytes as one binary message. Before the first connect it "
                                             "throws NullReferenceException; a null array ArgumentNullException."))
      .method<&sendText>("Send", MemberOptions{"text"}.doc("Sends the text as one text message. Before the first "
                                                           "connect it throws NullReferenceException."))
      .property<&Client2::IsOpen>("IsOpen",
                                  doc("Whether the current socket is open. Before the first connect it throws "
                                      "NullReferenceException."));
}
