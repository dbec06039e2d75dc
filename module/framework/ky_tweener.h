#pragma once
// ky_tweener: the clock of one tween. It adds up play time, waits out a delay, turns the
// elapsed time into a progress between 0 and 1 by its loop type and optional curve, calls
// its update event on every advance past the delay, and its finish event once when a
// one-shot tween ends. What is animated is the update event's business: it reads
// TweenValue.

#include <cstdint>
#include <functional>
#include <memory>

#include "module/framework/ky_tween_types.h"

namespace kyFramework {

template <class Derived, bool Guarded>
class SchedulerCore;
class ky_uiAnimation;

class alignas(64) ky_tweener {
 public:
  // The fields are laid out for the advance: what every advance reads and writes fills the
  // first cache line (the class is aligned to one), a scheduler tween's update action and
  // the UI animation runner's run number the second, and what an advance reads rarely or
  // never comes after. A pass over many tweeners touches one or two lines of each.

  // Called on every advance once the delay has passed.
  std::function<void()> event_update;
  float duration = 1.0f;
  float delay = 0.0f;

 private:
  float paly_time = 0.0f;  // delay included
  // How many calls of the update event are running (an event may advance its own tweener).
  int updateDepth_ = 0;

 public:
  ky_tweenType TType = ky_tweenType::ONCE;
  // The owner's mark: removed from its table and no longer advanced.
  bool isRemove = false;
  bool isPlaying = false;
  bool isFinish = false;

 private:
  bool updateRetired_ : 1 = false;  // retiredUpdate_ holds the running event
  bool hasCurve_ : 1 = false;       // _curve_func is set: the advance tests this flag only
  // See prefetchHint.
  const void* prefetchHint_ = nullptr;

  // Second line: what some owners read on every advance.
  // The update action of the scheduler tween this tweener plays; its update event calls it
  // with the current value.
  alignas(64) std::function<void(float)> scheduledUpdate_;
  // The UI animation runner numbers every start of a tweener, so that it can tell whether a
  // finish callback started a new run on the clock that finished.
  std::uint64_t run_ = 0;

  // Read only when hasCurve_ is set.
  ky_delegate_ff _curve_func;

 public:
  // The next identifier to hand out; wraps around instead of overflowing.
  static int TWEENID;

  int tween_id;
  // Set by the play operations; nothing reads it.
  bool isForward = true;
  // Called once when the tween finishes; cleared before the call.
  std::function<void()> event_finish;

  ky_tweener();
  ky_tweener(const ky_tweener&) = delete;
  ky_tweener& operator=(const ky_tweener&) = delete;

  // The current progress: 0 for a duration of 0 or less; else the tween time over the
  // duration, folded by the loop type, 1 once finished, and passed through the curve.
  float TweenValue() const {
    if (duration <= 0.0f) return 0.0f;
    float a = tween_time() / duration;
    if (TType == ky_tweenType::ONCE) {
      if (a > 1.0f) a = 1.0f;
    } else {
      a = foldLoop(a);
    }
    if (isFinish) a = 1.0f;
    return hasCurve_ ? _curve_func(a) : a;
  }
  // The object the update event reads first, if its owner named one: an owner that
  // advances many clocks in a row asks for it to be brought into the cache a few clocks
  // ahead. Only ever prefetched, never read through, so a stale hint costs nothing.
  const void* prefetchHint() const { return prefetchHint_; }
  void setPrefetchHint(const void* object) { prefetchHint_ = object; }
  // Sets the curve; an empty one removes it.
  void SetCuve(ky_delegate_ff _curve);
  // The curve set, or an empty one.
  const ky_delegate_ff& curve() const { return _curve_func; }
  // Play time 0, not playing, not finished.
  void Reset();
  // Restart from time 0 as a one-shot tween.
  void PlayForwards();
  void PlayBackwards();
  // Playing with the loop type; play time and the finished flag stay.
  void Play(ky_tweenType _type = ky_tweenType::ONCE);
  void Pause();
  // Drops the update and finish events. Safe from inside either event.
  void Clear();
  // Replaces the update event; safe from inside it (a plain assignment to event_update from
  // inside the running event would destroy the closure that is running).
  void setUpdateEvent(std::function<void()> update);
  // Advances the clock. An update event that throws is logged and the advance goes on; a
  // finish event that throws leaves to the caller.
  void tweenUpdate(float _dt) {
    if (isFinish || !isPlaying) return;
    paly_time += _dt;
    if (paly_time < delay) return;
    if (event_update) runUpdateEvent();
    if (TType != ky_tweenType::ONCE) return;
    if (tween_time() >= duration && !isFinish) finishNow();
  }

 protected:
  // Ends the tween at once: the finish event runs (once) as if it had ended by itself.
  void tween_finish();

 private:
  template <class, bool>
  friend class SchedulerCore;
  friend class ky_uiAnimation;

  float tween_time() const { return paly_time < delay ? 0.0f : paly_time - delay; }
  // The progress a folded by a repeating loop type.
  float foldLoop(float a) const;
  // The event runs in place. If it clears or replaces the tweener's events (its owner
  // removing the tween, say), Clear and setUpdateEvent keep the running closure aside until
  // it returns.
  void runUpdateEvent() {
    ++updateDepth_;
    try {
      event_update();
    } catch (...) {
      reportUpdateFailure();
    }
    if (--updateDepth_ == 0 && updateRetired_) {
      updateRetired_ = false;
      retiredUpdate_ = nullptr;
    }
  }
  static void reportUpdateFailure();
  // Moves the update event aside when it is running, so that dropping or replacing it does
  // not destroy the closure under its own feet.
  void retireRunningUpdate();
  // Play time 0, not finished, playing as a one-shot tween in the given direction.
  void restartOnce(bool forward);
  void finishNow();

  // The running update event after it was dropped or replaced; released once it returns.
  std::function<void()> retiredUpdate_;
  // The scheduler pool that holds this tweener, if any (compared, never dereferenced).
  const void* pool_ = nullptr;
};

// Asks for the two cache lines of a clock that an advance reads (its layout puts them
// first) to be brought into the cache.
inline void prefetchTweener(const ky_tweener* tweener) {
  const char* bytes = reinterpret_cast<const char*>(tweener);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
}

// A new clock in the tweener arena (tweener_arena.h): clocks made in a row lie side by
// side, each in its own cache-line-aligned slot. The module makes its clocks here.
std::shared_ptr<ky_tweener> makeTweener();

}  // namespace kyFramework
