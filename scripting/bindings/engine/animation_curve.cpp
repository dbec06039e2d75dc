// Engine.AnimationCurve, Engine.Keyframe and Engine.WrapMode: keyframe curves as the
// scripts read and edit them (the curve components share theirs).
#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/marshal_struct.h"

SCRIPTING_BLITTABLE_STRUCT(engine::Keyframe, "Engine", "Keyframe")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::AnimationCurve>, "Engine", "AnimationCurve")

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;
using Curve = std::shared_ptr<AnimationCurve>;
using scripting::MemberOptions;

void attachKeys(MonoObject* self, std::vector<Keyframe> keys) {
  scripting::attachNativeValue(self, std::make_shared<AnimationCurve>(std::move(keys)));
}
Curve linear(float t0, float v0, float t1, float v1) {
  return std::make_shared<AnimationCurve>(AnimationCurve::Linear(t0, v0, t1, v1));
}
Curve easeInOut(float t0, float v0, float t1, float v1) {
  return std::make_shared<AnimationCurve>(AnimationCurve::EaseInOut(t0, v0, t1, v1));
}
Curve constant(float t0, float t1, float v) {
  return std::make_shared<AnimationCurve>(AnimationCurve::Constant(t0, t1, v));
}
float evaluate(AnimationCurve& c, float t) { return c.Evaluate(t); }
std::vector<Keyframe> getKeys(AnimationCurve& c) { return c.keys(); }
void setKeys(AnimationCurve& c, std::vector<Keyframe> keys) { c.setKeys(std::move(keys)); }
int length(AnimationCurve& c) { return c.length(); }
int addKey(AnimationCurve& c, float time, float value) { return c.AddKey(time, value); }
int addKeyframe(AnimationCurve& c, const Keyframe& key) { return c.AddKey(key); }
int moveKey(AnimationCurve& c, int index, const Keyframe& key) { return c.MoveKey(index, key); }
void removeKey(AnimationCurve& c, int index) { c.RemoveKey(index); }
WrapMode getPre(AnimationCurve& c) { return c.preWrapMode; }
void setPre(AnimationCurve& c, WrapMode m) { c.preWrapMode = m; }
WrapMode getPost(AnimationCurve& c) { return c.postWrapMode; }
void setPost(AnimationCurve& c, WrapMode m) { c.postWrapMode = m; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<WrapMode>(
      "Engine", "WrapMode",
      {{"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}});
  table.bindStruct<Keyframe>("Engine", "Keyframe");
  table.bindClass<AnimationCurve>("Engine", "AnimationCurve")
      .staticMethod<&attachKeys>("Attach", MemberOptions{"self", "keys"}.asInternal())
      .staticMethod<&linear>("Linear", {"timeStart", "valueStart", "timeEnd", "valueEnd"})
      .staticMethod<&easeInOut>("EaseInOut", {"timeStart", "valueStart", "timeEnd", "valueEnd"})
      .staticMethod<&constant>("Constant", {"timeStart", "timeEnd", "value"})
      .method<&evaluate>("Evaluate", {"time"})
      .property<&getKeys, &setKeys>("keys")
      .property<&length>("length")
      .method<&addKey>("AddKey", {"time", "value"})
      .method<&addKeyframe>("AddKey", {"key"})
      .method<&moveKey>("MoveKey", {"index", "key"})
      .method<&removeKey>("RemoveKey", {"index"})
      .property<&getPre, &setPre>("preWrapMode")
      .property<&getPost, &setPost>("postWrapMode");
}
