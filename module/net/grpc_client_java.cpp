#include "module/net/grpc_client_java.h"

#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "module/framework/ky_native.h"
#include "module/framework/loger.h"
#include "module/net/ended_game.h"
#include "module/net/grpc_client.h"

GrpcClientJava::CallbackTable& GrpcClientJava::grpc_callbacks() {
  static CallbackTable table;
  return table;
}

void GrpcClientJava::Init() { kyFramework::kyNative::AddListener("grpc", &GrpcClientJava::onReply); }

void GrpcClientJava::GrpcToNative(const std::string& method, const std::string& msg, Callback callback) {
  kyFramework::StringMap map = GrpcClient::grpcHeadJava();
  std::string url = GrpcClient::URL();
  std::size_t first = url.find(':');
  if (first == std::string::npos) throw engine::FormatException("the server address \"" + url + "\" has no port");
  std::size_t second = url.find(':', first + 1);
  map.Set("ip", url.substr(0, first));
  map.Set("port", url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
  map.Set("msg", msg);

  std::deque<Callback>* waiting = grpc_callbacks().find(method);
  if (!waiting) {
    grpc_callbacks().Set(method, {});
    waiting = grpc_callbacks().find(method);
  }
  waiting->push_back(std::move(callback));
  kyFramework::kyNative::SendToNative("grpc", method, &map);
}

void GrpcClientJava::onReply(const kyFramework::Json& message) {
  std::string method = message.at("method").get<std::string>();
  std::deque<Callback>* waiting = grpc_callbacks().find(method);
  if (!waiting) {
    Loger::Error("No Grpc Listener :" + method);
    return;
  }
  if (waiting->empty()) return;
  Callback callback = std::move(waiting->front());
  waiting->pop_front();
  if (!callback) return;
  if (message.contains("error")) {
    Loger::Error(method + ":" + message["error"].get<std::string>());
    kyFramework::unlessGameEnded([&] { callback("null"); });
    return;
  }
  std::string reply = message.contains("msg") ? message["msg"].get<std::string>() : std::string("null");
  kyFramework::unlessGameEnded([&] { callback(reply); });
}

std::size_t GrpcClientJava::waiting(const std::string& method) {
  const std::deque<Callback>* list = grpc_callbacks().find(method);
  return list ? list->size() : 0;
}

void GrpcClientJava::forget(const std::function<bool(const Callback&)>& owned) {
  for (auto& entry : grpc_callbacks())
    for (auto& callback : entry.second)
      if (callback && owned(callback)) callback = nullptr;
}
