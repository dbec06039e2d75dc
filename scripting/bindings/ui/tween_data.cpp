// The property tweens on the script side: kyFramework.ky_tweenCommonData and the tween data
// classes from ky_tweenDataBase down to the path tweens. Every data object is a script
// object carrying one shared ky_tweenDataBase (of its own class), so that each passes where
// its bases are taken; the facade keeps the timing object the script set (CommonData hands
// back that very object).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/exception.h"
#include "module/ui/tween/ky_tween_data.h"
#include "module/ui/tween/ky_tween_logic.h"
#include "module/ui/tween/ky_tween_path.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using kyFramework::ky_tweenCommonData;
using kyFramework::ky_tweenDataBase;

SCRIPTING_NATIVE_VALUE(std::shared_ptr<ky_tweenCommonData>, "kyFramework", "ky_tweenCommonData")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ky_tweenDataBase>, "kyFramework", "ky_tweenDataBase")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<kyFramework::Tween::ITweenLogic>, "kyFramework.Tween", "ITweenLogic")

template <>
struct scripting::NativeValueClass<std::shared_ptr<kyFramework::ky_tweenDataBezier2::BezierCurve2>> {
  static constexpr bool value = true;
  static constexpr const char* fullName = "kyFramework.ky_tweenDataBezier2/BezierCurve2";
  static constexpr const char* csName = "global::kyFramework.ky_tweenDataBezier2.BezierCurve2";
};
template <>
struct scripting::NativeValueClass<std::shared_ptr<kyFramework::ky_tweenDataBezier3::BezierCurve3>> {
  static constexpr bool value = true;
  static constexpr const char* fullName = "kyFramework.ky_tweenDataBezier3/BezierCurve3";
  static constexpr const char* csName = "global::kyFramework.ky_tweenDataBezier3.BezierCurve3";
};

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using kyFramework::Key;
using kyFramework::ky_tweenDataBezier2;
using kyFramework::ky_tweenDataBezier3;
using kyFramework::ky_tweenDataCircle;
using kyFramework::ky_tweenDataColor;
using kyFramework::ky_tweenDataColorMaterial;
using kyFramework::ky_tweenDataFloat;
using kyFramework::ky_tweenDataFloatMaterial;
using kyFramework::ky_tweenDataQuaternion;
using kyFramework::ky_tweenDataVector3;
using kyFramework::ky_tweenType;
using scripting::MemberOptions;
using Data = std::shared_ptr<ky_tweenDataBase>;
using Curve2 = std::shared_ptr<ky_tweenDataBezier2::BezierCurve2>;
using Curve3 = std::shared_ptr<ky_tweenDataBezier3::BezierCurve3>;

// The data object as its own class; a script object of another class is an invalid cast.
template <class T>
T& as(ky_tweenDataBase& data) {
  auto* typed = dynamic_cast<T*>(&data);
  if (!typed) throw engine::InvalidCastException("Specified cast is not valid.");
  return *typed;
}

template <class T, class... A>
void attach(MonoObject* self, A... args) {
  scripting::attachNativeValue(self, Data(std::make_shared<T>(std::move(args)...)));
}

void attachCommon(MonoObject* self, float duration, float delay, ky_tweenType type) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenCommonData>(duration, delay, type));
}
float commonDuration(ky_tweenCommonData& c) { return c.duration; }
float commonDelay(ky_tweenCommonData& c) { return c.delay; }
ky_tweenType commonType(ky_tweenCommonData& c) { return c.tweenType; }

// --- ky_tweenDataBase ---
void setCommonData(ky_tweenDataBase& d, std::shared_ptr<ky_tweenCommonData> c) { d.SetCommonData(std::move(c)); }
Key getTag(ky_tweenDataBase& d) { return d.tweenTag(); }
void setTag(ky_tweenDataBase& d, Key tag) { d.setTweenTag(std::move(tag)); }
MonoObject* getLogic(ky_tweenDataBase& d) { return scripting::nativeValueOrNull(d.Tweener()); }
void play(ky_tweenDataBase& d) { d.Play(); }
void stop(ky_tweenDataBase& d) { d.Stop(); }
std::optional<std::string> getCurve(ky_tweenDataBase& d) { return d.curve; }
void setCurve(ky_tweenDataBase& d, std::optional<std::string> c) { d.curve = std::move(c); }
engine::Ref<engine::Transform> getTransform(ky_tweenDataBase& d) { return d.transform; }
void setTransform(ky_tweenDataBase& d, engine::Ref<engine::Transform> t) { d.transform = std::move(t); }
std::function<void()> getFinish(ky_tweenDataBase& d) { return scripting::readField(d.finish); }
void setFinish(ky_tweenDataBase& d, std::function<void()> f) { d.finish = std::move(f); }

