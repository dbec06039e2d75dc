// Engine.Gradient: the engine's colour gradient with its colour and alpha keys, its mode and
// Evaluate. A script's own gradient owns its value; the gradient a component holds (as
// ky_gradient's _gradient) is read and changed in place through it, one script object while
// held.
#include "engine/math/gradient.h"

#include <functional>
#include <memory>

#include "engine/core/exception.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/engine/gradient_values.h"

namespace {

using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::GradientMode;
using scripting_engine::GradientHandle;

// Gives a script-made gradient its value. The lambda holds the shared_ptr by copy, so the gradient
// lives as long as the handle's access function does.
void attach(MonoObject* self) {
  auto own = std::make_shared<Gradient>();
  // The written return type matters: without it the lambda would return a copy of the gradient,
  // and changes made through the handle would not reach the one it owns.
  scripting::attachNativeValue(self, std::make_shared<GradientHandle>([own]() -> Gradient& { return *own; }));
}

std::vector<GradientColorKey> colorKeys(GradientHandle& g) { return g.value().colorKeys(); }
// The optional lets a script assign null, which counts as an empty list.
void setColorKeys(GradientHandle& g, std::optional<std::vector<GradientColorKey>> keys) {
  Gradient& value = g.value();
  // SetKeys replaces both lists at once, so the current alpha keys are passed back in to keep
  // them. With 2 colour and 2 alpha keys, assigning 3 colour keys leaves 3 and 2.
  value.SetKeys(keys.value_or(std::vector<GradientColorKey>{}), value.alphaKeys());
}
std::vector<GradientAlphaKey> alphaKeys(GradientHandle& g) { return g.value().alphaKeys(); }
// The mirror of setColorKeys: the colour keys are passed back in, and null clears only the alpha
// keys.
void setAlphaKeys(GradientHandle& g, std::optional<std::vector<GradientAlphaKey>> keys) {
  Gradient& value = g.value();
  value.SetKeys(value.colorKeys(), keys.value_or(std::vector<GradientAlphaKey>{}));
}
// Null is refused here, though the two property setters take it as an empty list. Both checks come
// before the gradient is reached, so a null argument leaves it unchanged, and when both are null
// the exception names colorKeys.
void setKeys(GradientHandle& g, std::optional<std::vector<GradientColorKey>> colorKeys,
             std::optional<std::vector<GradientAlphaKey>> alphaKeys) {
  if (!colorKeys) throw engine::ArgumentNullException("colorKeys");
  if (!alphaKeys) throw engine::ArgumentNullException("alphaKeys");
  g.value().SetKeys(std::move(*colorKeys), std::move(*alphaKeys));
}
GradientMode mode(GradientHandle& g) { return g.value().mode(); }
void setMode(GradientHandle& g, GradientMode m) { g.value().setMode(m); }
// Like the other natives here, this asks the handle for the gradient on each call and keeps no
// reference between calls, so a component destroyed in the meantime is noticed at the next use.
engine::Color evaluate(GradientHandle& g, float time) { return g.value().Evaluate(time); }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // With a red channel of 0 at time 0 and 1 at time 1, reading at 0.25 gives 0.25 under Blend but
  // 1 under Fixed, because the first key at or after 0.25 is the one at time 1.
  table
      .bindEnum<GradientMode>("Engine", "GradientMode",
                              {{"Blend", 0, "Blends linearly between the keys around a time."},
                               {"Fixed", 1, "Takes the first key at or after a time, without blending."}})
      .doc("How a gradient reads between its keys.");
  // The key lists are handed out as copies, so editing an element of colorKeys changes nothing
  // until the list is assigned back. To replace both lists together, SetKeys does it in one step,
  // where assigning the two properties passes through a state with one new and one old list.
  table.bindClass<GradientHandle>("Engine", "Gradient")
      .doc("A colour gradient over a time from 0 to 1, opaque white at both ends when new. One read from a component "
           "is that component's gradient: changing it changes the component's (and once the component is destroyed "
           "it throws MissingReferenceException); one assigned to a component is copied in.")
      .staticMethod<&attach>("Attach", scripting::internalMember())
      .property<&colorKeys, &setColorKeys>(
          "colorKeys", doc("A copy of the colour keys, sorted by time; assigning replaces them (null: none), at most "
                           "8, else ArgumentException."))
      .property<&alphaKeys, &setAlphaKeys>(
          "alphaKeys", doc("A copy of the alpha keys, sorted by time; assigning replaces them (null: none), at most "
                           "8, else ArgumentException."))
      .property<&mode, &setMode>("mode", doc("How it reads between keys; Blend at start."))
      .method<&setKeys>("SetKeys", MemberOptions{"colorKeys", "alphaKeys"}.doc(
                                       "Replaces both key lists, each at most 8 keys (else ArgumentException naming "
                                       "the list) and sorted by time here; null throws ArgumentNullException."))
      .method<&evaluate>(
          "Evaluate",
          MemberOptions{"time"}.doc("The colour at the time, clamped to [0, 1]. Before the first key and after the "
                                    "last a key's own value holds; without keys, opaque white."));
}
