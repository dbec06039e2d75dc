#pragma once
// GrpcClientThread: the module's long-lived worker thread. Every 100 milliseconds it runs
// the keyed repeating actions, then the one-shot actions queued since its last pass. The
// game scripts use it for blocking work and GrpcClient runs its queued requests on it.
//
// The worker starts on the first use of instance() and runs until the process ends; a
// game's tear-down leaves it alone. The tables are shared with the main thread under the
// module's one lock (grpcLock()), which is never held while an action runs, so actions may
// queue and remove actions themselves. Script actions enter their game's domain only for
// the call (the script host attaches the worker to the root domain), so a game unloads
// while the worker lives; when a game's domain ends, its work is forgotten (forget()).

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/key.h"
#include "module/net/worker_clock.h"

class GrpcClientThread {
 public:
  using Action = std::function<void()>;
  static constexpr std::chrono::milliseconds kPause{100};

  // The singleton; the first use creates it and starts the worker before returning.
  static GrpcClientThread* instance();

  // Runs the action once, in the next pass.
  void doOnce(Action action);
  // Sets the repeating action of the key (compared by identity), replacing an earlier one in
  // its place; from the next pass on. A null key is refused (ArgumentNullException).
  void doThread(const kyFramework::Key& key, Action action);
  // Removes the repeating action of the key; an absent key is no error. An action removed
  // while a pass runs may still run once in that pass, never after it.
  void removeThread(const kyFramework::Key& key);
  // The worker's loop; run by the worker thread only. Never returns.
  void ThreadClient();

  // The clock of the worker's pauses: read at every pause, so that a test may install its own
  // at any time. Null restores the real clock.
  static void setClock(std::shared_ptr<kyFramework::WorkerClock> clock);
  // Drops every repeating and queued action for which `owned` answers true (the work of a
  // game whose domain ends). Actions already taken by a running pass still finish.
  void forget(const std::function<bool(const Action&)>& owned);

  // Runs the action; a failure writes its message and then its stack text to the gated
  // engine error log (Loger.Error). Also used for GrpcClient's requests.
  static void guarded(const Action& action);

 private:
  struct SameKey {
    bool operator()(const kyFramework::Key& a, const kyFramework::Key& b) const { return a.sameObject(b); }
  };
  using ActionTable = engine::OrderedDictionary<kyFramework::Key, Action, std::hash<kyFramework::Key>, SameKey>;

  GrpcClientThread() = default;
  void pass();

  ActionTable thread_update;
  std::vector<Action> thread_once;
  std::thread thread;
};
