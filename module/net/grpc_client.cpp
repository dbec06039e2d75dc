#include "module/net/grpc_client.h"

#include <mutex>
#include <utility>

#include "engine/core/exception.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/net/ended_game.h"
#include "module/net/grpc_client_thread.h"
#include "module/net/grpc_lock.h"
#include "module/net/native_identity_key.h"
#include "module/shell/game_manager.h"

GrpcClient& GrpcClient::ins() {
  // Lives for the process: the worker's pass refers to it.
  static auto* single = new GrpcClient();
  return *single;
}

const kyFramework::Key& GrpcClient::key() {
  static const kyFramework::Key* const k =
      new kyFramework::Key(kyFramework::NativeIdentityKey::make(&ins(), "GrpcClient"));
  return *k;
}

void GrpcClient::Init() {
  engine::DeviceInfo device = engine::Device::info();
  head_os = device.deviceName;
  head_did = device.deviceUniqueIdentifier;
  head_lang = std::string(engine::systemLanguageName(device.systemLanguage));

  kyFramework::kyNative::AddListener("sysInfo", [](const kyFramework::Json& message) {
    head_region = message.at("local").get<std::string>();
    head_tz = message.at("timeZone").get<std::string>();
    Loger::Debug("head_region:" + head_region);
    Loger::Debug("head_tz:" + head_tz);
  });
  kyFramework::kyNative::SendToNative("sysInfo", "");

  GrpcClientThread::instance()->doThread(key(), [] { ins().thread_update(); });
  kyFramework::ky_update::doUpdate(
      key(), [](float dt) { ins().check_finish(dt); }, /*error_remove=*/false);
}

std::string GrpcClient::URL() {
  if (IP.empty()) {
    if (Manager::GameManager::TEST && engine::PlayerPrefs::HasKey("SelectIP"))
      return engine::PlayerPrefs::GetString("SelectIP");
    return def_IP + ":" + std::to_string(def_Port);
  }
  return IP + ":" + std::to_string(Port);
}

kyFramework::StringMap GrpcClient::grpcHeadJava() {
  kyFramework::StringMap map;
  map.Set("region", head_region);
  map.Set("os", head_os);
  map.Set("Uid", std::to_string(head_uid));
  map.Set("tz", head_tz);
  map.Set("did", head_did);
  map.Set("lang", head_lang);
  map.Set("x-auth-token", head_token);
  map.Set("appsflyer-id", head_appsflyerid);
  map.Set("version", head_version);
  map.Set("pkg", head_pkg);
  map.Set("idfa", head_idfa);
  return map;
}

void GrpcClient::Add(kyFramework::ky_delegate_IMessage _action,
                     std::function<void(std::shared_ptr<engine::IMessage>)> _result) {
  auto req = std::make_shared<grpc_req>();
  req->action = std::move(_action);
  req->result = std::move(_result);
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  ins().grpc_queue.push_back(std::move(req));
}

void GrpcClient::thread_update() {
  std::shared_ptr<grpc_req> req;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    if (grpc_queue.empty()) return;
    req = std::move(grpc_queue.front());
    grpc_queue.pop_front();
  }
  // A failing action reaches the worker's guard and the request is dropped: its result is
  // never called.
  if (!req->action) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  req->message = req->action();
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  grpc_finish.push_back(std::move(req));
}

void GrpcClient::check_finish(float /*dt*/) {
  std::vector<std::shared_ptr<grpc_req>> finished;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    if (grpc_finish.empty()) return;
    finished.swap(grpc_finish);
  }
  for (std::size_t i = 0; i < finished.size(); ++i) {
    try {
      if (!finished[i]->result)
        throw engine::NullReferenceException("Object reference not set to an instance of an object");
      kyFramework::unlessGameEnded([&] { finished[i]->result(finished[i]->message); });
    } catch (...) {
      // The failure ends this frame's pass (the scheduler reports it); the requests behind
      // the failing one are not lost but go first in the next frame's pass.
      std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
      grpc_finish.insert(grpc_finish.begin(), finished.begin() + std::ptrdiff_t(i) + 1, finished.end());
      throw;
    }
  }
}

void GrpcClient::forget(const std::function<bool(const grpc_req&)>& owned) {
  std::vector<std::shared_ptr<grpc_req>> dropped;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    std::deque<std::shared_ptr<grpc_req>> queue;
    for (auto& req : ins().grpc_queue) {
      if (owned(*req))
        dropped.push_back(std::move(req));
      else
        queue.push_back(std::move(req));
    }
    ins().grpc_queue = std::move(queue);
    std::vector<std::shared_ptr<grpc_req>> finish;
    for (auto& req : ins().grpc_finish) {
      if (owned(*req))
        dropped.push_back(std::move(req));
      else
        finish.push_back(std::move(req));
    }
    ins().grpc_finish = std::move(finish);
  }
}

std::size_t GrpcClient::queuedCount() {
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  return ins().grpc_queue.size();
}

std::size_t GrpcClient::finishedCount() {
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  return ins().grpc_finish.size();
}
