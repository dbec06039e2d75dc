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

// Lets scripts build, configure and play tweens of a single property. An internal Attach function
// makes the native object and ties it to the script object; then timing, transform and callback
// are set, a CreateTween_ factory supplies the logic, and Play starts it. Since script objects
// carry a pointer to the base class, the wrappers take ky_tweenDataBase& and go through as<T>()
// when they need members of a derived class. The timing and the two Bezier curve classes are
// separate shared objects with wrappers of their own. The order of calls matters: Play without
// timing, transform or logic starts nothing.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ky_tweenCommonData>, "kyFramework", "ky_tweenCommonData")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ky_tweenDataBase>, "kyFramework", "ky_tweenDataBase")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<kyFramework::Tween::ITweenLogic>, "kyFramework.Tween", "ITweenLogic")

template <>
struct scripting::NativeValueClass<std::shared_ptr<kyFramework::ky_tweenDataBezier2::BezierCurve2>> {
  // Written out by hand because the curve is a nested class, whose two names below are spelled
  // differently. The specialisation has to stand before the first code that wraps or unwraps a
  // Curve2, since C++ does not allow a template to be specialised after it has been used for that
  // type.
  static constexpr bool value = true;
  // The runtime's spelling, in which a slash separates a nested class from the class around it.
  // With a dot here, the runtime would look for a namespace instead of an enclosing class.
  static constexpr const char* fullName = "kyFramework.ky_tweenDataBezier2/BezierCurve2";
  // The spelling for C# source, where a nested class is reached with a dot.
  static constexpr const char* csName = "global::kyFramework.ky_tweenDataBezier2.BezierCurve2";
};
template <>
struct scripting::NativeValueClass<std::shared_ptr<kyFramework::ky_tweenDataBezier3::BezierCurve3>> {
  // The same pattern as for BezierCurve2: a slash in the runtime name, a dot in the C# name. A
  // rename of the class has to be made in both strings.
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
  // The pointer form of dynamic_cast gives null on a mismatch instead of throwing std::bad_cast.
  // Derived classes pass: a ky_tweenDataFloatMaterial is accepted where a ky_tweenDataFloat is
  // asked for, which is how the material classes use the float and colour wrappers.
  auto* typed = dynamic_cast<T*>(&data);
  // Wrappers accept any data object as far as their signature goes, so this is where a wrong class
  // is caught. The text is the one .NET itself uses for a failed cast, so scripts see a familiar
  // error.
  if (!typed) throw engine::InvalidCastException("Specified cast is not valid.");
  // The reference points into the data object and owns nothing. The wrappers use it within one
  // call and don't keep it.
  return *typed;
}

// Stands in for a constructor: T is the native class to make and A its constructor arguments. The
// bindings below spell out the argument types, as in attach<ky_tweenDataFloat, float, float>,
// which gives the binder one exact signature to read.
template <class T, class... A>
void attach(MonoObject* self, A... args) {
  // The new object is turned into a Data pointer before it is attached, because
  // shared_ptr<ky_tweenDataBase> is the type registered above; a shared_ptr<T> would be a
  // different type to the binder. The object stays a full T behind that pointer, so as<T>() can
  // find its way back and the right destructor runs.
  scripting::attachNativeValue(self, Data(std::make_shared<T>(std::move(args)...)));
}

// Needs its own function, as the timing object is not a ky_tweenDataBase and is attached under its
// own pointer type. One timing object can serve several tweens, since it is shared and scripts
// cannot change it.
void attachCommon(MonoObject* self, float duration, float delay, ky_tweenType type) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenCommonData>(duration, delay, type));
}
// The three values have getters but no setters, so a script that wants another duration, delay or
// loop type has to make a new timing object and set that on the tween.
float commonDuration(ky_tweenCommonData& c) { return c.duration; }
float commonDelay(ky_tweenCommonData& c) { return c.delay; }
ky_tweenType commonType(ky_tweenCommonData& c) { return c.tweenType; }

