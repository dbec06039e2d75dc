/*
 * Runs a property tween from its data object: Play checks for a logic, a timing and a live
 * transform, then start registers a tweener with the scheduler, at once or after a delay. The
 * tweener calls step with the progress, step hands it to the attached logic, and the logic asks
 * the data's GetValue for the value to write. The float, int, colour and vector types compute
 * ft_value, the span between their ends, before the base Play runs. MoveTo loads the present
 * property into fromData, sets a new end and plays. Scheduling and cancelling meet through the key
 * from tweenTag().
 */
#include "module/ui/tween/ky_tween_data.h"

#include <cmath>

#include "engine/core/exception.h"
#include "engine/math/float_to_int.h"
#include "module/framework/ky_update.h"
#include "module/framework/pelmar_log.h"
#include "module/ui/tween/ky_animation_curve.h"
#include "module/ui/tween/ky_tween_logic.h"

namespace kyFramework {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A transform as the warnings print it: nothing for none, "null" once destroyed.
std::string transformText(const engine::Ref<engine::Transform>& transform) {
  // An unset reference is neither alive nor destroyed; a live or destroyed one goes on to Key for
  // its text.
  if (!transform.alive() && !transform.destroyed()) return "";
  return Key(transform).text();
}

}  // namespace

ky_tweenDataBase::~ky_tweenDataBase() = default;

void ky_tweenDataBase::attachLogic(std::shared_ptr<Tween::ITweenLogic> logic) {
  // The logic keeps a plain pointer back while this object owns the logic, so the two do not hold
  // each other alive.
  logic->SetTweenData(this);
  setTweener(std::move(logic));
}

Tween::ITweenLogic& ky_tweenDataBase::requireLogic() const {
  std::shared_ptr<Tween::ITweenLogic> logic = Tweener();
  if (!logic) engine::throwNullReference();
  return *logic;
}

void ky_tweenDataBase::Play() {
  const std::shared_ptr<Tween::ITweenLogic> logic = Tweener();
  const std::string trans = transformText(transform);
  if (!logic) {
    Pelmar_log::w("TransfromTweener---trans = " + trans + " play has no logic data! type =  " + typeName() + " ", "");
    return;
  }
  if (!CommonData_) {
    Pelmar_log::w("TransfromTweener---trans = " + trans + " play has no data! type =  " + typeName() +
                      " logic = " + logic->typeName(),
                  "");
    return;
  }
  if (!transform.alive()) {
    Pelmar_log::w("TransfromTweener---trans = " + trans + " play has no transform! type =  " + typeName() +
                      " logic = " + logic->typeName(),
                  "");
    return;
  }
  const float delay = CommonData_->delay;
  if (delay <= 0.0f) {
    start();
    return;
  }
  // The waiting call shares ownership, so the data object lives until the start has run or is
  // dropped. shared_from_this requires that a std::shared_ptr already owns the object.
  std::shared_ptr<ky_tweenDataBase> self = shared_from_this();
  ky_update::doLater(
      tweenTag(), [self] { self->start(); }, delay);
}

void ky_tweenDataBase::start() {
  // Duration, curve and finish are read here and not in Play, so changes made during a delay still
  // count, while ft_value dates from Play.
  const float duration = CommonData_->duration;
  std::shared_ptr<ky_tweenDataBase> self = shared_from_this();
  // The curve of this start, for a tween without a duration (below).
  ky_delegate_ff curveFunc;
  if (curve)
    if (ky_animationCurve2* named = ky_animationCurve2::getCurve(*curve)) {
      engine::Ref<ky_animationCurve2> ref(named);
      curveFunc = [ref](float v) { return ref->Curve(v); };
    }
  // A duration of 0 or less (or none at all) ends the tween in its first step; that step
  // shows the end value, where the clock's progress would still read 0.
  const bool instant = !(duration > 0.0f);
  // The step holds a plain pointer, which std::function keeps without an allocation of its
  // own; the finish event holds the data object instead. The clock drops both events
  // together, and a step never runs once they are dropped.
  const ky_tweenDataBase* data = this;
  // The capture copies the callback, so a finish assigned during the run first counts at the next
  // start.
  std::function<void()> done = [self, finish = finish] {
    if (finish) finish();
  };
  // The instant step ignores the clock and uses the curve at 1, or 1 itself. From 2 to 10 it shows
  // 2 + 8 * 1 = 10; a curve that yields 0.5 at 1 would leave 6. A NaN duration also lands here,
  // because the test is !(duration > 0).
  std::shared_ptr<ky_tweener> tweener =
      instant ? ky_update::Tweener(
                    tweenTag(), [data, curveFunc](float) { data->step(curveFunc ? curveFunc(1.0f) : 1.0f); }, 0.0f,
                    0.0f, std::move(done))
              : ky_update::TweenerWith(
                    tweenTag(), [data](float v) { data->step(v); }, duration, 0.0f, std::move(done));
  if (!tweener) engine::throwNullReference();
  tweener->setPrefetchHint(this);
  // The instant step has evaluated the curve itself and ignores its argument, so a curve set here
  // could not change what it shows.
  if (curveFunc && !instant) tweener->SetCuve(curveFunc);
  tweener->TType = CommonData_->tweenType;
}

