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

const char* const kCurve = "global::kyFramework.ky_delegate_ff";

template <class C>
C* findCurve(const std::optional<std::string>& name) {
  return C::getCurve(name ? &*name : nullptr);
}
template <class C>
float curveAt(C& c, float v) {
  return c.Curve(v);
}
template <class C>
std::shared_ptr<engine::AnimationCurve> getCurveData(C& c) {
  return c._curve;
}
template <class C>
void setCurveData(C& c, std::shared_ptr<engine::AnimationCurve> curve) {
  c._curve = std::move(curve);
}

MonoObject* tweener(const Key& key, Up update, float duration, float delay, Fin finish) {
  return scripting::nativeValueOrNull(A::Tweener(key, std::move(update), duration, delay, std::move(finish)));
}

// The options of a family: its own parameters, then the common ones with their C# defaults.
MemberOptions family(std::initializer_list<std::string> own, std::initializer_list<std::string> spaces,
                     bool delay = true, bool tag = true) {
  MemberOptions o;
  o.paramNames.assign(own);
  auto add = [&o](std::string name, std::string literal, std::string type = {}) {
    o.paramNames.push_back(std::move(name));
    const std::size_t i = o.paramNames.size() - 1;
    if (!literal.empty()) o = o.withDefault(i, std::move(literal));
    if (!type.empty()) o = o.withType(i, std::move(type));
  };
  add("duration", "");
  if (delay) add("delay", "0f");
  add("update", "null");
  add("finish", "null");
  add("curve", "null", kCurve);
  for (const std::string& s : spaces) add(s, "1");
  add("tweenType", "global::kyFramework.ky_tweenType.ONCE");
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

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_animationCurve>("kyFramework", "ky_animationCurve")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&findCurve<ky_animationCurve>>("getCurve", {"name"})
      .method<&curveAt<ky_animationCurve>>("Curve", {"_value"})
      .property<&getCurveData<ky_animationCurve>, &setCurveData<ky_animationCurve>>("_curve");

  table.bindClass<ky_animationCurve2>("kyFramework", "ky_animationCurve2")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&findCurve<ky_animationCurve2>>("getCurve", {"name"})
      .method<&curveAt<ky_animationCurve2>>("Curve", {"_value"})
      .property<&getCurveData<ky_animationCurve2>, &setCurveData<ky_animationCurve2>>("_curve")
      .property<SCRIPTING_FIELD(&ky_animationCurve2::CurvePointCount)>("CurvePointCount");

  table.bindClass<ky_curves>("kyFramework", "ky_curves")
      .staticMethod<&ky_curves::SpeedDown>("SpeedDown", {"v"})
      .staticMethod<&ky_curves::SpeedUpDown>("SpeedUpDown", {"v"})
      .staticMethod<&ky_curves::SpeedUp>("SpeedUp", {"v"})
      .staticMethod<&ky_curves::MoveBack>("MoveBack", {"v"})
      .staticMethod<&ky_curves::MoveOutBack>("MoveOutBack", {"v"})
      .staticMethod<&ky_curves::Shake>("Shake", {"v"})
      .staticMethod<&ky_curves::Shake2>("Shake2", {"v"});

  table.bindClass<A>("kyFramework", "ky_uiAnimation")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&A::Instance>("Instance")
      .staticMethod<&tweener>("Tweener",
                              MemberOptions{"key", "_update", "_duration", "_delay", "_finish"}
                                  .withDefault(3, "0f")
                                  .withDefault(4, "null")
                                  .withResultType(scripting::NativeValueClass<std::shared_ptr<ky_tweener>>::csName))
      .staticMethod<&A::RemoveTweener>("RemoveTweener", {"key", "t"})
      .staticMethod<&A::ClearTweener>("ClearTweener", {"key"})
      .staticMethod<static_cast<MoveOne>(&A::MoveTo)>("MoveTo", family({"trans", "toPos"}, {"space"}))
      .staticMethod<static_cast<MoveTwo>(&A::MoveTo)>("MoveTo", family({"transList", "toPosList"}, {"space"}))
      .staticMethod<static_cast<MoveThree>(&A::MoveTo)>("MoveTo",
                                                        family({"transList", "fromPosList", "toPosList"}, {"space"}))
      .staticMethod<static_cast<BezierOne>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "toPos"}, {"space"}))
      .staticMethod<static_cast<BezierList>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "toPos"}, {"space"}))
      .staticMethod<static_cast<CubicOne>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "fixPos2List", "toPos"}, {"space"}))
      .staticMethod<static_cast<CubicList>(&A::MoveWithBezier)>(
          "MoveWithBezier", family({"trans", "fromPos", "fixPosList", "fixPos2List", "toPos"}, {"space"}))
      .staticMethod<&A::MoveWithCatmullRom>("MoveWithCatmullRom", family({"trans", "posList"}, {"space"}))
      .staticMethod<static_cast<ScaleOne>(&A::ScaleTo)>("ScaleTo", family({"trans", "toScale"}, {}))
      .staticMethod<static_cast<ScaleList>(&A::ScaleTo)>("ScaleTo", family({"transList", "toScaleList"}, {}))
      .staticMethod<static_cast<MoveOne>(&A::RotateTo)>("RotateTo", family({"trans", "toEuler"}, {"space"}))
      .staticMethod<static_cast<MoveTwo>(&A::RotateTo)>("RotateTo", family({"transList", "toEulerList"}, {"space"}))
      .staticMethod<static_cast<TwoSpaceOne>(&A::MoveAndRotateTo)>(
          "MoveAndRotateTo", family({"trans", "toPos", "toEuler"}, {"spacePos", "spaceRot"}))
      .staticMethod<static_cast<TwoSpaceList>(&A::MoveAndRotateTo)>(
          "MoveAndRotateTo", family({"trans", "toPos", "toEuler"}, {"spacePos", "spaceRot"}))
      .staticMethod<static_cast<OneSpaceOne>(&A::MoveAndScaleTo)>("MoveAndScaleTo",
                                                                  family({"trans", "toPos", "toScale"}, {"spacePos"}))
      .staticMethod<static_cast<OneSpaceList>(&A::MoveAndScaleTo)>("MoveAndScaleTo",
                                                                   family({"trans", "toPos", "toScale"}, {"spacePos"}))
      .staticMethod<static_cast<OneSpaceOne>(&A::ScaleAnRotateTo)>(
          "ScaleAnRotateTo", family({"trans", "toScale", "toEuler"}, {"spaceRot"}))
      .staticMethod<static_cast<OneSpaceList>(&A::ScaleAnRotateTo)>(
          "ScaleAnRotateTo", family({"trans", "toScale", "toEuler"}, {"spaceRot"}))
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
              .withDefault(11, "global::kyFramework.ky_tweenType.ONCE"))
      .staticMethod<&A::PlayCandyJump>("PlayCandyJump", family({"transList", "jumpHeight"}, {"space"}, true, false));
}