// Summaries shared by the value classes.
const char* const kFrom = "The start value; MoveTo reads the property's present value into it.";
const char* const kTo = "The end value.";
// Say fromData is 0, toData is 1 and the property stands at 0.4 in mid-run. MoveTo(0) then makes
// fromData 0.4 and toData 0 and takes the whole duration for that shorter way. The earlier tween
// still writes the same property, so call Stop first where the two must not compete.
const char* const kMoveTo =
    "Re-targets the tween: reads the property's present value into fromData, sets toData and plays again over a "
    "full duration. Tweens already running under the tag go on. Throws NullReferenceException without a logic.";
const char* const kPropertyName = "The material property tweened, by name.";
const char* const kMaterialIndex = "Which of the target renderer's materials is tweened (0 by default).";
// Shared by both Bezier classes. Sharing the curve means that control points added later through
// either holder change the path of both.
const char* const kOverlap =
    "Replaces the curve with the given one (shared, not copied), whose start and end then apply; null makes every "
    "step fail (logged by the tween clock).";
const char* const kBezier = "The path: start, end and control points; made from fromData and toData.";

// --- ky_tweenDataBase ---
void setCommonData(ky_tweenDataBase& d, std::shared_ptr<ky_tweenCommonData> c) { d.SetCommonData(std::move(c)); }
// Gives the key in effect, not the stored field: with no tag set, the result is the transform.
Key getTag(ky_tweenDataBase& d) { return d.tweenTag(); }
// Stop finds running tweens by the tag, so set it before Play and leave it alone until the tween
// has ended or been stopped.
void setTag(ky_tweenDataBase& d, Key tag) { d.setTweenTag(std::move(tag)); }
// Returns a MonoObject* so that a missing logic can reach the script as null. The C# type is lost
// that way and is given again by withResultType in the table.
MonoObject* getLogic(ky_tweenDataBase& d) { return scripting::nativeValueOrNull(d.Tweener()); }
void play(ky_tweenDataBase& d) { d.Play(); }
// Works by key, not by object. Two untagged tweens on one transform, say a move and a scale, share
// the transform as their key, so stopping the one stops the other; give them separate tags to stop
// them singly.
void stop(ky_tweenDataBase& d) { d.Stop(); }
// An optional, so that a script can tell no curve (null) from a name. The name is a copy, and
// assigning to the property is the way to change it.
std::optional<std::string> getCurve(ky_tweenDataBase& d) { return d.curve; }
void setCurve(ky_tweenDataBase& d, std::optional<std::string> c) { d.curve = std::move(c); }
engine::Ref<engine::Transform> getTransform(ky_tweenDataBase& d) { return d.transform; }
void setTransform(ky_tweenDataBase& d, engine::Ref<engine::Transform> t) { d.transform = std::move(t); }
std::function<void()> getFinish(ky_tweenDataBase& d) { return scripting::readField(d.finish); }
// Replaces the one callback that is stored; there is no list of listeners here. A tween under way
// goes on with the callback it started with, so set this before Play.
void setFinish(ky_tweenDataBase& d, std::function<void()> f) { d.finish = std::move(f); }

// --- the value classes: values, GetValue, MoveTo and the factories ---
#define TWEEN_VALUE_MEMBERS(Class, Value)                                           \
  Value Class##_from(ky_tweenDataBase& d) { return as<Class>(d).fromData; }         \
  void Class##_setFrom(ky_tweenDataBase& d, Value v) { as<Class>(d).fromData = v; } \
  Value Class##_to(ky_tweenDataBase& d) { return as<Class>(d).toData; }             \
  void Class##_setTo(ky_tweenDataBase& d, Value v) { as<Class>(d).toData = v; }     \
  Value Class##_value(ky_tweenDataBase& d, float v) { return as<Class>(d).GetValue(v); }
