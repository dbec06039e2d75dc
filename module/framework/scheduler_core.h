#pragma once
// The frame scheduler shared by ky_update and its unguarded twin ky_update_unsafe: keyed
// update, late and interval callbacks, delayed one-shot calls in due order, keyed lists of
// tweeners recycled through a pool, and quit actions. Each class that derives from it has
// its own static state (instance, time scale, total time), its own entry records and its
// own tables. Guarded selects whether the frame step catches and reports what a callback
// throws.
//
// One frame step, in this order: the tweener pass and merge, the update pass and merge,
// the late pass and merge, the interval pass and merge, the delayed pass ending with its
// merge. A pass walks only what stood in the main part of its table when it began; what a
// callback registers or removes waits in the pending parts for the merge.
//
// Static operations act on the live instance and do nothing without one. Keyed tables
// refuse a null key with ArgumentNullException; delayed calls accept one.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "module/framework/delayed_calls.h"
#include "module/framework/dictionary_buffer.h"
#include "module/framework/key.h"
#include "module/framework/ky_tweener.h"
#include "module/framework/list_buffer.h"
#include "module/framework/tweener_list.h"

namespace kyFramework {

template <class Derived, bool Guarded>
class SchedulerCore : public engine::Behaviour {
 public:
  struct data_update {
    bool isRemove = false;
    bool error_remove = true;
    std::function<void(float)> event_update;
  };
  struct data_interval {
    float lastTime = 0.0f;  // TotalTime of the last tick, or of the registration
    float interval = 0.0f;
    std::function<void(int)> event_interval;
    int curCount = 0;
    int totalCount = -1;  // -1 (any count of 0 or less): without end
    bool isRemove = false;
  };
  struct data_Later {
    Key key;               // may be null
    float endTime = 0.0f;  // the TotalTime at which the call is due
    std::function<void()> event_later;
    bool isRemove = false;
  };
  // Update, late and interval entries live in their tables' slots, so that a pass walks them
  // in place; delayed calls wait in due order.
  using UpdateTable = DictionaryBuffer<Key, data_update>;
  using IntervalTable = DictionaryBuffer<Key, data_interval>;
  using TweenerTable = DictionaryBuffer<Key, TweenerList>;
  using LaterList = DelayedCalls<data_Later>;

  // The live instance; one whose component was destroyed counts as absent.
  static inline engine::Ref<Derived> ins;
  // Factor applied to every frame time.
  static inline float TimeScale = 1.0f;
  // The scaled frame times added up since the class was first used; never reset here.
  static inline float TotalTime = 0.0f;

  // Tweeners ready for reuse, first in first out.
  std::deque<std::shared_ptr<ky_tweener>> tweener_pool;
  // Quit actions; a plain table, changed at once.
  engine::OrderedDictionary<Key, std::function<void()>> event_application_quit;
  // Delayed calls in due and registration order.
  LaterList event_later;
  IntervalTable event_interval;
  UpdateTable event_update;
  TweenerTable event_tweeners;
  UpdateTable event_lateUpdate;

