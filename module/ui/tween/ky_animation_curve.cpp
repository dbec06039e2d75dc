/*
 * Keeps one name-to-component table per curve class and evaluates curves directly or through a
 * sampled cache. Waking adds the object's name and destruction removes the name it has then, so an
 * object renamed in between leaves its first entry behind. The cached class sizes its slots on
 * waking; before that, its Curve throws for every input.
 */
#include "module/ui/tween/ky_animation_curve.h"

#include <cmath>
#include <cstdint>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/math/float_to_int.h"

namespace kyFramework {

std::shared_ptr<engine::AnimationCurve> linearCurve() {
  return std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
}

const engine::AnimationCurve& curveOf(const std::shared_ptr<engine::AnimationCurve>& curve) {
  if (!curve) engine::throwNullReference();
  return *curve;
}

template <class C>
C* CurveRegistry<C>::find(const std::string* name) {
  if (!name) throw engine::ArgumentNullException("key");
  const engine::Ref<C>* entry = table().find(*name);
  // An entry whose component is gone reads as null, just like a name never registered.
  return entry ? entry->tryGet() : nullptr;
}

template class CurveRegistry<ky_animationCurve>;
template class CurveRegistry<ky_animationCurve2>;

namespace {

// Registers the component under its object's name and hides the object; the entry stays.
template <class C>
void registerCurve(C& component) {
  CurveRegistry<C>::add(component.gameObject()->name(), &component);
  component.gameObject()->SetActive(false);
}

}  // namespace

ky_animationCurve* ky_animationCurve::getCurve(const std::string* name) {
  return CurveRegistry<ky_animationCurve>::find(name);
}

void ky_animationCurve::Awake() { registerCurve(*this); }

void ky_animationCurve::OnDestroy() { CurveRegistry<ky_animationCurve>::remove(gameObject()->name()); }

ky_animationCurve2* ky_animationCurve2::getCurve(const std::string* name) {
  return CurveRegistry<ky_animationCurve2>::find(name);
}

float ky_animationCurve2::Curve(float _value) {
  // The conversion of the managed runtime: NaN and out-of-range products give int's
  // smallest value, which lies outside the cache like any other negative slot.
  const float scaled = float(CurvePointCount) * _value;
  // With 100 intervals, 0.257 scales to 25.7 and uses slot 25, while -0.005 scales to -0.5,
  // truncates to slot 0 and is accepted.
  const std::int64_t slot = engine::saturatingToInt64(std::isnan(scaled) ? -1.0 : double(scaled));
  if (slot < 0 || slot >= std::int64_t(points.size()))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  float& cached = points[std::size_t(slot)];
  // A result of exactly 0 still reads as empty, so its slot is evaluated again until a nonzero
  // value fills it.
  if (cached != 0.0f) return cached;
  cached = curveOf(_curve).Evaluate(_value);
  return cached;
}

void ky_animationCurve2::Awake() {
  registerCurve(*this);
  // The extra slot takes input 1: with 100 intervals it falls into slot 100 of 101. A negative
  // count leaves one slot.
  points.assign(std::size_t(CurvePointCount < 0 ? 0 : CurvePointCount) + 1, 0.0f);
}

void ky_animationCurve2::OnDestroy() { CurveRegistry<ky_animationCurve2>::remove(gameObject()->name()); }

}  // namespace kyFramework
