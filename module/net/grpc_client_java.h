#pragma once
// GrpcClientJava: RPC requests through the host app. A request goes to the host on the
// channel "grpc" as a string map (the header fields of GrpcClient, the server address and the
// message text); the host answers on the same channel with "method" and either "msg" or
// "error". Replies are paired with the waiting callbacks by method name only, oldest first.
// Everything here runs on the main thread.

#include <deque>
#include <functional>
#include <string>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/host_message.h"

class GrpcClientJava {
 public:
  using Callback = std::function<void(const std::string&)>;

  // Registers the reply listener of the channel "grpc", replacing an earlier one.
  static void Init();
  // Sends one request and queues its callback. A server address without a port is refused
  // (FormatException) before anything is queued, so the pairing by order stays right.
  static void GrpcToNative(const std::string& method, const std::string& msg, Callback callback);

  // The host's reply, as the bridge hands it to the listener.
  static void onReply(const kyFramework::Json& message);
  // Callbacks still waiting for a method's replies.
  static std::size_t waiting(const std::string& method);
  // Empties the waiting callbacks for which `owned` answers true (those of a game whose domain
  // ends). Each keeps its place, so that the reply meant for it is still taken by it, and
  // silently: the next game's callbacks get their own replies.
  static void forget(const std::function<bool(const Callback&)>& owned);

 private:
  using CallbackTable = engine::OrderedDictionary<std::string, std::deque<Callback>>;
  static CallbackTable& grpc_callbacks();
};