  // Sets or replaces the key's update callback, from the pass after the next merge of the
  // update table on. error_remove: a callback that throws is removed.
  static void doUpdate(const Key& key, std::function<void(float)> action, bool error_remove = true);
  // The same on the late table, which runs right after the update pass.
  static void doLateUpdate(const Key& key, std::function<void(float)> action, bool error_remove = true);
  // Sets or replaces the key's interval callback, then calls it with 0 at once (unguarded).
  // count n > 0 gives n calls in all; 0 or less gives calls without end.
  static void doInterval(const Key& key, std::function<void(int)> action, float _interval, int count = -1);
  // A call due at TotalTime + _later; it never runs in the frame step of its registration.
  static void doLater(const Key& key, std::function<void()> action, float _later);
  static void RemoveUpdate(const Key& key);
  static void RemoveLateUpdate(const Key& key);
  static void RemoveInterval(const Key& key);
  // Cancels every delayed call registered with that very key (identity, not equality).
  static void ClearLater(const Key& key);
  // A playing tweener under the key, reused from the pool when one is there; null without
  // an instance. The tweener stays the scheduler's: once it ends it is pooled at the next
  // merge and may be handed out again, so callers drop it when the tween ends.
  static std::shared_ptr<ky_tweener> Tweener(const Key& key, std::function<void(float)> update, float _duration,
                                             float _delay = 0.0f, std::function<void()> _finish = nullptr);
  // The same for native callers whose update is a small callable of their own type
  // (update(float)): it is kept in the tweener's update event itself, which a pointer-sized
  // update lets the event hold without an allocation, so an advance makes one call fewer
  // and reads one cache line of the tweener less. The update is never empty.
  template <class Update>
  static std::shared_ptr<ky_tweener> TweenerWith(const Key& key, Update update, float _duration, float _delay = 0.0f,
                                                 std::function<void()> _finish = nullptr) {
    Derived* self = live();
    if (!self) return nullptr;
    refuseNullKey(key);
    std::shared_ptr<ky_tweener> tweener = self->resetTweener(_duration, _delay);
    ky_tweener* raw = tweener.get();
    tweener->event_update = [raw, update = std::move(update)] { update(raw->TweenValue()); };
    self->enlistTweener(key, tweener, std::move(_finish));
    return tweener;
  }
  static void RemoveTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener);
  static void ClearTweener(const Key& key);
  // Sets or replaces the key's quit action.
  static void doApplicationQuit(const Key& key, std::function<void()> action);

  // Empties every table, the pool and the quit actions; TotalTime and TimeScale stay.
  // Called from inside a frame step, it ends that step.
  void CleanUp();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  ~SchedulerCore() override;

 private:
  // The tables a CleanUp took away in the middle of a frame step: kept until the step
  // ends, because the callback that asked for it is still running out of them.
  struct Retired {
    LaterList event_later;
    IntervalTable event_interval;
    UpdateTable event_update;
    TweenerTable event_tweeners;
    UpdateTable event_lateUpdate;
  };
  class StepScope;

  static Derived* live() { return ins.tryGet(); }

  void frameStep(float engineDeltaTime);
  // Each pass returns false when a CleanUp ended the frame step.
  bool tweenerPass(float dt, std::uint64_t generation);
  bool updatePass(UpdateTable& table, float dt, const char* passTag, std::uint64_t generation);
  bool intervalPass(std::uint64_t generation);
  void delayedPass(std::uint64_t generation);
  void mergeTweeners();

  template <class Table>
  static void removeKeyed(Table& table, const Key& key);
  void setUpdate(UpdateTable& table, const Key& key, std::function<void(float)> action, bool error_remove);
  std::shared_ptr<ky_tweener> startTweener(const Key& key, std::function<void(float)> update, float duration,
                                           float delay, std::function<void()> finish);
  // A tweener from the pool, else a new one, reset to play from time 0 once.
  std::shared_ptr<ky_tweener> resetTweener(float duration, float delay);
  // Gives a reset tweener its finish event and puts it under the key.
  void enlistTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener, std::function<void()> finish);
  void removeTweener(const Key& key, const std::shared_ptr<ky_tweener>& tweener);
  void poolTweener(const std::shared_ptr<ky_tweener>& tweener);
  void emptyPool();

  // The main tweener table as the pass walks it: per entry in slot order, its first
  // tweener and its list, which the pass reads only when the list holds more than one
  // tweener or a tweener joined a merged list since the pass began. Rebuilt when the main
  // table's version moves on.
  struct TweenerWalkEntry {
    ky_tweener* first;
    const TweenerList* list;
    bool more;
  };
  void refreshTweenerWalk();
  std::vector<TweenerWalkEntry> tweenerWalk_;
  std::uint64_t tweenerWalkVersion_ = ~std::uint64_t(0);
  // Counts the tweeners that joined a merged list (they join at once, mid-pass too).
  std::uint64_t tweenersJoined_ = 0;
  std::uint64_t tweenerWalkJoined_ = 0;  // the count when the walk was built

  std::uint64_t generation_ = 0;  // counts CleanUp calls
  bool stepping_ = false;
  std::vector<std::unique_ptr<Retired>> retired_;
};

}  // namespace kyFramework