// Each use makes five free functions, here ky_tweenDataFloat_from, _setFrom, _to, _setTo and
// _value, whose names the table below refers to. The setters write the field and nothing more:
// they neither start a tween nor redo the difference taken at Play, so a new toData counts from
// the next Play.
TWEEN_VALUE_MEMBERS(ky_tweenDataFloat, float)
TWEEN_VALUE_MEMBERS(ky_tweenDataColor, Color)
TWEEN_VALUE_MEMBERS(ky_tweenDataVector3, Vector3)
TWEEN_VALUE_MEMBERS(ky_tweenDataQuaternion, Quaternion)
#undef TWEEN_VALUE_MEMBERS

void floatMoveTo(ky_tweenDataBase& d, float to) { as<ky_tweenDataFloat>(d).MoveTo(to); }
void colorMoveTo(ky_tweenDataBase& d, const Color& to) { as<ky_tweenDataColor>(d).MoveTo(to); }
// Also reached by the Bezier and circle tweens, which have ky_tweenDataVector3 as their base.
void vectorMoveTo(ky_tweenDataBase& d, const Vector3& to) { as<ky_tweenDataVector3>(d).MoveTo(to); }
// This and the next function have names of their own so that each has an unambiguous address; the
// table binds both as MoveTo and C# chooses by argument type. The native overload is chosen the
// same way, Vector3 for Euler angles and Quaternion for a rotation.
void eulerMoveTo(ky_tweenDataBase& d, const Vector3& to) { as<ky_tweenDataQuaternion>(d).MoveTo(to); }
void rotationMoveTo(ky_tweenDataBase& d, const Quaternion& to) { as<ky_tweenDataQuaternion>(d).MoveTo(to); }

// Turns a member function into a plain function with the signature the binder is given elsewhere.
// As the member pointer is a template argument, each factory becomes a function of its own, and
// as<T>() checks the object's class before the call.
template <class T, void (T::*Factory)()>
void factory(ky_tweenDataBase& d) {
  (as<T>(d).*Factory)();
}

// The float and colour material classes come from different bases, so the property name and
// material index need a pair of getters for each. No setters exist: another property or material
// takes a new data object.
std::string floatPropertyName(ky_tweenDataBase& d) { return as<ky_tweenDataFloatMaterial>(d).propertyName; }
int floatMaterialIndex(ky_tweenDataBase& d) { return as<ky_tweenDataFloatMaterial>(d).materialIndex; }
std::string colorPropertyName(ky_tweenDataBase& d) { return as<ky_tweenDataColorMaterial>(d).propertyName; }
int colorMaterialIndex(ky_tweenDataBase& d) { return as<ky_tweenDataColorMaterial>(d).materialIndex; }

