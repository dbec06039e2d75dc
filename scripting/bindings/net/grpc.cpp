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
  using scripting::doc;
  table.bindStaticClass("", "GrpcClient")
      .doc(
          "Remote procedure calls carried by the host app: the server address and the request header values "
          "that every request sends, the device's region and time zone asked of the host, and the hand-off of "
          "message-producing work to the module's worker thread. Nothing starts until the game calls Init.")
      .staticMethod<&GrpcClient::Init>(
          "Init",
          doc("Fills head_os, head_did and head_lang from the device, asks the host for the region and time "
              "zone (channel \"sysInfo\"; the answer sets head_region and head_tz in a later frame), starts the "
              "worker thread and registers the worker pass and the per-frame pass that hands finished Add "
              "work to its callbacks. Calling it again repeats all of this; a game's end stops the per-frame "
              "pass, so every game calls it again."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::IP)>(
          "IP", doc("The server host chosen by the game; while empty, URL uses the default gateway def_IP:def_Port."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::Port)>(
          "Port", doc("The server port chosen by the game; used with IP once IP is not empty."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::def_IP)>(
          "def_IP", doc("The default RPC gateway host, used while IP is empty (a setting of the module)."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::def_Port)>(
          "def_Port", doc("The default RPC gateway port, 443 unless changed."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::pay_host)>(
          "pay_host",
          doc("A payment host kept here for the game's own use; the module never reads it. Empty at first."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_os)>(
          "head_os", doc("The header \"os\": the device's name, set by Init. Empty before."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_did)>(
          "head_did", doc("The header \"did\": the device's unique identifier, set by Init. Empty before."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_lang)>(
          "head_lang", doc("The header \"lang\": the system language's name, set by Init. Empty before."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_uid)>(
          "head_uid", doc("The header \"Uid\": the user's id, sent as decimal text (0 until the game sets it)."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_token)>(
          "head_token", doc("The header \"x-auth-token\": the user's access token, set by the game. Empty at first."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_region)>(
          "head_region", doc("The header \"region\": the device's region, set from the host's \"sysInfo\" answer "
                             "(field \"local\"). Empty until the host answers."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_tz)>(
          "head_tz", doc("The header \"tz\": the device's time zone, set from the host's \"sysInfo\" answer (field "
                         "\"timeZone\"). \"8\" until the host answers."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_appsflyerid)>(
          "head_appsflyerid", doc("The header \"appsflyer-id\", set by the game. Empty at first."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_version)>(
          "head_version", doc("The header \"version\": the app's version text, set by the game. Empty at first."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_pkg)>(
          "head_pkg", doc("The header \"pkg\": the host app's package name."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GrpcClient::head_idfa)>(
          "head_idfa", doc("The header \"idfa\": the advertising identifier, set by the game. Empty at first."))
      .staticProperty<&GrpcClient::URL>(
          "URL", doc("The server address as host:port: IP:Port when IP is set; otherwise, in test mode with the "
                     "stored preference \"SelectIP\", that text as stored, else def_IP:def_Port."))
      .staticMethod<&headKeys>("HeadKeys", scripting::internalMember())
      .staticMethod<&headValues>("HeadValues", scripting::internalMember())
      .staticMethod<&GrpcClient::Add>(
          "Add", MemberOptions{"_action", "_result"}
                     .withType(0, kMessageWork)
                     .doc("Queues work for the worker thread: _action runs there (one queued request per pass, "
                          "every 100 ms, after Init), and _result is called with the message it returned on the "
                          "main thread, in a later frame. A failure of _action is logged and its result is not "
                          "delivered."));

  table.bindStaticClass("", "GrpcClientJava")
      .doc(
          "Sends RPC requests through the host app (channel \"grpc\") and pairs each reply with the oldest "
          "waiting callback of the same method.")
      .staticMethod<&GrpcClientJava::Init>(
          "Init", doc("Listens for the host's replies on the channel \"grpc\", replacing an earlier listener. Every "
                      "game calls it: a game's end removes the listener."))
      .staticMethod<&grpcToNative>(
          "GrpcToNative",
          MemberOptions{"method", "msg", "callback"}.doc(
              "Sends the RPC method with the request text msg, the header fields, and the \"ip\" and \"port\" of URL "
              "to the host in a later frame, and queues the callback under the method. The callback gets the reply "
              "text on the main thread, or the text \"null\" when the host reported an error or sent no reply text; "
              "replies of one method reach their callbacks oldest first (replies arrive only after "
              "GrpcClientJava.Init). "
              "A URL without a port throws FormatException and queues nothing."));

  table.bindManagedClass("", "GrpcClientThread")
      .doc(
          "The module's worker thread, for blocking work off the main thread: every 100 ms it runs the keyed "
          "repeating actions, then the one-shot actions queued since its last pass. It starts on the first use of "
          "instance and runs for the life of the process; a failing action is written to the engine error log "
          "and the others go on.")
      .staticMethod<&startWorker>("StartWorker", scripting::internalMember())
      .staticMethod<&doOnce>("DoOnce", MemberOptions{"action"}.asInternal())
      .staticMethod<&doThread>("DoThread", MemberOptions{"key", "action"}.asInternal())
      .staticMethod<&removeThread>("RemoveThread", MemberOptions{"key"}.asInternal());
}
