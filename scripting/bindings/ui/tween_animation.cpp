// The named curves (kyFramework.ky_animationCurve, ky_animationCurve2), the easing curves
// (ky_curves) and the UI animation runner with its families (ky_uiAnimation).
#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "module/ui/tween/ky_animation_curve.h"
#include "module/ui/tween/ky_curves.h"
#include "module/ui/tween/ky_ui_animation.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/framework/tweener_value.h"
#include "scripting/bindings/ui/tween_lists.h"

// Publishes named keyframe curves, easing functions and a tween runner to C# by filling a binding
// table with function pointers, parameter names, C# defaults and doc texts. Small wrappers turn a
// nullable name into a pointer, read or replace a shared curve, and wrap a new tweener as a script
// object. Casts to the function pointer aliases pick the runner's overloads, and family() writes
// the parameter list that goes with each alias, so an alias and its family() call must list the
// same parameters in the same order. Registries, caches and running tweens live in the native
// classes that are called, not here.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::AnimationCurve>, "Engine", "AnimationCurve")

namespace {

using engine::Vector3;
using kyFramework::Key;
using kyFramework::ky_animationCurve;
using kyFramework::ky_animationCurve2;
using kyFramework::ky_curves;
using kyFramework::ky_delegate_ff;
using kyFramework::ky_tweener;
using kyFramework::ky_tweenType;
using kyFramework::ky_uiAnimation;
using scripting::MemberOptions;
using A = ky_uiAnimation;
using Trans = A::Trans;
using TransList = A::TransList;
using Vec3List = A::Vec3List;
using Up = A::UpdateFn;
using Fin = A::FinishFn;

// The C# type declared for curve parameters, used by family() and for both curves of
// PlayDropAndJump. Starting at global:: makes C# resolve the name from the root namespace,
// whatever namespaces surround the place where it is used.
const char* const kCurve = "global::kyFramework.ky_delegate_ff";

// Shared by both curve classes: C selects which class's registry is searched, so a name registered
// in one is not found through the other. The optional keeps a null name apart from an empty one,
// and an empty text still goes to the lookup as a real name.
template <class C>
C* findCurve(const std::optional<std::string>& name) {
  // &*name points into the caller's optional, so the pointer is good for the length of this call
  // and no longer. Without a name the null pointer is passed on, and getCurve itself raises the
  // error for it.
  return C::getCurve(name ? &*name : nullptr);
}
// Takes c by non-const reference because evaluating is not a pure read for ky_animationCurve2: a
// call may fill a cache slot and so decide what later calls return.
template <class C>
float curveAt(C& c, float v) {
  return c.Curve(v);
}
// Hands out the component's own curve object, not a copy of its keys. Script and component then
// share ownership, so the curve stays alive while either holds it, and a change made to it through
// one is seen by the other.
template <class C>
std::shared_ptr<engine::AnimationCurve> getCurveData(C& c) {
  return c._curve;
}
// Swaps the pointer and does nothing else, which is why the slots that ky_animationCurve2 has
// already sampled keep giving the old curve's values. A script that still holds the previous curve
// keeps it alive, but no longer affects this component.
template <class C>
void setCurveData(C& c, std::shared_ptr<engine::AnimationCurve> curve) {
  c._curve = std::move(curve);
}

// The parameter order differs from that of the families: update comes before duration and delay
// here, after them there. The plain MonoObject* result says nothing about its class, so the
// binding below names the C# type with withResultType.
MonoObject* tweener(const Key& key, Up update, float duration, float delay, Fin finish) {
  // The two callbacks are moved, as they were taken by value and are not needed here afterwards.
  // The shared tweener is wrapped for the script, which can then set its curve and loop type after
  // the start.
  return scripting::nativeValueOrNull(A::Tweener(key, std::move(update), duration, delay, std::move(finish)));
}

// The options of a family: its own parameters, then the common ones with their C# defaults.
MemberOptions family(std::initializer_list<std::string> own, std::initializer_list<std::string> spaces,
                     bool delay = true, bool tag = true) {
  // Builds the list in the order of the native signatures. For family({"trans", "toPos"},
  // {"space"}) the positions are trans 0, toPos 1, duration 2, delay 3, update 4, finish 5, curve
  // 6, space 7, tweenType 8 and tweenerTag 9, which are the ten parameters of MoveOne. Adding or
  // moving an entry here shifts all the families at once, so the aliases and native functions must
  // change with it.
  MemberOptions o;
  // The family's own names must be in place before the first add, because add works out positions
  // from the length of the list so far.
  o.paramNames.assign(own);
  // Captures o by reference, since each call has to extend the same list. An empty literal leaves
  // the parameter required, and an empty type leaves the C# type to the binder.
  auto add = [&o](std::string name, std::string literal, std::string type = {}) {
    o.paramNames.push_back(std::move(name));
    // Taken after the push, so it is the position of the parameter just added: with two names of
    // its own in front, duration gets 2 and delay gets 3.
    const std::size_t i = o.paramNames.size() - 1;
    // The returned options are assigned back to o, so that the default is still there when the
    // next parameter is added.
    if (!literal.empty()) o = o.withDefault(i, std::move(literal));
    if (!type.empty()) o = o.withType(i, std::move(type));
  };
  add("duration", "");
  // From delay onwards the parameters have defaults. C# demands that optional parameters follow
  // the required ones, so a new required parameter belongs in the family's own list, ahead of
  // these.
  if (delay) add("delay", "0f");
  add("update", "null");
  add("finish", "null");
  add("curve", "null", kCurve);
  // The native signatures put the space integers between the curve and the loop type, so this loop
  // has to stay between those two adds. ScaleTo passes no names and gets no space, MoveAndRotateTo
  // passes two and gets one each for position and rotation. The default 1 means local to the
  // parent.
  for (const std::string& s : spaces) add(s, "1");
  add("tweenType", "global::kyFramework.ky_tweenType.ONCE");
  // The native parameter is a Key, but scripts see it as a string. PlayCandyJump switches it off,
  // because it runs under a fixed key and has no such parameter; leaving it on would give the list
  // one name too many.
  if (tag) add("tweenerTag", "null", "string");
  return o;
}

using MoveOne = void (*)(Trans, const Vector3&, float, float, Up, Fin, ky_delegate_ff, int, ky_tweenType, const Key&);
using MoveTwo = void (*)(const TransList&, const Vec3List&, float, float, Up, Fin, ky_delegate_ff, int, ky_tweenType,
                         const Key&);
using MoveThree = void (*)(const TransList&, const Vec3List&, const Vec3List&, float, float, Up, Fin, ky_delegate_ff,
                           int, ky_tweenType, const Key&);
using BezierOne = void (*)(Trans, const Vector3&, const Vector3&, const Vector3&, float, float, Up, Fin, ky_delegate_ff,
                           int, ky_tweenType, const Key&);
using BezierList = void (*)(const TransList&, const Vec3List&, const Vec3List&, const Vec3List&, float, float, Up, Fin,
                            ky_delegate_ff, int, ky_tweenType, const Key&);
using CubicOne = void (*)(Trans, const Vector3&, const Vector3&, const Vector3&, const Vector3&, float, float, Up, Fin,
                          ky_delegate_ff, int, ky_tweenType, const Key&);
using CubicList = void (*)(const TransList&, const Vec3List&, const Vec3List&, const Vec3List&, const Vec3List&, float,
                           float, Up, Fin, ky_delegate_ff, int, ky_tweenType, const Key&);
using ScaleOne = void (*)(Trans, const Vector3&, float, float, Up, Fin, ky_delegate_ff, ky_tweenType, const Key&);
using ScaleList = void (*)(const TransList&, const Vec3List&, float, float, Up, Fin, ky_delegate_ff, ky_tweenType,
                           const Key&);
using TwoSpaceOne = void (*)(Trans, const Vector3&, const Vector3&, float, float, Up, Fin, ky_delegate_ff, int, int,
                             ky_tweenType, const Key&);
using TwoSpaceList = void (*)(const TransList&, const Vec3List&, const Vec3List&, float, float, Up, Fin, ky_delegate_ff,
                              int, int, ky_tweenType, const Key&);
using OneSpaceOne = void (*)(Trans, const Vector3&, const Vector3&, float, float, Up, Fin, ky_delegate_ff, int,
                             ky_tweenType, const Key&);
using OneSpaceList = void (*)(const TransList&, const Vec3List&, const Vec3List&, float, float, Up, Fin, ky_delegate_ff,
                              int, ky_tweenType, const Key&);

}  // namespace