// --- path tweens ---
void bezier2Add(ky_tweenDataBase& d, const Vector2& p) { as<ky_tweenDataBezier2>(d).AddCtrlPoint(p); }
// The curve is moved on to OverlapBezier, and the script's own object keeps its share of it.
void bezier2Overlap(ky_tweenDataBase& d, Curve2 c) { as<ky_tweenDataBezier2>(d).OverlapBezier(std::move(c)); }
// Returns the curve in use, not a copy, so a script can pass it to a second tween and both then
// follow one path.
Curve2 bezier2Get(ky_tweenDataBase& d) { return as<ky_tweenDataBezier2>(d).Bezier; }
// Writes the field directly, whereas bezier2Overlap goes through the class's OverlapBezier method.
void bezier2Set(ky_tweenDataBase& d, Curve2 c) { as<ky_tweenDataBezier2>(d).Bezier = std::move(c); }
// Differs from bezier2Add in taking a Vector3, so these control points can leave the x-y plane.
void bezier3Add(ky_tweenDataBase& d, const Vector3& p) { as<ky_tweenDataBezier3>(d).AddCtrlPoint(p); }
void bezier3Overlap(ky_tweenDataBase& d, Curve3 c) { as<ky_tweenDataBezier3>(d).OverlapBezier(std::move(c)); }
Curve3 bezier3Get(ky_tweenDataBase& d) { return as<ky_tweenDataBezier3>(d).Bezier; }
void bezier3Set(ky_tweenDataBase& d, Curve3 c) { as<ky_tweenDataBezier3>(d).Bezier = std::move(c); }
// The direction stays set on the object, so a plain Play afterwards sweeps the same way until
// IsClockwise is changed.
void circlePlayClockwise(ky_tweenDataBase& d) { as<ky_tweenDataCircle>(d).Play_Clockwise(); }
void circlePlayCounter(ky_tweenDataBase& d) { as<ky_tweenDataCircle>(d).Play_Counterclockwise(); }
Vector3 circleCenter(ky_tweenDataBase& d) { return as<ky_tweenDataCircle>(d).Center; }
// Stores the wish only; the arc is worked out at the next Play, so a change made in mid-run does
// not bend the arc under way.
void circleSetCenter(ky_tweenDataBase& d, const Vector3& c) { as<ky_tweenDataCircle>(d).Center = c; }
bool circleClockwise(ky_tweenDataBase& d) { return as<ky_tweenDataCircle>(d).IsClockwise; }
void circleSetClockwise(ky_tweenDataBase& d, bool c) { as<ky_tweenDataCircle>(d).IsClockwise = c; }
// Takes no points. The curve is attached under its own pointer type, which is what the
// hand-written NativeValueClass specialisation near the top is for.
void attachCurve2(MonoObject* self) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenDataBezier2::BezierCurve2>());
}
void attachCurve3(MonoObject* self) {
  scripting::attachNativeValue(self, std::make_shared<ky_tweenDataBezier3::BezierCurve3>());
}

}  // namespace

