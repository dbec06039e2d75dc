#include "module/net/grpc_client_thread.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/core/exception.h"
#include "module/framework/failure_report.h"
#include "module/framework/loger.h"
#include "module/net/grpc_lock.h"

namespace {

std::mutex& clockLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
// Never destroyed, like the worker that reads it.
std::shared_ptr<kyFramework::WorkerClock>& installedClock() {
  static auto* clock = new std::shared_ptr<kyFramework::WorkerClock>;
  return *clock;
}
std::shared_ptr<kyFramework::WorkerClock> currentClock() {
  std::lock_guard<std::mutex> hold(clockLock());
  if (!installedClock()) installedClock() = std::make_shared<kyFramework::RealWorkerClock>();
  return installedClock();
}

}  // namespace

GrpcClientThread* GrpcClientThread::instance() {
  // The worker never ends, so the singleton is never destroyed: a thread still running
  // during static destruction must find it whole.
  static GrpcClientThread* const single = [] {
    auto* made = new GrpcClientThread();
    made->thread = std::thread([made] { made->ThreadClient(); });
    made->thread.detach();
    return made;
  }();
  return single;
}

void GrpcClientThread::setClock(std::shared_ptr<kyFramework::WorkerClock> clock) {
  std::lock_guard<std::mutex> hold(clockLock());
  installedClock() = std::move(clock);
}

void GrpcClientThread::doOnce(Action action) {
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  thread_once.push_back(std::move(action));
}

void GrpcClientThread::doThread(const kyFramework::Key& key, Action action) {
  if (key.isNull()) throw engine::ArgumentNullException("key");
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  thread_update.Set(key, std::move(action));
}

void GrpcClientThread::removeThread(const kyFramework::Key& key) {
  if (key.isNull()) throw engine::ArgumentNullException("key");
  std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
  thread_update.Remove(key);
}

void GrpcClientThread::forget(const std::function<bool(const Action&)>& owned) {
  // What is dropped is destroyed after the lock is let go: a script action's release may
  // itself need the runtime.
  std::vector<Action> dropped;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    std::vector<kyFramework::Key> keys;
    for (auto& [key, action] : thread_update)
      if (owned(action)) keys.push_back(key);
    for (const auto& key : keys) {
      Action removed;
      thread_update.Remove(key, removed);
      dropped.push_back(std::move(removed));
    }
    std::vector<Action> kept;
    for (auto& action : thread_once) (owned(action) ? dropped : kept).push_back(std::move(action));
    thread_once = std::move(kept);
  }
}

void GrpcClientThread::guarded(const Action& action) {
  try {
    if (!action) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    action();
  } catch (const engine::ScriptEndedException&) {
    // Work of a game that has ended: no one is left to hear of it.
  } catch (...) {
    Loger::Error(kyFramework::currentExceptionMessage());
    Loger::Error(kyFramework::currentExceptionStack());
  }
}

void GrpcClientThread::pass() {
  std::vector<Action> repeating;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    repeating.reserve(thread_update.size());
    for (auto& entry : thread_update) repeating.push_back(entry.second);
  }
  for (const auto& action : repeating) guarded(action);

  std::vector<Action> once;
  {
    std::lock_guard<std::mutex> hold(kyFramework::grpcLock());
    once.swap(thread_once);
  }
  for (const auto& action : once) guarded(action);
}

void GrpcClientThread::ThreadClient() {
  while (true) {
    pass();
    currentClock()->sleep(kPause);
  }
}