// The strings in MemberOptions name parameters by position, and withDefault and withType count
// from 0. For an instance method or property the wrapper's first parameter is the object itself
// and is left out of the names: curveAt takes c and v, but lists just _value.
SCRIPT_BINDINGS(table) {
  // getCurve, Curve and _curve come from the same four templates as those of the class below, so a
  // change to a wrapper alters both. Unlike that class, this one evaluates its curve without a
  // cache.
  table.bindClass<ky_animationCurve>("kyFramework", "ky_animationCurve")
      .doc(
          "A named keyframe curve: when it wakes it registers under its object's name (a later one of the same name "
          "takes the name over) and switches its own object off; destroying the object removes the name.")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&findCurve<ky_animationCurve>>(
          "getCurve", MemberOptions{"name"}.doc("The curve registered under the name (exact, case counting), or null; "
                                                "a null name throws ArgumentNullException."))
      .method<&curveAt<ky_animationCurve>>(
          "Curve", MemberOptions{"_value"}.doc("The keyframe curve's value at the input; fits ky_delegate_ff."))
      .property<&getCurveData<ky_animationCurve>, &setCurveData<ky_animationCurve>>(
          "_curve", scripting::doc("The keyframe curve, a straight line from (0, 0) to (1, 1) by default."));

  // With the default of 100 there are 101 slots, each 0.01 wide, and an input of 1 lands in the
  // last, slot 100. The slots are made when the component wakes: if CurvePointCount is then raised
  // to 200, an input of 0.8 asks for slot 160 of 101 and throws. Two inputs within one slot return
  // the same value, so results step rather than glide.
  table.bindClass<ky_animationCurve2>("kyFramework", "ky_animationCurve2")
      .doc(
          "A named keyframe curve with a sampled cache; the registry property tweens look their curve names up "
          "in. Registers as ky_animationCurve does, in a registry of its own.")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&findCurve<ky_animationCurve2>>(
          "getCurve", MemberOptions{"name"}.doc("The curve registered under the name (exact, case counting), or null; "
                                                "a null name throws ArgumentNullException."))
      .method<&curveAt<ky_animationCurve2>>(
          "Curve", MemberOptions{"_value"}.doc(
                       "The curve's value, cached per slot of 1/CurvePointCount: the first input of a slot decides "
                       "what the slot returns from then on (a value of 0 is never cached). An input below 0 or past "
                       "the last slot (above 1) throws IndexOutOfRangeException."))
      .property<&getCurveData<ky_animationCurve2>, &setCurveData<ky_animationCurve2>>(
          "_curve", scripting::doc("The keyframe curve, a straight line from (0, 0) to (1, 1) by default; changing it "
                                   "does not clear the cache."))
      .property<SCRIPTING_FIELD(&ky_animationCurve2::CurvePointCount)>(
          "CurvePointCount", scripting::doc("The number of cache slots less one (100 by default), read when the "
                                            "component wakes; raising it later makes Curve throw."));

  // Bound directly, since these are static functions that need no adapting. At 0.5, SpeedDown
  // gives about 0.707 and SpeedUp about 0.293. MoveOutBack peaks at v = 0.5 / 0.7, about 0.714,
  // and its divisor is sin(0.7π), which brings the end to exactly 1. MoveBack, Shake and Shake2
  // end at 0, so a move shaped by them finishes where it started, not at its target. Shake and
  // Shake2 set off in opposite directions: at 0.125 they give -0.875 and 1.
  table.bindClass<ky_curves>("kyFramework", "ky_curves")
      .doc("Easing curves for tweens (each fits ky_delegate_ff): a progress from 0 to 1 in, the shaped progress out.")
      .staticMethod<&ky_curves::SpeedDown>("SpeedDown", MemberOptions{"v"}.doc("Fast start, slow end: sin(v × π / 2)."))
      .staticMethod<&ky_curves::SpeedUpDown>(
          "SpeedUpDown", MemberOptions{"v"}.doc("Slow start and end: (sin((v - 0.5) × π) + 1) / 2."))
      .staticMethod<&ky_curves::SpeedUp>("SpeedUp", MemberOptions{"v"}.doc("Slow start, fast end: sin((v - 1) × π / "
                                                                           "2) + 1."))
      .staticMethod<&ky_curves::MoveBack>(
          "MoveBack", MemberOptions{"v"}.doc("Out and back: sin(v × π), 1 at the middle and 0 at both ends."))
      .staticMethod<&ky_curves::MoveOutBack>(
          "MoveOutBack", MemberOptions{"v"}.doc("Overshoots and settles: sin(v × π × 0.7) / 0.809017, peaking near "
                                                "1.236 and ending at 1."))
      .staticMethod<&ky_curves::Shake>("Shake",
                                       MemberOptions{"v"}.doc("A fading shake around 0: (1 - v) × sin((1 - v) × 4π)."))
      .staticMethod<&ky_curves::Shake2>(
          "Shake2", MemberOptions{"v"}.doc("An even shake around 0: sin(v × 4π), two full swings."));

  // The casts are needed because &A::MoveTo alone names three functions. One alias serves several
  // names where the signatures agree: MoveOne fits MoveTo and RotateTo, OneSpaceOne fits
  // MoveAndScaleTo and ScaleAnRotateTo. C# callers can use parameter names as named arguments, so
  // the list overloads that say trans and toPos have to keep those names. PlayDropAndJump writes
  // its list by hand, as it has two durations, two curves and no delay; there position 6 is update
  // and 9 is jumpCurve.
  table.bindClass<A>("kyFramework", "ky_uiAnimation")
      .doc(
          "Ready-made move, scale, rotate, path and jump animations, run by a singleton of its own apart from "
          "ky_update (but scaled by ky_update.TimeScale). Each call captures its start values, starts one pooled "
          "tweener under tweenerTag or the family's one shared key, writes its objects every frame and calls "
          "update(progress) after; finish runs once when a ONCE tween ends. space 1 is local to the parent, "
          "anything else world. Bad arguments start nothing and report nothing. Main thread only.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&A::Instance>(
          "Instance", scripting::doc("The singleton, made on first use on a new object \"uiAnimation\" kept across "
                                     "scene loads."))
      .staticMethod<&tweener>("Tweener",
                              MemberOptions{"key", "_update", "_duration", "_delay", "_finish"}
                                  .withDefault(3, "0f")
                                  .withDefault(4, "null")
                                  .withResultType(scripting::NativeValueClass<std::shared_ptr<ky_tweener>>::csName)
                                  .doc("Starts a pooled one-shot tweener under the key (the very object: equal "
                                       "texts that are two objects are two keys): after _delay seconds _update gets "
                                       "the progress every frame for _duration seconds, then _finish runs. Set its "
                                       "curve and loop type on the result; drop it when it ends."))
      .staticMethod<&A::RemoveTweener>(
          "RemoveTweener", MemberOptions{"key", "t"}.doc("Ends one tweener of the key without its finish and returns "
                                                         "it to the pool."))
      .staticMethod<&A::ClearTweener>(
          "ClearTweener", MemberOptions{"key"}.doc("Ends every tweener of the key; no finish callback runs."))
      .staticMethod<static_cast<MoveOne>(&A::MoveTo)>(
          "MoveTo", family({"trans", "toPos"}, {"space"})
                        .doc("Moves the object from where it is now (in space) to toPos. Key \"animationMoveTo\"."))
      .staticMethod<static_cast<MoveTwo>(&A::MoveTo)>(
          "MoveTo", family({"transList", "toPosList"}, {"space"})
                        .doc("Moves each object from where it is now to its entry of toPosList, on one tweener; a "
                             "destroyed object at the call throws. Key \"animationMoveTo\"."))
      .staticMethod<static_cast<MoveThree>(&A::MoveTo)>(
          "MoveTo", family({"transList", "fromPosList", "toPosList"}, {"space"})
                        .doc("Moves each object from its entry of fromPosList to its entry of toPosList, on one "
                             "tweener; the lists are read every step. Key \"animationMoveTo\"."))
      .staticMethod<static_cast<BezierOne>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "toPos"}, {"space"})
                                .doc("Moves the object along the quadratic Bezier curve from fromPos through the "
                                     "control point fixPosList to toPos. Key \"animationBezierMoveTo\"."))
      .staticMethod<static_cast<BezierList>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "toPos"}, {"space"})
                                .doc("Moves each object along its own quadratic Bezier curve (the entries of the "
                                     "lists), on one tweener. Key \"animationBezierMoveTo\"."))
      .staticMethod<static_cast<CubicOne>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "fixPos2List", "toPos"}, {"space"})
                                .doc("Moves the object along the cubic Bezier curve from fromPos through the control "
                                     "points fixPosList and fixPos2List to toPos. Key \"animationBezierMoveTo\"."))
      .staticMethod<static_cast<CubicList>(&A::MoveWithBezier)>(
          "MoveWithBezier",
          family({"trans", "fromPos", "fixPosList", "fixPos2List", "toPos"}, {"space"})
              .doc("Moves each object along its own cubic Bezier curve, one tweener per live object under one key: "
                   "update and finish are called by each. Key \"animationBezierMoveTo\"."))
      .staticMethod<&A::MoveWithCatmullRom>(
          "MoveWithCatmullRom", family({"trans", "posList"}, {"space"})
                                    .doc("Moves the object through every point of posList (at least 2, else a warning) "
                                         "on a Catmull-Rom path, one segment per pair. The list is extended in place "
                                         "by a copy of its first and last points. Key \"animationCatmullRomMoveTo\"."))
      .staticMethod<static_cast<ScaleOne>(&A::ScaleTo)>(
          "ScaleTo",
          family({"trans", "toScale"}, {})
              .doc("Scales the object from its local scale now to toScale (always local). Key \"animationScaleTo\"."))
      .staticMethod<static_cast<ScaleList>(&A::ScaleTo)>(
          "ScaleTo", family({"transList", "toScaleList"}, {})
                         .doc("Scales each object to its entry of toScaleList, on one tweener; a destroyed object at "
                              "the call throws. Key \"animationScaleTo\"."))
      .staticMethod<static_cast<MoveOne>(&A::RotateTo)>(
          "RotateTo", family({"trans", "toEuler"}, {"space"})
                          .doc("Rotates the object from its rotation now (in space) to the Euler angles toEuler, in "
                               "degrees. Key \"animationRotateTo\"."))
      .staticMethod<static_cast<MoveTwo>(&A::RotateTo)>(
          "RotateTo", family({"transList", "toEulerList"}, {"space"})
                          .doc("Rotates each object to its entry of toEulerList (degrees), on one tweener; a destroyed "
                               "object at the call throws. Key \"animationRotateTo\"."))
      .staticMethod<static_cast<TwoSpaceOne>(&A::MoveAndRotateTo)>(
          "MoveAndRotateTo", family({"trans", "toPos", "toEuler"}, {"spacePos", "spaceRot"})
                                 .doc("Moves the object to toPos (in spacePos) while rotating it to toEuler in degrees "
                                      "(in spaceRot). Key \"animationMoveAndRotateTo\"."))
      .staticMethod<static_cast<TwoSpaceList>(&A::MoveAndRotateTo)>(
          "MoveAndRotateTo", family({"trans", "toPos", "toEuler"}, {"spacePos", "spaceRot"})
                                 .doc("Moves and rotates each object to its entries of the lists, on one tweener; a "
                                      "destroyed object at the call throws. Key \"animationMoveAndRotateTo\"."))
      .staticMethod<static_cast<OneSpaceOne>(&A::MoveAndScaleTo)>(
          "MoveAndScaleTo", family({"trans", "toPos", "toScale"}, {"spacePos"})
                                .doc("Moves the object to toPos (in spacePos) while scaling it to toScale. Key "
                                     "\"animationMoveAndScaleTo\"."))
      .staticMethod<static_cast<OneSpaceList>(&A::MoveAndScaleTo)>(
          "MoveAndScaleTo", family({"trans", "toPos", "toScale"}, {"spacePos"})
                                .doc("Moves and scales each object to its entries of the lists, on one tweener; a "
                                     "destroyed object at the call throws. Key \"animationMoveAndScaleTo\"."))
      .staticMethod<static_cast<OneSpaceOne>(&A::ScaleAnRotateTo)>(
          "ScaleAnRotateTo", family({"trans", "toScale", "toEuler"}, {"spaceRot"})
                                 .doc("Scales the object to toScale while rotating it to toEuler in degrees (in "
                                      "spaceRot). Key \"animationScaleAndRotateTo\"."))
      .staticMethod<static_cast<OneSpaceList>(&A::ScaleAnRotateTo)>(
          "ScaleAnRotateTo", family({"trans", "toScale", "toEuler"}, {"spaceRot"})
                                 .doc("Scales and rotates each object to its entries of the lists, on one tweener; a "
                                      "destroyed object at the call throws. Key \"animationScaleAndRotateTo\"."))
      .staticMethod<&A::PlayDropAndJump>(
          "PlayDropAndJump",
          MemberOptions{"transList", "fromPosList", "toPosList", "jumpHeight", "duration", "jumpDuration", "update",
                        "finish", "curve", "jumpCurve", "space", "tweenType"}
              .withDefault(6, "null")
              .withDefault(7, "null")
              .withDefault(8, "null")
              .withType(8, kCurve)
              .withDefault(9, "null")
              .withType(9, kCurve)
              .withDefault(10, "1")
              .withDefault(11, "global::kyFramework.ky_tweenType.ONCE")
              .doc("Drops each object from its entry of fromPosList to toPosList (no delay, fixed key "
                   "\"animationCandyDrop\"); when the drop ends, finish runs and the first child of each object "
                   "jumps as PlayCandyJump with jumpHeight, jumpDuration and jumpCurve. A looping drop never jumps."))
      .staticMethod<&A::PlayCandyJump>(
          "PlayCandyJump", family({"transList", "jumpHeight"}, {"space"}, true, false)
                               .doc("Sets each object's height to jumpHeight × progress (its x kept, z 0): the curve "
                                    "gives the rise and fall. Fixed key \"animationCandyJump\"."));
}