// --- the value classes: values, GetValue, MoveTo and the factories ---
#define TWEEN_VALUE_MEMBERS(Class, Value)                                           \
  Value Class##_from(ky_tweenDataBase& d) { return as<Class>(d).fromData; }         \
  void Class##_setFrom(ky_tweenDataBase& d, Value v) { as<Class>(d).fromData = v; } \
  Value Class##_to(ky_tweenDataBase& d) { return as<Class>(d).toData; }             \
  void Class##_setTo(ky_tweenDataBase& d, Value v) { as<Class>(d).toData = v; }     \
  Value Class##_value(ky_tweenDataBase& d, float v) { return as<Class>(d).GetValue(v); }
TWEEN_VALUE_MEMBERS(ky_tweenDataFloat, float)
TWEEN_VALUE_MEMBERS(ky_tweenDataColor, Color)
TWEEN_VALUE_MEMBERS(ky_tweenDataVector3, Vector3)
TWEEN_VALUE_MEMBERS(ky_tweenDataQuaternion, Quaternion)
#undef TWEEN_VALUE_MEMBERS

void floatMoveTo(ky_tweenDataBase& d, float to) { as<ky_tweenDataFloat>(d).MoveTo(to); }
void colorMoveTo(ky_tweenDataBase& d, const Color& to) { as<ky_tweenDataColor>(d).MoveTo(to); }
void vectorMoveTo(ky_tweenDataBase& d, const Vector3& to) { as<ky_tweenDataVector3>(d).MoveTo(to); }
void eulerMoveTo(ky_tweenDataBase& d, const Vector3& to) { as<ky_tweenDataQuaternion>(d).MoveTo(to); }
void rotationMoveTo(ky_tweenDataBase& d, const Quaternion& to) { as<ky_tweenDataQuaternion>(d).MoveTo(to); }

template <class T, void (T::*Factory)()>
void factory(ky_tweenDataBase& d) {
  (as<T>(d).*Factory)();
}

std::string floatPropertyName(ky_tweenDataBase& d) { return as<ky_tweenDataFloatMaterial>(d).propertyName; }
int floatMaterialIndex(ky_tweenDataBase& d) { return as<ky_tweenDataFloatMaterial>(d).materialIndex; }
std::string colorPropertyName(ky_tweenDataBase& d) { return as<ky_tweenDataColorMaterial>(d).propertyName; }
int colorMaterialIndex(ky_tweenDataBase& d) { return as<ky_tweenDataColorMaterial>(d).materialIndex; }