// Attach functions are bound as static methods with the script object passed in as self, because
// no native object exists yet at that point. The other wrappers receive the native object, which
// is not listed among the names. Each base class is bound ahead of the classes that name it in
// base.
SCRIPT_BINDINGS(table) {
  table.bindClass<ky_tweenCommonData>("kyFramework", "ky_tweenCommonData")
      .doc("The timing of one property tween, fixed at construction.")
      .staticMethod<&attachCommon>("Attach", MemberOptions{"self", "duration", "delay", "tweenType"}.asInternal())
      .property<&commonDuration>("duration", scripting::doc("Seconds of one run."))
      .property<&commonDelay>("delay", scripting::doc("Seconds of scheduler time before the tween starts (0 by "
                                                      "default)."))
      .property<&commonType>("tweenType", scripting::doc("The loop type (ONCE by default); only ONCE tweens end and "
                                                         "call finish."));

  // Bound without members, so to a script the logic is a handle: it can be held or compared with
  // null, while the work is done on the native side.
  table.bindClass<kyFramework::Tween::ITweenLogic>("kyFramework.Tween", "ITweenLogic")
      .doc(
          "The logic a tween data object drives: it reads the target property into the start value and writes "
          "each step's value into it. Attached by the data classes' CreateTween_ factories.");

  // Play, Stop, the tag, the curve name and the callback are bound once here and reach the other
  // data classes through base. SetCommonDataNative is internal: scripts use CommonData, whose
  // script side keeps the timing object as well. Each Play adds a tween, so two calls in a row
  // leave two tweens writing one property and finish is called for both if they are ONCE tweens.
  table.bindClass<ky_tweenDataBase>("kyFramework", "ky_tweenDataBase")
      .doc(
          "A property tween of one scene object: its timing, target transform, curve, tag and finish callback, "
          "and the logic that writes the property. Set CommonData and transform, attach a logic with a "
          "CreateTween_ factory, then Play. Steps run on the main thread in ky_update's tweener pass.")
      .staticMethod<&attach<ky_tweenDataBase>>("AttachBase", scripting::internalMember())
      .method<&setCommonData>("SetCommonDataNative", MemberOptions{"commonData"}.asInternal())
      .property<&getTag, &setTag>(
          "tweenTag", scripting::doc("The key the tween is scheduled and stopped under: the tag set here, or "
                                     "transform while none is set (so tweens of one object share it)."))
      .property<&getLogic>(
          "Tweener",
          MemberOptions{}
              .withResultType(scripting::NativeValueClass<std::shared_ptr<kyFramework::Tween::ITweenLogic>>::csName)
              .doc("The attached logic, or null before a CreateTween_ factory ran."))
      .method<&play>("Play",
                     scripting::doc("Starts the tween under tweenTag, after CommonData.delay seconds when that is "
                                    "positive. A missing logic, timing or live transform is a warning in the host log "
                                    "and nothing starts. Playing again without Stop runs a second tween."))
      .method<&stop>("Stop", scripting::doc("Cancels a pending delayed start and every tween running under "
                                            "tweenTag, those of other data objects with the same tag too."))
      .property<&getCurve, &setCurve>(
          "curve", scripting::doc("The name of a registered ky_animationCurve2 that shapes the progress; null, or "
                                  "a name nobody registered, gives linear progress."))
      .property<&getTransform, &setTransform>(
          "transform", scripting::doc("The target object's transform; steps do nothing once its object is "
                                      "destroyed, and the tween still runs to its end."))
      .property<&getFinish, &setFinish>(
          "finish", scripting::doc("Called when a ONCE tween ends, once per Play; the callback set when the "
                                   "tween started is the one called."));

  // With fromData 2 and toData 10, Play takes the difference 8, and GetValue(0.25) gives 4. Before
  // the first Play the difference is 0, so the same call gives 2. A v of 1.5 gives 14, past the
  // target, which is what lets an overshooting curve work. Both factories fill the same slot, so
  // the last one called decides which property is written.
  table.bindClass<ky_tweenDataFloat>("kyFramework", "ky_tweenDataFloat")
      .doc("A float property tween (an image's fill, a canvas group's alpha).")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataFloat, float, float>>("AttachFloat",
                                                              MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataFloat_value>(
          "GetValue", MemberOptions{"v"}.doc("fromData + (toData - fromData) × v, the difference taken at Play (so "
                                             "fromData before the first Play); v is not clamped."))
      .method<&floatMoveTo>("MoveTo", MemberOptions{"to"}.doc(kMoveTo))
      .property<&ky_tweenDataFloat_from, &ky_tweenDataFloat_setFrom>("fromData", scripting::doc(kFrom))
      .property<&ky_tweenDataFloat_to, &ky_tweenDataFloat_setTo>("toData", scripting::doc(kTo))
      .method<&factory<ky_tweenDataFloat, &ky_tweenDataFloat::CreateTween_ImageFill>>(
          "CreateTween_ImageFill",
          scripting::doc("Attaches the logic that tweens the target's Image.fillAmount (nothing "
                         "without an image), replacing any logic before."))
      .method<&factory<ky_tweenDataFloat, &ky_tweenDataFloat::CreateTween_CanvasGroup>>(
          "CreateTween_CanvasGroup", scripting::doc("Attaches the logic that tweens the target's CanvasGroup.alpha "
                                                    "(nothing without a group), replacing any logic before."));

  // GetValue, MoveTo, fromData and toData come from ky_tweenDataFloat. So do its two factories:
  // calling CreateTween_ImageFill on this object replaces the material logic. The types in attach
  // and the names beside them must keep the order of the native constructor: name, start, end,
  // index.
  table.bindClass<ky_tweenDataFloatMaterial>("kyFramework", "ky_tweenDataFloatMaterial")
      .doc("A tween of a float property of one of the target renderer's materials, by property name.")
      .base<ky_tweenDataFloat>()
      .staticMethod<&attach<ky_tweenDataFloatMaterial, std::string, float, float, int>>(
          "AttachFloatMaterial",
          MemberOptions{"self", "propertyName", "fromData", "toData", "materialIndex"}.asInternal())
      .method<&factory<ky_tweenDataFloatMaterial, &ky_tweenDataFloatMaterial::CreateTween_MaterialFloat>>(
          "CreateTween_MaterialFloat",
          scripting::doc("Attaches the logic that tweens the float property propertyName of the target renderer's "
                         "material materialIndex (nothing when there is none), replacing any logic before."))
      .property<&floatPropertyName>("propertyName", scripting::doc(kPropertyName))
      .property<&floatMaterialIndex>("materialIndex", scripting::doc(kMaterialIndex));

  // The blend covers the channels separately: from (1, 0, 0, 1) to (0, 0, 1, 1), GetValue(0.5)
  // after Play gives (0.5, 0, 0.5, 1). As v is not clamped, a curve that overshoots can push a
  // channel below 0 or above 1.
  table.bindClass<ky_tweenDataColor>("kyFramework", "ky_tweenDataColor")
      .doc(
          "A colour property tween. It has no factory of its own (scripts play colours through "
          "ky_tweenDataColorMaterial); without a logic, Play only warns.")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataColor, Color, Color>>("AttachColor",
                                                              MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataColor_value>(
          "GetValue", MemberOptions{"v"}.doc("fromData + (toData - fromData) × v per channel, the difference taken at "
                                             "Play (so fromData before the first Play); v is not clamped."))
      .method<&colorMoveTo>("MoveTo", MemberOptions{"to"}.doc(kMoveTo))
      .property<&ky_tweenDataColor_from, &ky_tweenDataColor_setFrom>("fromData", scripting::doc(kFrom))
      .property<&ky_tweenDataColor_to, &ky_tweenDataColor_setTo>("toData", scripting::doc(kTo));

  // The class that gives colour tweens a logic. Its start, end, GetValue and MoveTo are those of
  // ky_tweenDataColor, whose wrappers accept it because as<T>() lets derived classes through.
  table.bindClass<ky_tweenDataColorMaterial>("kyFramework", "ky_tweenDataColorMaterial")
      .doc("A tween of a colour property of one of the target renderer's materials, by property name.")
      .base<ky_tweenDataColor>()
      .staticMethod<&attach<ky_tweenDataColorMaterial, std::string, Color, Color, int>>(
          "AttachColorMaterial",
          MemberOptions{"self", "propertyName", "fromData", "toData", "materialIndex"}.asInternal())
      .method<&factory<ky_tweenDataColorMaterial, &ky_tweenDataColorMaterial::CreateTween_MaterialColor>>(
          "CreateTween_MaterialColor",
          scripting::doc("Attaches the logic that tweens the colour property propertyName of the target renderer's "
                         "material materialIndex (nothing when there is none), replacing any logic before."))
      .property<&colorPropertyName>("propertyName", scripting::doc(kPropertyName))
      .property<&colorMaterialIndex>("materialIndex", scripting::doc(kMaterialIndex));

  // The value wrappers know nothing of the property; the factory chosen decides whether the three
  // numbers are a position, angles or a scale. Euler angles are blended as plain numbers: from 350
  // to 10 degrees the object turns back through 180 and not forward by 20. For the short way, give
  // the end as 370. GetValue is called through this class even for path tweens and still yields
  // their path's point, so it has to stay overridable.
  table.bindClass<ky_tweenDataVector3>("kyFramework", "ky_tweenDataVector3")
      .doc("A 3-vector property tween: position, Euler angles, scale or a UI anchored position, by the factory chosen.")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataVector3, Vector3, Vector3>>(
          "AttachVector3", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&ky_tweenDataVector3_value>(
          "GetValue", MemberOptions{"v"}.doc("fromData + (toData - fromData) × v per axis, the difference taken at "
                                             "Play (so fromData before the first Play); v is not clamped. The path "
                                             "tweens give their path's point instead."))
      .method<&vectorMoveTo>("MoveTo", MemberOptions{"to"}.doc(kMoveTo))
      .property<&ky_tweenDataVector3_from, &ky_tweenDataVector3_setFrom>("fromData", scripting::doc(kFrom))
      .property<&ky_tweenDataVector3_to, &ky_tweenDataVector3_setTo>("toData", scripting::doc(kTo))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_AnchordPos>>(
          "CreateTween_AnchordPos", scripting::doc("Attaches the logic that tweens the target RectTransform's "
                                                   "anchoredPosition (x and y), replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_AnchordPos3d>>(
          "CreateTween_AnchordPos3d", scripting::doc("Attaches the logic that tweens the target RectTransform's "
                                                     "anchoredPosition3D, replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalEuler>>(
          "CreateTween_LocalEuler", scripting::doc("Attaches the logic that tweens the target's local Euler angles "
                                                   "in degrees, replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalPos>>(
          "CreateTween_LocalPos", scripting::doc("Attaches the logic that tweens the target's local position, "
                                                 "replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_LocalScale>>(
          "CreateTween_LocalScale", scripting::doc("Attaches the logic that tweens the target's local scale, "
                                                   "replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_WorldEuler>>(
          "CreateTween_WorldEuler", scripting::doc("Attaches the logic that tweens the target's world Euler angles "
                                                   "in degrees, replacing any logic before."))
      .method<&factory<ky_tweenDataVector3, &ky_tweenDataVector3::CreateTween_WorldPos>>(
          "CreateTween_WorldPos", scripting::doc("Attaches the logic that tweens the target's world position, "
                                                 "replacing any logic before."));

  // Two Attach functions serve the two ways of construction, Euler angles or quaternions. A
  // normalised linear blend follows the right arc but not at an even speed: between no rotation
  // and 90 degrees about one axis, 0.5 gives 45 degrees, yet 0.25 gives about 21.6 and not 22.5.
  table.bindClass<ky_tweenDataQuaternion>("kyFramework", "ky_tweenDataQuaternion")
      .doc(
          "A rotation tween between two rotations (given as quaternions or as Euler angles in degrees). It has no "
          "factory, so scripts get no logic for it: Play only warns and MoveTo throws; GetValue gives the blend.")
      .base<ky_tweenDataBase>()
      .staticMethod<&attach<ky_tweenDataQuaternion, Vector3, Vector3>>("AttachEuler",
                                                                       MemberOptions{"self", "from", "to"}.asInternal())
      .staticMethod<&attach<ky_tweenDataQuaternion, Quaternion, Quaternion>>(
          "AttachRotation", MemberOptions{"self", "from", "to"}.asInternal())
      .method<&ky_tweenDataQuaternion_value>(
          "GetValue", MemberOptions{"v"}.doc("The normalised linear blend of the rotations fromData and toData at "
                                             "v."))
      .method<&eulerMoveTo>("MoveTo", MemberOptions{"to"}.doc("As the rotation MoveTo, with the target given as "
                                                              "Euler angles in degrees."))
      .method<&rotationMoveTo>("MoveTo", MemberOptions{"to"}.doc(kMoveTo))
      .property<&ky_tweenDataQuaternion_from, &ky_tweenDataQuaternion_setFrom>("fromData", scripting::doc(kFrom))
      .property<&ky_tweenDataQuaternion_to, &ky_tweenDataQuaternion_setTo>("toData", scripting::doc(kTo));

  table.bindClass<ky_tweenDataBezier2::BezierCurve2>("kyFramework", "ky_tweenDataBezier2.BezierCurve2")
      .doc("A Bezier curve in the x-y plane: a start, an end and the control points between.")
      .staticMethod<&attachCurve2>("Attach", scripting::internalMember());
  // The path is an object apart from fromData and toData, which is why a MoveTo target does not
  // bend it. With start (0, 0), one control point (1, 2) and end (2, 0), the middle of the run is
  // at (1, 1): the curve is drawn towards a control point without touching it. Control points
  // count in the order they are added.
  table.bindClass<ky_tweenDataBezier2>("kyFramework", "ky_tweenDataBezier2")
      .doc(
          "A 3-vector tween along a Bezier curve in the x-y plane from fromData to toData (z stays 0); MoveTo replays "
          "the curve, whatever the new target.")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataBezier2, Vector3, Vector3>>(
          "AttachBezier2", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&bezier2Add>("AddCtrlPoint", MemberOptions{"point"}.doc("Appends a control point to the curve: none "
                                                                      "gives a line, one a quadratic, two a cubic "
                                                                      "curve."))
      .method<&bezier2Overlap>("OverlapBezier", MemberOptions{"newCurve"}.doc(kOverlap))
      .property<&bezier2Get, &bezier2Set>("Bezier", scripting::doc(kBezier));

  table.bindClass<ky_tweenDataBezier3::BezierCurve3>("kyFramework", "ky_tweenDataBezier3.BezierCurve3")
      .doc("A Bezier curve in space: a start, an end and the control points between.")
      .staticMethod<&attachCurve3>("Attach", scripting::internalMember());
  // Works as ky_tweenDataBezier2 does, but keeps z. With start (0, 0, 0), control points (0, 0, 4)
  // and (4, 0, 4) and end (4, 0, 0), the middle of the run is at (2, 0, 3).
  table.bindClass<ky_tweenDataBezier3>("kyFramework", "ky_tweenDataBezier3")
      .doc(
          "A 3-vector tween along a Bezier curve in space from fromData to toData; MoveTo replays the curve, whatever "
          "the new target.")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataBezier3, Vector3, Vector3>>(
          "AttachBezier3", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&bezier3Add>("AddCtrlPoint", MemberOptions{"point"}.doc("Appends a control point to the curve: none "
                                                                      "gives a line, one a quadratic, two a cubic "
                                                                      "curve."))
      .method<&bezier3Overlap>("OverlapBezier", MemberOptions{"newCurve"}.doc(kOverlap))
      .property<&bezier3Get, &bezier3Set>("Bezier", scripting::doc(kBezier));

  // Take fromData (0, 0), toData (4, 2) and Center (2, 0). Points equally far from both ends
  // satisfy 2x + y = 5; the horizontal line through Center meets them at (2.5, 0), the vertical
  // one at (2, 1). The first is nearer, so the arc has centre (2.5, 0) and radius 2.5. The
  // direction picks the side: from (1, 0) to (-1, 0) around (0, 0), clockwise passes (0, -1) and
  // counterclockwise (0, 1).
  table.bindClass<ky_tweenDataCircle>("kyFramework", "ky_tweenDataCircle")
      .doc(
          "A 3-vector tween along a circular arc in the x-y plane from fromData to toData (z stays 0); the centre, "
          "radius and angles are worked out at every Play.")
      .base<ky_tweenDataVector3>()
      .staticMethod<&attach<ky_tweenDataCircle, Vector3, Vector3>>(
          "AttachCircle", MemberOptions{"self", "fromData", "toData"}.asInternal())
      .method<&circlePlayClockwise>("Play_Clockwise", scripting::doc("Sets IsClockwise and plays."))
      .method<&circlePlayCounter>("Play_Counterclockwise", scripting::doc("Clears IsClockwise and plays."))
      .property<&circleCenter, &circleSetCenter>(
          "Center", scripting::doc("The centre asked for: at Play the arc's centre is the point nearest to it, along "
                                   "its horizontal or vertical line, that is equally far from fromData and toData "
                                   "(Center itself when there is none)."))
      .property<&circleClockwise, &circleSetClockwise>(
          "IsClockwise", scripting::doc("The sweep's direction (true after construction); the sweep is always less "
                                        "than a full turn."));
}
