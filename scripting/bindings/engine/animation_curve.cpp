// Engine.AnimationCurve, Engine.Keyframe and Engine.WrapMode: keyframe curves as the
// scripts read and edit them (the curve components share theirs).
#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/marshal_struct.h"

// A blittable struct has the same memory layout on both sides, so the fields of Keyframe and of
// its script struct must agree in order, type and size. The curve is instead held through a
// shared_ptr, which lets a script object and another holder refer to one curve.
SCRIPTING_BLITTABLE_STRUCT(engine::Keyframe, "Engine", "Keyframe")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::AnimationCurve>, "Engine", "AnimationCurve")

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;
using Curve = std::shared_ptr<AnimationCurve>;
using scripting::MemberOptions;

// Gives the script object self, which already exists, a new curve of its own. The keys arrive by
// value and are moved on, so no further copy of the list is made here.
void attachKeys(MonoObject* self, std::vector<Keyframe> keys) {
  scripting::attachNativeValue(self, std::make_shared<AnimationCurve>(std::move(keys)));
}
// The engine returns the curve by value; moving it into a new shared_ptr gives each call its own
// curve, so editing one result leaves the others alone.
Curve linear(float t0, float v0, float t1, float v1) {
  return std::make_shared<AnimationCurve>(AnimationCurve::Linear(t0, v0, t1, v1));
}
Curve easeInOut(float t0, float v0, float t1, float v1) {
  return std::make_shared<AnimationCurve>(AnimationCurve::EaseInOut(t0, v0, t1, v1));
}
// Both times come before the value here, unlike the time and value pairs of linear and easeInOut:
// constant(0, 2, 5) is the value 5 with keys at times 0 and 2, not a curve through (0, 2).
Curve constant(float t0, float t1, float v) {
  return std::make_shared<AnimationCurve>(AnimationCurve::Constant(t0, t1, v));
}
float evaluate(AnimationCurve& c, float t) { return c.Evaluate(t); }
// The list is returned by value, so a script that edits an element of it leaves the curve as it
// was. The change takes effect when the list is assigned back, which goes through setKeys.
std::vector<Keyframe> getKeys(AnimationCurve& c) { return c.keys(); }
void setKeys(AnimationCurve& c, std::vector<Keyframe> keys) { c.setKeys(std::move(keys)); }
int length(AnimationCurve& c) { return c.length(); }
// The two AddKey overloads get separate names here because a template argument such as &addKey
// must name exactly one function. Both pass on the engine's index, or -1 when nothing was added,
// so a caller must test the result before using it as an index.
int addKey(AnimationCurve& c, float time, float value) { return c.AddKey(time, value); }
int addKeyframe(AnimationCurve& c, const Keyframe& key) { return c.AddKey(key); }
// The returned index can differ from the one passed in. With keys at times 0, 1 and 2, moving
// index 0 to time 1.5 gives the order 1, 1.5, 2 and returns 1; indices a script noted earlier may
// then point at other keys.
int moveKey(AnimationCurve& c, int index, const Keyframe& key) { return c.MoveKey(index, key); }
void removeKey(AnimationCurve& c, int index) { c.RemoveKey(index); }
WrapMode getPre(AnimationCurve& c) { return c.preWrapMode; }
// The mode is stored in the curve's field as it comes, with no check here that it is one of the
// listed values.
void setPre(AnimationCurve& c, WrapMode m) { c.preWrapMode = m; }
WrapMode getPost(AnimationCurve& c) { return c.postWrapMode; }
void setPost(AnimationCurve& c, WrapMode m) { c.postWrapMode = m; }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // Once and Clamp share the number 1, so they compare equal and a stored mode cannot tell which
  // name was used. Default (0) and ClampForever (8) act as Clamp but are different numbers, so
  // comparing a mode with Clamp does not catch them.
  table
      .bindEnum<WrapMode>("Engine", "WrapMode",
                          {{"Default", 0, "As Clamp."},
                           {"Once", 1, "Holds the value of the nearest end key (the same value as Clamp)."},
                           {"Clamp", 1, "Holds the value of the nearest end key."},
                           {"Loop", 2, "Repeats the keys' time range."},
                           {"PingPong", 4, "Runs the keys' time range forwards and back again."},
                           {"ClampForever", 8, "As Clamp."}})
      .doc("What a curve does at times before its first key or after its last.");
  table.bindStruct<Keyframe>("Engine", "Keyframe");
  // Attach takes the script object as an explicit first argument because it is a static member
  // that fills an object already made. The two AddKey entries share one script name and are told
  // apart by their parameters: a time and a value, or a whole key. The length has no setter; the
  // number of keys changes through keys, AddKey and RemoveKey.
  table.bindClass<AnimationCurve>("Engine", "AnimationCurve")
      .doc("A keyframe curve: keys with a value and arriving and leaving slopes, read between neighbouring keys by "
           "cubic Hermite interpolation. One read from a component is shared with it: changing it changes the "
           "component's.")
      .staticMethod<&attachKeys>("Attach", MemberOptions{"self", "keys"}.asInternal())
      .staticMethod<&linear>("Linear", MemberOptions{"timeStart", "valueStart", "timeEnd", "valueEnd"}.doc(
                                           "The straight line through (timeStart, valueStart) and (timeEnd, "
                                           "valueEnd)."))
      .staticMethod<&easeInOut>("EaseInOut", MemberOptions{"timeStart", "valueStart", "timeEnd", "valueEnd"}.doc(
                                                 "An S-shaped curve between the two keys, flat at both ends."))
      .staticMethod<&constant>("Constant", MemberOptions{"timeStart", "timeEnd", "value"}.doc(
                                               "A flat curve of the value, with keys at timeStart and timeEnd."))
      .method<&evaluate>("Evaluate", MemberOptions{"time"}.doc(
                                         "The value at the time, the wrap modes applied outside the keys; 0 without "
                                         "keys, and a single key's value at every time."))
      .property<&getKeys, &setKeys>(
          "keys", doc("A copy of the keys, sorted by time; assigning replaces them (sorted here)."))
      .property<&length>("length", doc("How many keys it has."))
      .method<&addKey>("AddKey", MemberOptions{"time", "value"}.doc(
                                     "Inserts a key with flat slopes in time order and returns its index; -1 (nothing "
                                     "added) when a key of that time exists."))
      .method<&addKeyframe>("AddKey", MemberOptions{"key"}.doc(
                                          "Inserts the key in time order and returns its index; -1 (nothing added) "
                                          "when a key of that time exists."))
      .method<&moveKey>("MoveKey", MemberOptions{"index", "key"}.doc(
                                       "Replaces the key at index, re-sorted by its new time, and returns its new "
                                       "index; an index outside the keys throws ArgumentOutOfRangeException."))
      .method<&removeKey>("RemoveKey", MemberOptions{"index"}.doc(
                                           "Removes the key at index; an index outside the keys throws "
                                           "ArgumentOutOfRangeException."))
      .property<&getPre, &setPre>("preWrapMode",
                                  doc("What it does before the first key; Clamp at start."))
      .property<&getPost, &setPost>("postWrapMode", doc("What it does after the last key; Clamp at start."));
}
