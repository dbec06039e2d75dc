/*
 * Gives each networking client a test that picks out one script domain's callbacks and messages,
 * and has the WebSocket client close that domain's connections.
 */
#include "scripting/manager/net_script_work.h"

#include <memory>
#include <string>

#include "module/net/grpc_client.h"
#include "module/net/grpc_client_java.h"
#include "module/net/grpc_client_thread.h"
#include "module/net/web_socket_client2.h"
#include "scripting/adaptors/adapt_imessage.h"
#include "scripting/adaptors/adapted_values.h"
#include "scripting/binding/script_function.h"

namespace Manager {
namespace {

template <class Sig>
bool ofDomain(const std::function<Sig>& function, const scripting::Domain& domain) {
  // target() is null for an empty function or one wrapping anything but a ScriptCallable of this
  // signature, so native callbacks never match.
  auto* callable = function.template target<scripting::ScriptCallable<Sig>>();
  return callable && callable->belongsTo(domain);
}

}  // namespace

void forgetNetworkWorkOf(const scripting::Domain& domain) {
  GrpcClientThread::instance()->forget(
      [&](const GrpcClientThread::Action& action) { return ofDomain(action, domain); });
  // One match is enough: a request with native callbacks still goes if its message is a script
  // object of this domain.
  GrpcClient::forget([&](const grpc_req& req) {
    auto* message = dynamic_cast<const Adapt_IMessage::Adaptor*>(req.message.get());
    return ofDomain(req.action, domain) || ofDomain(req.result, domain) ||
           (message && &message->scriptDomain() == &domain);
  });
  GrpcClientJava::forget([&](const GrpcClientJava::Callback& callback) { return ofDomain(callback, domain); });
  WebSocketClient2::CloseOwnedBy(&domain);
}

}  // namespace Manager
