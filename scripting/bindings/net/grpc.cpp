// GrpcClient (the RPC header values, the server address and the worker hand-off),
// GrpcClientJava (RPC requests through the host) and GrpcClientThread (the worker thread) on
// the script side. Beside the members the generated bindings name, the facade declares the
// public members that scripts reach through reflection.
#include <memory>
#include <string>
#include <vector>

#include "module/net/grpc_client.h"
#include "module/net/grpc_client_java.h"
#include "module/net/grpc_client_thread.h"
#include "scripting/adaptors/adapted_values.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using scripting::MemberOptions;

const char* const kMessageWork = "global::kyFramework.ky_delegate_IMessage";

std::vector<std::string> headKeys() { return GrpcClient::grpcHeadJava().Keys(); }
std::vector<std::string> headValues() { return GrpcClient::grpcHeadJava().Values(); }

void startWorker() { GrpcClientThread::instance(); }
void doOnce(std::function<void()> action) { GrpcClientThread::instance()->doOnce(std::move(action)); }
void doThread(const kyFramework::Key& key, std::function<void()> action) {
  GrpcClientThread::instance()->doThread(key, std::move(action));
}
void removeThread(const kyFramework::Key& key) { GrpcClientThread::instance()->removeThread(key); }

void grpcToNative(const std::string& method, const std::string& msg, std::function<void(const std::string&)> callback) {
  GrpcClientJava::GrpcToNative(method, msg, std::move(callback));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "GrpcClient")
      .staticMethod<&GrpcClient::Init>("Init")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::IP)>("IP")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::Port)>("Port")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::def_IP)>("def_IP")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::def_Port)>("def_Port")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::pay_host)>("pay_host")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_os)>("head_os")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_did)>("head_did")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_lang)>("head_lang")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_uid)>("head_uid")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_token)>("head_token")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_region)>("head_region")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_tz)>("head_tz")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_appsflyerid)>("head_appsflyerid")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_version)>("head_version")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_pkg)>("head_pkg")
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_idfa)>("head_idfa")
      .staticProperty<&GrpcClient::URL>("URL")
      .staticMethod<&headKeys>("HeadKeys", scripting::internalMember())
      .staticMethod<&headValues>("HeadValues", scripting::internalMember())
      .staticMethod<&GrpcClient::Add>("Add", MemberOptions{"_action", "_result"}.withType(0, kMessageWork));

  table.bindStaticClass("", "GrpcClientJava")
      .staticMethod<&GrpcClientJava::Init>("Init")
      .staticMethod<&grpcToNative>("GrpcToNative", {"method", "msg", "callback"});

  table.bindManagedClass("", "GrpcClientThread")
      .staticMethod<&startWorker>("StartWorker", scripting::internalMember())
      .staticMethod<&doOnce>("DoOnce", MemberOptions{"action"}.asInternal())
      .staticMethod<&doThread>("DoThread", MemberOptions{"key", "action"}.asInternal())
      .staticMethod<&removeThread>("RemoveThread", MemberOptions{"key"}.asInternal());
}
