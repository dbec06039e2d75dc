#pragma once
// Named keyframe curves authored with the scene: each component registers itself under its
// object's name when it wakes (and hides its object), so that tweens find a curve by name.
// ky_animationCurve evaluates its curve on every call; ky_animationCurve2 keeps a sampled
// cache of CurvePointCount + 1 slots, where the first input that falls into a slot decides
// the value every later input of that slot receives, and a value of 0 marks an empty slot.
// Property tweens look their curve up in the ky_animationCurve2 registry only.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"

namespace kyFramework {

// A new straight line from (0, 0) to (1, 1).
std::shared_ptr<engine::AnimationCurve> linearCurve();
// The curve, or NullReferenceException for none.
const engine::AnimationCurve& curveOf(const std::shared_ptr<engine::AnimationCurve>& curve);

// The registry of one curve class: name (exact, case-sensitive) to component. Removal goes
// by name alone, so destroying a component whose name another one took over since removes
// that other one's entry.
template <class C>
class CurveRegistry {
 public:
  // Throws ArgumentNullException for a null name; null for a name nothing registered.
  static C* find(const std::string* name);
  static void add(const std::string& name, C* component) { table().Set(name, engine::Ref<C>(component)); }
  static void remove(const std::string& name) { table().Remove(name); }

 private:
  static engine::OrderedDictionary<std::string, engine::Ref<C>>& table() {
    static engine::OrderedDictionary<std::string, engine::Ref<C>> t;
    return t;
  }
};

class ky_animationCurve : public engine::Behaviour {
 public:
  // The straight line from (0, 0) to (1, 1) until the content sets another. Shared: a
  // script that edits the curve it read edits the component's.
  std::shared_ptr<engine::AnimationCurve> _curve = linearCurve();

  // The component registered under name, or null; a null name throws ArgumentNullException.
  static ky_animationCurve* getCurve(const std::string* name);
  static ky_animationCurve* getCurve(const std::string& name) { return getCurve(&name); }
  // The curve at _value; without a curve, NullReferenceException.
  float Curve(float _value) const { return curveOf(_curve).Evaluate(_value); }

  void Awake() override;
  void OnDestroy() override;
};

class ky_animationCurve2 : public engine::Behaviour {
 public:
  // The number of cache intervals; set before the component wakes.
  int CurvePointCount = 100;
  std::shared_ptr<engine::AnimationCurve> _curve = linearCurve();

  static ky_animationCurve2* getCurve(const std::string* name);
  static ky_animationCurve2* getCurve(const std::string& name) { return getCurve(&name); }
  // The cached value of slot trunc(CurvePointCount * _value), evaluated at _value itself
  // when the slot is empty. An input whose slot lies outside the cache (below 0, above 1,
  // or any input once CurvePointCount was raised past the cache) throws
  // IndexOutOfRangeException.
  float Curve(float _value);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<float> points;
};

}  // namespace kyFramework