// --- path tweens ---
void bezier2Add(ky_tweenDataBase& d, const Vector2& p) { as<ky_tweenDataBezier2>(d).AddCtrlPoint(p); }
void bezier2Overlap(ky_tweenDataBase& d, Curve2 c) { as<ky_tweenDataBezier2>(d).OverlapBezier(std::move(c)); }
Curve2 bezier2Get(ky_tweenDataBase& d) { return as<ky_tweenDataBezier2>(d).Bezier; }
void bezier2Set(ky_tweenDataBase& d, Curve2 c) { as<ky_tweenDataBezier2>(d).Bezier = std::move(c); }
void bezier3Add(ky_tweenDataBase& d, const Vector3& p) { as<ky_tweenDataBezier3>(d).AddCtrlPoint(p); }
void bezier3Overlap(ky_tweenDataBase& d, Curve3 c) { as<ky_tweenDataBezier3>(d).OverlapBezier(std::move(c)); }
Curve3 bezier3Get(ky_tweenDataBase& d) { return as<ky_tweenDataBezier3>(d).Bezier; }
void bezier3Set(ky_tweenDataBase& d, Curve3 c) { as<ky_tweenDataBezier3>(d).Bezier = std::move(c); }
void circlePlayClockwise(ky_tweenDataBase& d) { as<ky_tweenDataCircle>(d).Play_Clockwise(); }
void circlePlayCounter(ky_tweenDataBase& d) { as<ky_tweenDataCircle>(d).Play_Counterclockwise(); }
Vector3 circleCenter(ky_tweenDataBase& d) { return as<ky_tweenDataCircle>(d).Center; }
void circleSetCenter(ky_tweenDataBase& d, const Vector3& c) { as<ky_tweenDataCircle>(d).Center = c; }
bool circleClockwise(ky_tweenDataBase& d) { return as<ky_tweenDataCircle>(d).IsClockwise; }
void circleSetClockwise(ky_tweenDataBase& d, bool c) { as<ky_tweenDataCircle>(d).IsClockwise = c; }
void attachCurve2(MonoObject* self) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenDataBezier2::BezierCurve2>());
}
void attachCurve3(MonoObject* self) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenDataBezier3::BezierCurve3>());
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_tweenCommonData>("kyFramework", "ky_tweenCommonData")
      .staticMethod<&attachCommon>("Attach", MemberOptions{"self", "duration", "delay", "tweenType"}.asInternal())
      .property<&commonDuration>("duration")
      .property<&commonDelay>("delay")
      .property<&commonType>("tweenType");

  table.bindClass<kyFramework::Tween::ITweenLogic>("kyFramework.Tween", "ITweenLogic");

  table.bindClass<ky_tweenDataBase>("kyFramework", "ky_tweenDataBase")
      .staticMethod<&attach<ky_tweenDataBase>>("AttachBase", scripting::internalMember())
      .method<&setCommonData>("SetCommonDataNative", MemberOptions{"commonData"}.asInternal())
      .property<&getTag, &setTag>("tweenTag")
      .property<&getLogic>("Tweener",
                           MemberOptions{}.withResultType(
                               scripting::NativeValueClass<std::shared_ptr<kyFramework::Tween::ITweenLogic>>::csName))
      .method<&play>("Play")
      .method<&stop>("Stop")
      .property<&getCurve, &setCurve>("curve")
      .property<&getTransform, &setTransform>("transform")
      .property<&getFinish, &setFinish>("finish");

  table.bindClass<ky_tweenDataFloat>("kyFramework", "ky_tweenDataFloat")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataFloat, float, float>>("AttachFloat",
                                                              MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataFloat_value>("GetValue", {"v"})
      .method<&floatMoveTo>("MoveTo", {"to"})
      .property<&ky_tweenDataFloat_from, &ky_tweenDataFloat_setFrom>("fromData")
      .property<&ky_tweenDataFloat_to, &ky_tweenDataFloat_setTo>("toData")
      .method<&factory<ky_tweenDataFloat, &ky_tweenDataFloat::CreateTween_ImageFill>>("CreateTween_ImageFill")
      .method<&factory<ky_tweenDataFloat, &ky_tweenDataFloat::CreateTween_CanvasGroup>>("CreateTween_CanvasGroup");

  table.bindClass<ky_tweenDataFloatMaterial>("kyFramework", "ky_tweenDataFloatMaterial")
      .base<ky_tweenDataFloat>()
      .staticMethod<&attach<ky_tweenDataFloatMaterial, std::string, float, float, int>>(
          "AttachFloatMaterial",
          MemberOptions{"self", "propertyName", "fromData", "toData", "materialIndex"}.asInternal())
      .method<&factory<ky_tweenDataFloatMaterial, &ky_tweenDataFloatMaterial::CreateTween_MaterialFloat>>(
          "CreateTween_MaterialFloat")
      .property<&floatPropertyName>("propertyName")
      .property<&floatMaterialIndex>("materialIndex");

  table.bindClass<ky_tweenDataColor>("kyFramework", "ky_tweenDataColor")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataColor, Color, Color>>("AttachColor",
                                                              MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataColor_value>("GetValue", {"v"})
      .method<&colorMoveTo>("MoveTo", {"to"})
      .property<&ky_tweenDataColor_from, &ky_tweenDataColor_setFrom>("fromData")
      .property<&ky_tweenDataColor_to, &ky_tweenDataColor_setTo>("toData");

  table.bindClass<ky_tweenDataColorMaterial>("kyFramework", "ky_tweenDataColorMaterial")
      .base<ky_tweenDataColor>()
      .staticMethod<&attach<ky_tweenDataColorMaterial, std::string, Color, Color, int>>(
          "AttachColorMaterial",
          MemberOptions{"self", "propertyName", "fromData", "toData", "materialIndex"}.asInternal())
      .method<&factory<ky_tweenDataColorMaterial, &ky_tweenDataColorMaterial::CreateTween_MaterialColor>>(
          "CreateTween_MaterialColor")
      .property<&colorPropertyName>("propertyName")
      .property<&colorMaterialIndex>("materialIndex");

  table.bindClass<ky_tweenDataVector3>("kyFramework", "ky_tweenDataVector3")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataVector3, Vector3, Vector3>>(
          "AttachVector3", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataVector3_value>("GetValue", {"v"})
      .method<&vectorMoveTo>("MoveTo", {"to"})
      .property<&ky_tweenDataVector3_from, &ky_tweenDataVector3_setFrom>("fromData")
      .property<&ky_tweenDataVector3_to, &ky_tweenDataVector3_setTo>("toData")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_AnchordPos>>("CreateTween_AnchordPos")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_AnchordPos3d>>("CreateTween_AnchordPos3d")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalEuler>>("CreateTween_LocalEuler")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalPos>>("CreateTween_LocalPos")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalScale>>("CreateTween_LocalScale")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_WorldEuler>>("CreateTween_WorldEuler")
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_WorldPos>>("CreateTween_WorldPos");

  table.bindClass<ky_tweenDataQuaternion>("kyFramework", "ky_tweenDataQuaternion")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataQuaternion, Vector3, Vector3>>("AttachEuler",
                                                                       MemberOptions{"self", "from", "to"}.asInternal())
      .staticMethod<&attach<ky_tweenDataQuaternion, Quaternion, Quaternion>>(
          "AttachRotation", MemberOptions{"self", "from", "to"}.asInternal())
      .method<&ky_tweenDataQuaternion_value>("GetValue", {"v"})
      .method<&eulerMoveTo>("MoveTo", {"to"})
      .method<&rotationMoveTo>("MoveTo", {"to"})
      .property<&ky_tweenDataQuaternion_from, &ky_tweenDataQuaternion_setFrom>("fromData")
      .property<&ky_tweenDataQuaternion_to, &ky_tweenDataQuaternion_setTo>("toData");

  table.bindClass<ky_tweenDataBezier2::BezierCurve2>("kyFramework", "ky_tweenDataBezier2.BezierCurve2")
      .staticMethod<&attachCurve2>("Attach", scripting::internalMember());
  table.bindClass<ky_tweenDataBezier2>("kyFramework", "ky_tweenDataBezier2")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataBezier2, Vector3, Vector3>>(
          "AttachBezier2", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&bezier2Add>("AddCtrlPoint", {"point"})
      .method<&bezier2Overlap>("OverlapBezier", {"newCurve"})
      .property<&bezier2Get, &bezier2Set>("Bezier");

  table.bindClass<ky_tweenDataBezier3::BezierCurve3>("kyFramework", "ky_tweenDataBezier3.BezierCurve3")
      .staticMethod<&attachCurve3>("Attach", scripting::internalMember());
  table.bindClass<ky_tweenDataBezier3>("kyFramework", "ky_tweenDataBezier3")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataBezier3, Vector3, Vector3>>(
          "AttachBezier3", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&bezier3Add>("AddCtrlPoint", {"point"})
      .method<&bezier3Overlap>("OverlapBezier", {"newCurve"})
      .property<&bezier3Get, &bezier3Set>("Bezier");

  table.bindClass<ky_tweenDataCircle>("kyFramework", "ky_tweenDataCircle")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataCircle, Vector3, Vector3>>(
          "AttachCircle", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&circlePlayClockwise>("Play_Clockwise")
      .method<&circlePlayCounter>("Play_Counterclockwise")
      .property<&circleCenter, &circleSetCenter>("Center")
      .property<&circleClockwise, &circleSetClockwise>("IsClockwise");
}