void ky_tweenDataBase::step(float v) const {
  // The target may be destroyed during the run; this skips the write but cancels nothing.
  if (!transform.alive()) return;
  // A curve that yields no number leaves the property as it is.
  if (std::isnan(v)) return;
  // The logic cannot change under its own Update: nothing it runs reaches the scripts.
  if (Tween::ITweenLogic* logic = Tweener_.get()) logic->Update(v);
}

void ky_tweenDataBase::Stop() {
  // The key is built anew from the present tag or transform, so it must still equal the one used
  // when the tween was scheduled.
  const Key tag = tweenTag();
  ky_update::ClearLater(tag);
  ky_update::ClearTweener(tag);
}

void ky_tweenDataFloat::Play() {
  // Fixing the span here leaves one multiplication and one addition per step. From 2 to 10 gives
  // 8, so progress 0.25 shows 4.
  ft_value = toData - fromData;
  ky_tweenDataBase::Play();
}

void ky_tweenDataFloat::MoveTo(float to) {
  // Must precede Play, which subtracts fromData. With the property at 4, MoveTo(0) gives a span of
  // -4 and passes 2 halfway. Without a logic this throws before toData changes.
  requireLogic().SetValueToFrom();
  toData = to;
  Play();
}

void ky_tweenDataFloat::CreateTween_ImageFill() { attachLogic(std::make_shared<Tween::ky_tweenImageFill>()); }
void ky_tweenDataFloat::CreateTween_CanvasGroup() { attachLogic(std::make_shared<Tween::ky_tweenCanvasGroup>()); }

void ky_tweenDataFloatMaterial::CreateTween_MaterialFloat() {
  // This logic binds only to ky_tweenDataFloatMaterial, whose property name and material index it
  // reads.
  attachLogic(std::make_shared<Tween::ky_tweenMaterialFloat>());
}

void ky_tweenDataColorMaterial::CreateTween_MaterialColor() {
  attachLogic(std::make_shared<Tween::ky_tweenMaterialColor>());
}

void ky_tweenDataInt::Play() {
  // Unsigned subtraction wraps where a signed overflow would be undefined. From 10 to 3 it
  // converts back to -7.
  ft_value = int(unsigned(toData) - unsigned(fromData));
  ky_tweenDataBase::Play();
}

int ky_tweenDataInt::GetValue(float v) const {
  // From 10 to 3 at progress 0.5 the sum is 6.5, which becomes 6. Both terms pass through float,
  // which cannot hold every integer past 16777216.
  return engine::saturatingToInt32(double(float(ft_value) * v + float(fromData)));
}

void ky_tweenDataColor::Play() {
  ft_value = toData - fromData;
  ky_tweenDataBase::Play();
}

void ky_tweenDataColor::MoveTo(const Color& to) {
  requireLogic().SetValueToFrom();
  toData = to;
  Play();
}

void ky_tweenDataVector3::Play() {
  ft_value = toData - fromData;
  ky_tweenDataBase::Play();
}

void ky_tweenDataVector3::MoveTo(const Vector3& to) {
  requireLogic().SetValueToFrom();
  // Play is virtual, so a circle tween works out its centre and angles again for the new ends.
  toData = to;
  Play();
}

void ky_tweenDataVector3::CreateTween_AnchordPos() { attachLogic(std::make_shared<Tween::ky_tweenAnchordPos>()); }
void ky_tweenDataVector3::CreateTween_AnchordPos3d() { attachLogic(std::make_shared<Tween::ky_tweenAnchordPos3D>()); }
// Angles are blended as plain numbers with no wrap at 360: from 350 to 10 on one axis passes 180
// halfway.
void ky_tweenDataVector3::CreateTween_LocalEuler() { attachLogic(std::make_shared<Tween::ky_tweenLocalEuler>()); }
void ky_tweenDataVector3::CreateTween_LocalPos() { attachLogic(std::make_shared<Tween::ky_tweenLocalPos>()); }
void ky_tweenDataVector3::CreateTween_LocalScale() { attachLogic(std::make_shared<Tween::ky_tweenScale>()); }
void ky_tweenDataVector3::CreateTween_WorldEuler() { attachLogic(std::make_shared<Tween::ky_tweenWorldEuler>()); }
void ky_tweenDataVector3::CreateTween_WorldPos() { attachLogic(std::make_shared<Tween::ky_tweenWorldPos>()); }

Quaternion tweenEulerRotation(const Vector3& degrees) { return Quaternion::EulerRadians(degrees * 0.017453292f); }

ky_tweenDataQuaternion::ky_tweenDataQuaternion(const Vector3& from, const Vector3& to)
    : fromData(tweenEulerRotation(from)), toData(tweenEulerRotation(to)) {}

// Both ends are read at each call and there is no stored span, so this class needs no Play of its
// own, and a changed toData shows in the next step.
Quaternion ky_tweenDataQuaternion::GetValue(float v) const { return Quaternion::Lerp(fromData, toData, v); }

void ky_tweenDataQuaternion::MoveTo(const Vector3& to) {
  requireLogic().SetValueToFrom();
  toData = tweenEulerRotation(to);
  Play();
}

void ky_tweenDataQuaternion::MoveTo(const Quaternion& to) {
  requireLogic().SetValueToFrom();
  toData = to;
  Play();
}

}  // namespace kyFramework
