#include "module/framework/ky_tweener.h"

#include <cmath>
#include <utility>

#include "module/framework/failure_report.h"

namespace kyFramework {

int ky_tweener::TWEENID = 0;

ky_tweener::ky_tweener() : tween_id(TWEENID) { TWEENID = int(unsigned(TWEENID) + 1u); }

float ky_tweener::TweenValue() const {
  if (duration <= 0.0f) return 0.0f;
  float a = tween_time() / duration;
  switch (TType) {
    case ky_tweenType::PINGPONG:
      a = std::fmod(a, 2.0f);
      if (a > 1.0f) a = 2.0f - a;
      break;
    case ky_tweenType::LOOP:
      a = std::fmod(a, 1.0f);
      break;
    case ky_tweenType::ONCE:
      if (a > 1.0f) a = 1.0f;
      break;
  }
  if (isFinish) a = 1.0f;
  return _curve_func ? _curve_func(a) : a;
}

void ky_tweener::SetCuve(ky_delegate_ff _curve) { _curve_func = std::move(_curve); }

void ky_tweener::Reset() {
  paly_time = 0.0f;
  isPlaying = false;
  isFinish = false;
}

void ky_tweener::PlayForwards() {
  paly_time = 0.0f;
  isFinish = false;
  isForward = true;
  isPlaying = true;
  TType = ky_tweenType::ONCE;
}

void ky_tweener::PlayBackwards() {
  paly_time = 0.0f;
  isFinish = false;
  isForward = false;
  isPlaying = true;
  TType = ky_tweenType::ONCE;
}

void ky_tweener::Play(ky_tweenType _type) {
  TType = _type;
  isPlaying = true;
}

void ky_tweener::Pause() { isPlaying = false; }

void ky_tweener::Clear() {
  event_update = nullptr;
  event_finish = nullptr;
  clearedDuringUpdate_ = true;
}

void ky_tweener::tweenUpdate(float _dt) {
  if (isFinish || !isPlaying) return;
  paly_time += _dt;
  if (paly_time < delay) return;
  if (event_update) runUpdateEvent();
  if (TType != ky_tweenType::ONCE) return;
  if (tween_time() >= duration && !isFinish) finishNow();
}

void ky_tweener::tween_finish() {
  if (!isFinish) finishNow();
}

// The event is moved out while it runs: if it clears or replaces the tweener's events (its
// owner removing the tween, say), the closure that is running is not destroyed under it.
void ky_tweener::runUpdateEvent() {
  std::function<void()> running = std::move(event_update);
  event_update = nullptr;
  clearedDuringUpdate_ = false;
  try {
    running();
  } catch (...) {
    failureReport().debugError("tweener error: " + currentExceptionMessage());
  }
  if (!event_update && !clearedDuringUpdate_) event_update = std::move(running);
}

void ky_tweener::finishNow() {
  std::function<void()> finish = std::move(event_finish);
  isFinish = true;
  event_finish = nullptr;
  if (finish) finish();
}

}  // namespace kyFramework
