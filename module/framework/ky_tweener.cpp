/*
 * Implements the parts of the tween clock that the inline advance in the header calls out to or
 * that its owner drives: folding the progress, restarting, finishing and swapping events. An event
 * may change the very tweener that is running it, so a running closure is moved out of its field
 * before that field is cleared or replaced.
 */
#include "module/framework/ky_tweener.h"

#include <cmath>
#include <utility>

#include "module/framework/failure_report.h"
#include "module/framework/tweener_arena.h"

namespace kyFramework {

int ky_tweener::TWEENID = 0;

std::shared_ptr<ky_tweener> makeTweener() {
  return std::allocate_shared<ky_tweener>(TweenerArenaAllocator<ky_tweener>());
}

ky_tweener::ky_tweener() : tween_id(TWEENID) { TWEENID = int(unsigned(TWEENID) + 1u); }

// For a PINGPONG tween a progress of 1.25 gives 0.75 and 2.25 gives 0.25. LOOP gives 0.25 for
// both, and a progress of exactly 1 gives 0 under LOOP but 1 under PINGPONG.
float ky_tweener::foldLoop(float a) const {
  switch (TType) {
    case ky_tweenType::PINGPONG:
      a = std::fmod(a, 2.0f);
      if (a > 1.0f) a = 2.0f - a;
      break;
    case ky_tweenType::LOOP:
      a = std::fmod(a, 1.0f);
      break;
    default:  // other values leave the progress as it is
      break;
  }
  return a;
}

void ky_tweener::SetCuve(ky_delegate_ff _curve) {
  _curve_func = std::move(_curve);
  hasCurve_ = bool(_curve_func);
}

void ky_tweener::Reset() {
  paly_time = 0.0f;
  isPlaying = false;
  isFinish = false;
}

void ky_tweener::PlayForwards() { restartOnce(true); }

void ky_tweener::PlayBackwards() { restartOnce(false); }

void ky_tweener::restartOnce(bool forward) {
  paly_time = 0.0f;
  isFinish = false;
  isForward = forward;
  isPlaying = true;
  TType = ky_tweenType::ONCE;
}

void ky_tweener::Play(ky_tweenType _type) {
  TType = _type;
  isPlaying = true;
}

void ky_tweener::Pause() { isPlaying = false; }

void ky_tweener::Clear() {
  retireRunningUpdate();
  event_update = nullptr;
  event_finish = nullptr;
}

void ky_tweener::setUpdateEvent(std::function<void()> update) {
  retireRunningUpdate();
  event_update = std::move(update);
}

void ky_tweener::retireRunningUpdate() {
  // Once retired, the running closure is safe; a later event_update is not running.
  if (updateDepth_ > 0 && !updateRetired_) {
    retiredUpdate_ = std::move(event_update);
    updateRetired_ = true;
  }
}

void ky_tweener::tween_finish() {
  if (!isFinish) finishNow();
}

// Inside the catch block of an update event that threw.
void ky_tweener::reportUpdateFailure() { failureReport().debugError("tweener error: " + currentExceptionMessage()); }

// The closure moves to a local and the state is written before the call, so an event that restarts
// the clock or sets a new event_finish keeps its changes.
void ky_tweener::finishNow() {
  std::function<void()> finish = std::move(event_finish);
  isFinish = true;
  event_finish = nullptr;
  if (finish) finish();
}

}  // namespace kyFramework
