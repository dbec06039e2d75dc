#pragma once
// The definitions of SchedulerCore, included only where a scheduler class is instantiated.

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/framework/failure_report.h"
#include "module/framework/null_key.h"
#include "module/framework/scheduler_core.h"

namespace kyFramework {
namespace scheduler_detail {

// Calls a callback; an empty one fails the way a null delegate does.
template <class F, class... Args>
void invoke(const F& callback, Args&&... args) {
  if (!callback) engine::throwNullReference();
  callback(std::forward<Args>(args)...);
}

// An int counter that wraps around instead of overflowing.
inline int incremented(int value) { return int(unsigned(value) + 1u); }

}  // namespace scheduler_detail

template <class Derived, bool Guarded>
class SchedulerCore<Derived, Guarded>::StepScope {
 public:
  explicit StepScope(SchedulerCore& scheduler) : scheduler_(scheduler) { scheduler_.stepping_ = true; }
  ~StepScope() {
    scheduler_.stepping_ = false;
    // Destroying the closures may run code that reaches the scheduler again.
    auto retired = std::move(scheduler_.retired_);
    scheduler_.retired_.clear();
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  SchedulerCore& scheduler_;
};

// Static operations ---------------------------------------------------------------------

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::doUpdate(const Key& key, std::function<void(float)> action, bool error_remove) {
  if (Derived* self = live()) self->setUpdate(self->event_update, key, std::move(action), error_remove);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::doLateUpdate(const Key& key, std::function<void(float)> action,
                                                   bool error_remove) {
  if (Derived* self = live()) self->setUpdate(self->event_lateUpdate, key, std::move(action), error_remove);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::doInterval(const Key& key, std::function<void(int)> action, float _interval,
                                                 int count) {
  Derived* self = live();
  if (!self) return;
  refuseNullKey(key);
  data_interval entry;
  entry.lastTime = TotalTime;
  entry.interval = _interval;
  entry.totalCount = count;
  entry.curCount = 0;
  entry.event_interval = action;
  self->event_interval.set(key, std::move(entry));
  // Through its own copy: the call may empty the tables.
  scheduler_detail::invoke(action, 0);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::doLater(const Key& key, std::function<void()> action, float _later) {
  Derived* self = live();
  if (!self) return;
  auto entry = std::make_shared<data_Later>();
  entry->key = key;
  entry->endTime = TotalTime + _later;
  entry->event_later = std::move(action);
  self->event_later.add(std::move(entry));
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::RemoveUpdate(const Key& key) {
  if (Derived* self = live()) removeKeyed(self->event_update, key);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::RemoveLateUpdate(const Key& key) {
  if (Derived* self = live()) removeKeyed(self->event_lateUpdate, key);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::RemoveInterval(const Key& key) {
  if (Derived* self = live()) removeKeyed(self->event_interval, key);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::ClearLater(const Key& key) {
  Derived* self = live();
  if (!self || key.isNull()) return;
  self->event_later.removeIf([&key](const data_Later& entry) { return entry.key.sameObject(key); });
}

template <class Derived, bool Guarded>
std::shared_ptr<ky_tweener> SchedulerCore<Derived, Guarded>::Tweener(const Key& key, std::function<void(float)> update,
                                                                     float _duration, float _delay,
                                                                     std::function<void()> _finish) {
  Derived* self = live();
  if (!self) return nullptr;
  refuseNullKey(key);
  return self->startTweener(key, std::move(update), _duration, _delay, std::move(_finish));
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::RemoveTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener) {
  Derived* self = live();
  if (!self) return;
  refuseNullKey(key);
  if (!tweener) engine::throwNullReference();
  self->removeTweener(key, tweener);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::ClearTweener(const Key& key) {
  Derived* self = live();
  if (!self) return;
  refuseNullKey(key);
  const TweenerList* list = self->event_tweeners.dict_main.find(key);
  if (!list) list = self->event_tweeners.dict_add.find(key);
  if (!list) return;
  // As it stands now: removing takes tweeners out of the pending list.
  for (const auto& tweener : list->elements()) self->removeTweener(key, tweener);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::doApplicationQuit(const Key& key, std::function<void()> action) {
  Derived* self = live();
  if (!self) return;
  refuseNullKey(key);
  self->event_application_quit.Set(key, std::move(action));
}

// Entries ---------------------------------------------------------------------------------

// Marks the key's entry (the main one when both exist), records the main entry for
// removal and drops the pending one.
template <class Derived, bool Guarded>
template <class Table>
void SchedulerCore<Derived, Guarded>::removeKeyed(Table& table, const Key& key) {
  refuseNullKey(key);
  if (auto* entry = table.dict_main.find(key))
    entry->isRemove = true;
  else if (auto* pending = table.dict_add.find(key))
    pending->isRemove = true;
  table.Remove(key);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::setUpdate(UpdateTable& table, const Key& key, std::function<void(float)> action,
                                                bool error_remove) {
  refuseNullKey(key);
  data_update entry;
  entry.error_remove = error_remove;
  entry.event_update = std::move(action);
  table.set(key, std::move(entry));
}

template <class Derived, bool Guarded>
std::shared_ptr<ky_tweener> SchedulerCore<Derived, Guarded>::startTweener(const Key& key,
                                                                          std::function<void(float)> update,
                                                                          float duration, float delay,
                                                                          std::function<void()> finish) {
  std::shared_ptr<ky_tweener> tweener = resetTweener(duration, delay);
  // The update action stays with the tweener, so that its event holds only a pointer to it
  // (the tweener's own) and is stored without an allocation of its own.
  ky_tweener* self = tweener.get();
  tweener->scheduledUpdate_ = std::move(update);
  tweener->event_update = [self] { scheduler_detail::invoke(self->scheduledUpdate_, self->TweenValue()); };
  enlistTweener(key, tweener, std::move(finish));
  return tweener;
}

template <class Derived, bool Guarded>
std::shared_ptr<ky_tweener> SchedulerCore<Derived, Guarded>::resetTweener(float duration, float delay) {
  std::shared_ptr<ky_tweener> tweener;
  if (!tweener_pool.empty()) {
    tweener = std::move(tweener_pool.front());
    tweener_pool.pop_front();
  }
  if (tweener)
    tweener->pool_ = nullptr;
  else
    tweener = makeTweener();

  tweener->SetCuve(nullptr);
  tweener->setPrefetchHint(nullptr);
  tweener->duration = duration;
  tweener->delay = delay;
  tweener->PlayForwards();  // play time 0, not finished, forward, playing, one-shot
  return tweener;
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::enlistTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener,
                                                    std::function<void()> finish) {
  tweener->event_finish = [key, weak = std::weak_ptr<ky_tweener>(tweener), finish = std::move(finish)] {
    if (auto done = weak.lock()) RemoveTweener(key, done);
    if (finish) finish();
  };

  if (auto* list = event_tweeners.dict_main.find(key)) {
    list->push_back(tweener);
    ++tweenersJoined_;
  } else if (auto* pending = event_tweeners.dict_add.find(key))
    pending->push_back(tweener);
  else
    event_tweeners.set(key, TweenerList(tweener));
  tweener->isRemove = false;
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::removeTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener) {
  tweener->Clear();
  if (tweener->isRemove) return;
  tweener->isRemove = true;
  if (auto* pending = event_tweeners.dict_add.find(key)) pending->erase(tweener.get());
  if (auto* removed = event_tweeners.dict_remove.find(key))
    removed->push_back(tweener);
  else
    event_tweeners.dict_remove.Set(key, TweenerList(tweener));
}

// The pool holds a tweener at most once. Membership is a mark on the tweener rather than a
// search of the queue, so that pooling many tweeners at once stays linear.
template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::poolTweener(const std::shared_ptr<ky_tweener>& tweener) {
  if (tweener->pool_ == &tweener_pool) return;
  tweener->pool_ = &tweener_pool;
  tweener->scheduledUpdate_ = nullptr;  // nothing of the ended tween is kept alive
  tweener_pool.push_back(tweener);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::emptyPool() {
  for (auto& tweener : tweener_pool)
    if (tweener && tweener->pool_ == &tweener_pool) tweener->pool_ = nullptr;
  tweener_pool.clear();
}

// Instance ------------------------------------------------------------------------------

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::CleanUp() {
  ++generation_;
  if (stepping_) {
    auto retired = std::make_unique<Retired>();
    std::swap(retired->event_later, event_later);
    std::swap(retired->event_interval, event_interval);
    std::swap(retired->event_update, event_update);
    std::swap(retired->event_tweeners, event_tweeners);
    std::swap(retired->event_lateUpdate, event_lateUpdate);
    retired_.push_back(std::move(retired));
  } else {
    event_tweeners.Clear();
    event_interval.Clear();
    event_update.Clear();
    event_lateUpdate.Clear();
    event_later.clear();
  }
  emptyPool();
  event_application_quit.Clear();
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::Awake() {
  Derived* previous = ins.tryGet();
  if (previous && previous != this) engine::Object::Destroy(previous->gameObject());
  engine::GameObject::DontDestroyOnLoad(gameObject());
  ins = static_cast<Derived*>(this);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::Start() {
  failureReport().info(Derived::kStartTag, Derived::kStartText);
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::Update() {
  frameStep(engine::Time::deltaTime());
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::OnDestroy() {
  CleanUp();
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::OnApplicationQuit() {
  const auto actions = event_application_quit;  // an action may change the table
  for (const auto& entry : actions) {
    if (!entry.second) continue;
    if constexpr (Guarded) {
      try {
        entry.second();
      } catch (...) {
        // Quit actions are best effort: the next one runs, nothing is reported.
      }
    } else {
      entry.second();
    }
  }
}

template <class Derived, bool Guarded>
SchedulerCore<Derived, Guarded>::~SchedulerCore() {
  emptyPool();
}

// Frame step ----------------------------------------------------------------------------

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::frameStep(float engineDeltaTime) {
  if (stepping_) return;  // a frame step from inside one would merge under the passes
  StepScope scope(*this);
  const std::uint64_t generation = generation_;
  const float dt = engineDeltaTime * TimeScale;
  TotalTime += dt;

  if (!tweenerPass(dt, generation)) return;
  mergeTweeners();
  if (!updatePass(event_update, dt, ".logic_update", generation)) return;
  event_update.Merge();
  if (!updatePass(event_lateUpdate, dt, ".logic_lateupdate", generation)) return;
  event_lateUpdate.Merge();
  if (!intervalPass(generation)) return;
  event_interval.Merge();
  delayedPass(generation);
}

// The length of a list is read at every step: a tweener appended to a list that is being
// walked is advanced in the same pass. A finish action that throws leaves the frame step.
//
// The walk is bound by memory: each tweener is an object of its own. It goes down a plain
// array of each entry's first tweener, touching a list only when it holds more, and
// fetches the tweeners a few entries ahead into the cache while the current one advances,
// and then what their update events read first.
template <class Derived, bool Guarded>
bool SchedulerCore<Derived, Guarded>::tweenerPass(float dt, std::uint64_t generation) {
  constexpr std::size_t kPrefetchDistance = 16;
  constexpr std::size_t kHintDistance = 8;  // the tweener asked for 8 entries ago is in
  refreshTweenerWalk();
  const std::uint64_t joinedBefore = tweenersJoined_;
  // Only the pass's start rebuilds the walk.
  const TweenerWalkEntry* const walk = tweenerWalk_.data();
  const std::size_t count = tweenerWalk_.size();
  for (std::size_t k = 0; k < count; ++k) {
    // The last few entries go without: their clocks were asked for with the ones before.
    if (k + kPrefetchDistance < count) {
      if (const ky_tweener* ahead = walk[k + kPrefetchDistance].first) prefetchTweener(ahead);
      if (const ky_tweener* near = walk[k + kHintDistance].first)
        if (const void* hint = near->prefetchHint()) __builtin_prefetch(hint);
    }
    const TweenerWalkEntry& entry = walk[k];
    if (entry.first) {
      if (!entry.first->isRemove) entry.first->tweenUpdate(dt);
      if (generation_ != generation) return false;
    }
    if (!entry.more && tweenersJoined_ == joinedBefore) continue;
    const TweenerList& list = *entry.list;  // may grow while it is walked
    for (std::size_t i = 1; i < list.size(); ++i) {
      ky_tweener& tweener = *list[i];  // stays put when the list grows
      if (!tweener.isRemove) tweener.tweenUpdate(dt);
      if (generation_ != generation) return false;
    }
  }
  return true;
}

template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::refreshTweenerWalk() {
  const auto& main = event_tweeners.dict_main;
  // A tweener that joined a merged list since the walk was built may have given a list
  // its second tweener.
  if (main.version() == tweenerWalkVersion_ && tweenersJoined_ == tweenerWalkJoined_) return;
  tweenerWalk_.clear();
  tweenerWalk_.reserve(main.size());
  for (const auto& [key, list] : main)
    tweenerWalk_.push_back({list.empty() ? nullptr : list[0].get(), &list, list.size() > 1});
  tweenerWalkVersion_ = main.version();
  tweenerWalkJoined_ = tweenersJoined_;
}

// The two combining steps of the tweener table, applied in place. Removals first: a key's
// removed tweeners are pooled and taken out of its merged list, and a list left empty leaves
// the table; removals for a key without a merged list have no further effect (those
// tweeners are not pooled). Additions second: a pending list becomes the key's list, or is
// appended to the merged one.
template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::mergeTweeners() {
  auto& main = event_tweeners.dict_main;
  // Lists change in place here (a first tweener removed, tweeners appended): the walk is
  // built again.
  if (!event_tweeners.dict_remove.empty() || !event_tweeners.dict_add.empty()) tweenerWalkVersion_ = ~std::uint64_t(0);
  if (!event_tweeners.dict_remove.empty()) {
    for (const auto& [key, removed] : event_tweeners.dict_remove) {
      TweenerList* current = main.find(key);
      if (!current) continue;
      for (std::size_t i = 0; i < removed.size(); ++i) {
        poolTweener(removed[i]);
        current->erase(removed[i].get());
      }
      if (current->empty()) main.Remove(key);
    }
    event_tweeners.dict_remove.Clear();
  }
  if (!event_tweeners.dict_add.empty()) {
    for (auto& [key, added] : event_tweeners.dict_add) {
      if (TweenerList* current = main.find(key))
        current->append(added);
      else
        main.Set(key, std::move(added));
    }
    event_tweeners.dict_add.Clear();
  }
}

template <class Derived, bool Guarded>
bool SchedulerCore<Derived, Guarded>::updatePass(UpdateTable& table, float dt, const char* passTag,
                                                 std::uint64_t generation) {
  for (auto& [key, entry] : table.dict_main) {
    if (entry.isRemove) continue;
    if constexpr (Guarded) {
      try {
        scheduler_detail::invoke(entry.event_update, dt);
      } catch (...) {
        reportCurrentException(key.text() + passTag);
        if (generation_ == generation && entry.error_remove) removeKeyed(table, key);
      }
    } else {
      scheduler_detail::invoke(entry.event_update, dt);
    }
    if (generation_ != generation) return false;
  }
  return true;
}

// At most one tick per entry and frame: after a long frame the ticks catch up one a frame.
template <class Derived, bool Guarded>
bool SchedulerCore<Derived, Guarded>::intervalPass(std::uint64_t generation) {
  for (auto& [key, entry] : event_interval.dict_main) {
    const float due = entry.lastTime + entry.interval;
    if (!(TotalTime >= due)) continue;
    entry.lastTime = due;
    entry.curCount = scheduler_detail::incremented(entry.curCount);
    if (entry.totalCount > 0 && entry.curCount >= entry.totalCount) {
      removeKeyed(event_interval, key);
      continue;
    }
    if (entry.isRemove) continue;
    if constexpr (Guarded) {
      try {
        scheduler_detail::invoke(entry.event_interval, entry.curCount);
      } catch (...) {
        reportCurrentException(key.text() + "logic_interval");
      }
    } else {
      scheduler_detail::invoke(entry.event_interval, entry.curCount);
    }
    if (generation_ != generation) return false;
  }
  return true;
}

// Runs the calls of the last merge that are due, in due order; the merge then lets in the
// calls registered since.
template <class Derived, bool Guarded>
void SchedulerCore<Derived, Guarded>::delayedPass(std::uint64_t generation) {
  event_later.runDue(TotalTime, [&](data_Later& entry) {
    if constexpr (Guarded) {
      try {
        scheduler_detail::invoke(entry.event_later);
      } catch (...) {
        reportCurrentException(entry.key.text() + ".logic_later");
      }
    } else {
      scheduler_detail::invoke(entry.event_later);
    }
    return generation_ == generation;
  });
}

}  // namespace kyFramework
