// The reverse mask and the images it cuts, the number widgets ky_number and ky_img_number,
// and the text mesh effects (TextGradient, Gradient, ky_gradient, OutlineEx) with their
// base. Scripts call the mask's callbacks and ky_number directly and reach the others, which
// scenes configure, through reflection.
#include "engine/ui/base_mesh_effect.h"
#include "module/ui/gradient.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/bindings/engine/gradient_values.h"
#include "scripting/bindings/ui/event_data_values.h"
#include "scripting/bindings/ui/vertex_helper_values.h"

namespace {

using kyFramework::ky_img_number;
using kyFramework::ky_number;
using kyFramework::ky_rMask;
using kyFramework::ky_rMaskIamge;
using Marrowkit::UI::OutlineEx;
using scripting_ui::EventData;
using scripting_ui::pointerEventData;

// Scripts get the pointer event as pointer event data of their own (a copy of the event).
template <class Target>
using ScriptAction = std::function<void(Target*, EventData)>;

// What a callback field holds once a script has read or set it: the script's form of the
// callback (its own delegate, or the native callback with an identity), so that reading it
// back gives the same delegate.
template <class Target, class NativeTarget>
struct ScriptForm {
  // Both places that store a form put a non-empty action in it: setScriptForm tests for null
  // first, and scriptFormOf has just built one. The call operator relies on that and makes no test
  // of its own.
  ScriptAction<Target> action;
  void operator()(NativeTarget target, engine::PointerEventData& e) const {
    Target* script;
    // The mask's callbacks name their target by pointer and the image's by reference, and both
    // have to end up as Target*. The test is made at compile time because the wrong branch would
    // not compile: the address of a pointer parameter is a pointer to a pointer.
    if constexpr (std::is_pointer_v<NativeTarget>)
      script = target;
    else
      script = &target;
    // The script's event data owns its copy, so a script may keep it after the native event has
    // gone. In return, whatever the script changes in it does not reach e.
    action(script, std::make_shared<engine::PointerEventData>(e));
  }
};

// The read side of a callback property. It takes the field by reference because a read may rewrite
// it: an empty field gives null, a field already in script form gives its stored action, and a
// plain native callback is wrapped once and the wrapper stored back. Say the field holds native
// callback N: the first read returns delegate D and leaves the field holding a form of D, and the
// second read returns D again. An event then runs through the form, D and N in turn. Target is
// spelled out by the callers, as no argument names it.
template <class Target, class NativeTarget, class Native>
ScriptAction<Target> scriptFormOf(std::function<void(NativeTarget, engine::PointerEventData&)>& field,
                                  Native toNative) {
  using Form = ScriptForm<Target, NativeTarget>;
  // Without this test an empty field would be wrapped below into one that looks set, and calling
  // it would throw std::bad_function_call.
  if (!field) return nullptr;
  // This matches a form left by setScriptForm as well as one left by an earlier read, so repeated
  // reads do not pile wrapper upon wrapper.
  if (const Form* form = scripting::targetOf<Form>(field)) return form->action;
  // The lambda has to capture a copy of the callback and not a reference to the field. The field
  // is overwritten a few lines down with a form that calls this very lambda, so through a
  // reference the call would come back to itself without end.
  ScriptAction<Target> converted =
      scripting::identifiedFunction(ScriptAction<Target>([native = field, toNative](Target* target, EventData data) {
        // toNative runs at each call and may throw: imageOf refuses a null target, while
        // sameObject lets null through to the native callback.
        native(toNative(target), pointerEventData(data));
      }));
  // Storing the form is what gives the next read the same delegate. Returning converted without
  // this step would build a new one each time.
  field = Form{converted};
  return converted;
}

// The write side of a callback property. It replaces whatever the field held, a native callback
// included; nothing is combined here. Both template arguments are deduced, Target from the action
// and NativeTarget from the field.
template <class Target, class NativeTarget>
void setScriptForm(std::function<void(NativeTarget, engine::PointerEventData&)>& field, ScriptAction<Target> action) {
  // Null empties the field itself. A form around an empty action would make the field test as set,
  // so scriptFormOf would no longer report null, and raising the event would throw.
  if (!action)
    field = nullptr;
  else
    field = ScriptForm<Target, NativeTarget>{std::move(action)};
}

// The target conversion for the mask's callbacks. They already take a pointer, so nothing changes
// and null is passed on as it is.
engine::GameObject* sameObject(engine::GameObject* go) { return go; }
// The target conversion for the image's callbacks, which take a reference. It is reached when a
// delegate wrapped around a native callback is invoked, and a script can do that with a null
// image, so null is stopped here before it is dereferenced.
ky_rMaskIamge& imageOf(ky_rMaskIamge* target) {
  if (!target) throw engine::ArgumentNullException("image");
  return *target;
}

// The member pointer is a template parameter, so each of EventDown, EventUp and EventClick gets a
// getter function of its own from one body, which the property binding can then name as a template
// argument.
template <ky_rMask::ImageAction ky_rMask::*Member>
ScriptAction<engine::GameObject> maskEvent(ky_rMask& mask) {
  // The mask is not const here because this read may replace the member with its script form.
  return scriptFormOf<engine::GameObject>(mask.*Member, &sameObject);
}
// In a script, "mask.EventDown += h" is a read through maskEvent followed by this write. The read
// hands out a delegate for the native callback, h is combined with it, and the combination is
// stored, so the native callback keeps running beside h. A plain "=" drops it.
template <ky_rMask::ImageAction ky_rMask::*Member>
void setMaskEvent(ky_rMask& mask, ScriptAction<engine::GameObject> action) {
  setScriptForm(mask.*Member, std::move(action));
}

// The same getter for the image's callbacks. The difference lies in imageOf, which turns the
// script's pointer back into the reference that the native callback takes.
template <ky_rMaskIamge::ImageAction ky_rMaskIamge::*Member>
ScriptAction<ky_rMaskIamge> imageEvent(ky_rMaskIamge& image) {
  return scriptFormOf<ky_rMaskIamge>(image.*Member, &imageOf);
}
// Since the owning mask puts its own callback in these fields, a plain assignment from a script
// takes the place of the mask's callback for this one image, and null leaves the image with none.
template <ky_rMaskIamge::ImageAction ky_rMaskIamge::*Member>
void setImageEvent(ky_rMaskIamge& image, ScriptAction<ky_rMaskIamge> action) {
  setScriptForm(image.*Member, std::move(action));
}

// The callbacks' delegate types: the pointer event as the Part's handlers take it.
scripting::MemberOptions pointerCallback(const char* target) {
  // With "global::Engine.GameObject" as target this gives
  // "global::System.Action<global::Engine.GameObject, " followed by the event type's name and ">".
  // The target must therefore be the full C# name, since it is pasted in unchanged.
  std::string type = std::string("global::System.Action<") + target + ", " + scripting_ui::kPointerEventData + ">";
  // The one string serves twice because a property has two sides: parameter 0 is the value its
  // setter takes, and the result is what its getter returns. Setting just one of them would give
  // the two sides different types.
  return scripting::MemberOptions{}.withType(0, type).withResultType(type);
}

// The parameters after the mask stand in the order in which the table names them, baseMaterial and
// then stencilDepth. Swapping them here means swapping the names there as well.
engine::Ref<engine::Material> maskModified2(ky_rMask& mask, const engine::Ref<engine::Material>& base, int depth) {
  return mask.GetModifiedMaterial2(base, depth);
}
engine::Ref<engine::Material> imageModified(ky_rMaskIamge& image, const engine::Ref<engine::Material>& base) {
  return image.GetModifiedMaterial(base);
}

// Each use defines one function, for example image_OnPointerDown, which takes the native event out
// of the script's event data and calls the handler of that name. The table refers to these
// functions by their pasted names, so a new handler needs a line here and an entry there.
#define HANDLER(Name) \
  void image_##Name(ky_rMaskIamge& image, const EventData& data) { image.Name(pointerEventData(data)); }
HANDLER(OnPointerDown)
HANDLER(OnPointerUp)
HANDLER(OnPointerClick)
#undef HANDLER

template <class Widget>
std::string value(Widget& n) {
  // The text is returned as a copy, so a script has no way to alter the widget's text behind its
  // back; a change has to come through setValue and so causes the rebuild.
  return n.value();
}
// This goes through the widget's setter because an assignment has to rebuild the row. Each
// assignment destroys and makes the images anew, so it pays to build the whole text first and
// assign it once.
template <class Widget>
void setValue(Widget& n, const std::string& v) {
  n.setValue(v);
}
template <class Widget>
void updateNumber(Widget& n) {
  n.update_number();
}
template <class Widget>
void clearNumber(Widget& n) {
  n.clear_number();
}
template <class Widget>
engine::SpriteAtlas* atlas(Widget& n) {
  return n.atlas.tryGet();
}
// This stores the atlas and rebuilds nothing. Set the atlas before value, or call update_number
// afterwards; otherwise the row keeps the sprites it was built with.
template <class Widget>
void setAtlas(Widget& n, engine::SpriteAtlas* a) {
  n.atlas = a;
}

// Binds what the two number widgets have in common. A Widget needs value, setValue, update_number,
// clear_number and atlas, and no shared base class beyond engine::Behaviour is asked for. The
// builder is taken by value and nothing is returned, so a caller with members of its own to add
// has to keep its builder in a variable.
template <class Widget>
void bindNumberWidget(scripting::ClassBuilder<Widget> binding) {
  // The "template" keywords are required because the builder's type depends on Widget; without
  // them the compiler would read the "<" as a comparison.
  binding.template base<engine::Behaviour>()
      .addable()
      .template property<&value<Widget>, &setValue<Widget>>(
          "value", scripting::doc("The text shown (empty at first); assigning it rebuilds the row at once."))
      .template method<&updateNumber<Widget>>(
          "update_number", scripting::doc("Rebuilds the row from value: the old images are destroyed and one image "
                                          "per character is made, showing the atlas's sprite named by the "
                                          "character (an empty image where the atlas has none)."))
      .template method<&clearNumber<Widget>>("clear_number",
                                             scripting::doc("Destroys every character image of the row."))
      .template property<&atlas<Widget>, &setAtlas<Widget>>(
          "atlas", scripting::doc("The sprite atlas the characters' sprites come from, one sprite per character "
                                  "named by it."));
}

// Gradient in this unit is the mesh effect in the global namespace, not engine::Gradient, the
// colour ramp that ky_gradient holds. Its colours sit behind methods, so these four functions pair
// them up as properties, where TextGradient's colours are bound as fields.
engine::Color32 topColor(Gradient& g) { return g.topColor(); }
void setTopColor(Gradient& g, const engine::Color32& c) { g.setTopColor(c); }
engine::Color32 bottomColor(Gradient& g) { return g.bottomColor(); }
void setBottomColor(Gradient& g, const engine::Color32& c) { g.setBottomColor(c); }

// The facade's ModifyVertices copies the list's vertices through this and back.
std::vector<engine::UIVertex> colouredVertices(Gradient& g, std::vector<engine::UIVertex> vertices) {
  // The vector is a copy of its own, so the effect may recolour it in place without touching the
  // caller's. Nothing is kept in the effect: whoever calls has to take the result back.
  g.ModifyVertices(vertices);
  // Returning a by-value parameter moves it, so the vertices are not copied a second time.
  return vertices;
}

// ky_gradient's own gradient, changed in place through the script object; one assigned is
// copied in.
std::shared_ptr<scripting_engine::GradientHandle> gradientOf(ky_gradient& effect) {
  // The lambdas below hold this Ref and not a reference to _gradient. The handle may be kept by a
  // script for a long time, and each use then goes through the Ref to find the gradient again.
  engine::Ref<ky_gradient> owner(&effect);
  // The gradient's address and the handle type say which handle is wanted, the effect is passed as
  // its owner, and the lambda makes the handle when one is needed. The result comes back as
  // shared_ptr<void>, so the cast is right only while the typeid, the make_shared and the cast all
  // name GradientHandle; change the three together.
  return std::static_pointer_cast<scripting_engine::GradientHandle>(
      scripting::liveHandle(&effect._gradient, typeid(scripting_engine::GradientHandle),
                            engine::Ref<engine::Object>(&effect), [owner]() -> std::shared_ptr<void> {
                              // The inner lambda returns a reference on purpose. Returned by
                              // value, the gradient would be a copy, and a script's changes to it
                              // would be lost to the effect.
                              return std::make_shared<scripting_engine::GradientHandle>(
                                  [owner]() -> engine::Gradient& { return owner.get()->_gradient; });
                            }));
}
void setGradient(ky_gradient& effect, const std::shared_ptr<scripting_engine::GradientHandle>& gradient) {
  // Null is refused before anything is changed, so the effect keeps its present gradient when the
  // assignment throws.
  if (!gradient) throw engine::ArgumentNullException("value");
  // The copy is made before the effect is touched, because the handle given may be the one
  // gradientOf returned for this same effect, with value() referring to effect._gradient itself.
  // Moving that straight onto itself could lose its contents; moving from a separate copy cannot.
  // Later changes to the assigned gradient do not reach the effect.
  engine::Gradient copy = gradient->value();
  effect._gradient = std::move(copy);
}

// The mesh step on a script's mesh builder.
void modifyMesh(engine::BaseMeshEffect& effect, const scripting_ui::VertexHelperBox& vh) {
  // There is no result to return: the effect leaves its work in the builder that vh stands for.
  // The function takes the base class, so the one binding on BaseMeshEffect serves the effects
  // derived from it too.
  effect.ModifyMesh(scripting_ui::vertexHelperOf(vh));
}

// _Min and _Max are each overloaded for numbers and for points, and an overloaded name cannot be
// given as a template argument. These four functions have distinct names, each picking one
// overload, and the table binds them under the shared names again.
float min3(float a, float b, float c) { return OutlineEx::_Min(a, b, c); }
float max3(float a, float b, float c) { return OutlineEx::_Max(a, b, c); }
// The result need not be one of the inputs: for (1, 5), (3, 2) and (4, 4) the minimum is (1, 2),
// the lower left corner of the box around the three points.
engine::Vector2 min3v(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return OutlineEx::_Min(a, b, c); }
engine::Vector2 max3v(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return OutlineEx::_Max(a, b, c); }

}  // namespace

// Fills the table for the masks, the number widgets and the mesh effects. BaseMeshEffect is bound
// ahead of the four effects that name it as their base, and each enum ahead of the class whose
// field uses it.
SCRIPT_BINDINGS(table) {
  // One const set of options serves three callbacks. Each .doc call below works from it without
  // changing it, so the callbacks share the delegate type and still have separate texts.
  const scripting::MemberOptions maskCallback = pointerCallback("global::Engine.GameObject");
  const scripting::MemberOptions imageCallback = pointerCallback("global::kyFramework.ky_rMaskIamge");
  // The three callbacks go through accessor pairs because their event argument has to be
  // converted, while TouchHole needs no conversion and is bound as a field. For
  // GetModifiedMaterial2, depths 0 to 7 give a stencil material, eight levels in all, and 8 is the
  // first depth that falls back to the base material.
  table.bindClass<ky_rMask>("kyFramework", "ky_rMask")
      .doc("The reverse mask: its graphic, never drawn, cuts a hole into the ky_rMaskIamge images below it, which "
           "are drawn only outside its shape; with TouchHole, presses inside its rectangle fall through to what "
           "lies behind. When created it wires the images on its object and its active children to its three "
           "callbacks.")
      .base<engine::Mask>()
      .addable()
      .property<&maskEvent<&ky_rMask::EventDown>, &setMaskEvent<&ky_rMask::EventDown>>(
          "EventDown", maskCallback.doc("Called when one of the mask's images is pressed, with that image's object "
                                        "and the pointer event."))
      .property<&maskEvent<&ky_rMask::EventUp>, &setMaskEvent<&ky_rMask::EventUp>>(
          "EventUp", maskCallback.doc("Called when a press on one of the mask's images is released, with the "
                                      "image's object and the pointer event."))
      .property<&maskEvent<&ky_rMask::EventClick>, &setMaskEvent<&ky_rMask::EventClick>>(
          "EventClick", maskCallback.doc("Called when one of the mask's images is clicked, with the image's object "
                                         "and the pointer event."))
      .property<SCRIPTING_FIELD(&ky_rMask::TouchHole)>(
          "TouchHole", scripting::doc("When true (false at first), while the mask is active and enabled, presses "
                                      "inside its rectangle are not caught by it and reach what lies behind."))
      .method<&maskModified2>(
          "GetModifiedMaterial2",
          scripting::MemberOptions{"baseMaterial", "stencilDepth"}.doc(
              "The stencil material the mask's graphic draws with at the given nesting depth (0 for an outermost "
              "mask): it writes the mask's shape into the stencil and no colour. The base material while the mask "
              "is disabled, and at depth 8 or more (with a warning)."));

  // The counterpart of the mask's material: the mask writes its shape into the stencil and the
  // image tests against it, so the cut shows only if the mask's shape is in the stencil by the
  // time the image is drawn. The three events are properties that hold callbacks, and the three
  // handlers are methods that run them, so a script calling OnPointerDown has the same effect as a
  // press, log line included.
  table.bindClass<ky_rMaskIamge>("kyFramework", "ky_rMaskIamge")
      .doc("An image that a ky_rMask above it cuts: drawn only outside the mask's shape. Its presses go to the "
           "mask's callbacks and to the engine log.")
      .base<engine::Image>()
      .addable()
      .property<&imageEvent<&ky_rMaskIamge::EventDown>, &setImageEvent<&ky_rMaskIamge::EventDown>>(
          "EventDown", imageCallback.doc("Called on a press with this image and the pointer event; the owning mask "
                                         "sets it."))
      .property<&imageEvent<&ky_rMaskIamge::EventUp>, &setImageEvent<&ky_rMaskIamge::EventUp>>(
          "EventUp", imageCallback.doc("Called on a release with this image and the pointer event; the owning mask "
                                       "sets it."))
      .property<&imageEvent<&ky_rMaskIamge::EventClick>, &setImageEvent<&ky_rMaskIamge::EventClick>>(
          "EventClick", imageCallback.doc("Called on a click with this image and the pointer event; the owning mask "
                                          "sets it."))
      .method<&imageModified>(
          "GetModifiedMaterial",
          scripting::MemberOptions{"baseMaterial"}.doc(
              "The material the image draws with: one that passes only where the stencil differs from what its "
              "masks wrote. The base material when it is under no mask, or when its own object carries an active "
              "mask."))
      .method<&image_OnPointerDown>("OnPointerDown",
                                    scripting_ui::pointerHandler().doc(
                                        "The press handler: calls EventDown, then logs \"Image PointerDown:\" with "
                                        "the position."))
      .method<&image_OnPointerUp>("OnPointerUp", scripting_ui::pointerHandler().doc(
                                                     "The release handler: calls EventUp, then logs \"Image "
                                                     "PointerUp:\" with the position."))
      .method<&image_OnPointerClick>("OnPointerClick", scripting_ui::pointerHandler().doc(
                                                           "The click handler: calls EventClick, then logs \"Image "
                                                           "PointerClick:\" with the position."));

  // ky_number has no members beyond the shared ones, so its builder goes straight into the helper.
  bindNumberWidget(table.bindClass<ky_number>("kyFramework", "ky_number")
                       .doc("Shows a text (as a rule a number) as a row of atlas sprites, one per character, each "
                            "as wide as its sprite, side by side and centred on the widget."));
  // The builder is kept in a variable because two more properties follow the shared ones. The step
  // is derived from the first image alone: with a first image 30 wide and offset 4 it is 26, so
  // the third character sits 52 from the first, whatever the widths of the others.
  auto imgNumber = table.bindClass<ky_img_number>("kyFramework", "ky_img_number")
                       .doc("Shows a text as a row of atlas sprites, one per character, a fixed step apart (the "
                            "first image's width less offset) and centred on the widget.");
  // The helper gets a copy of the builder, and both work on the same class, so the entries added
  // below join the ones made there.
  bindNumberWidget(imgNumber);
  // Both are plain fields, so assigning them does not rebuild the row as assigning value does;
  // they count from the next rebuild. The test on size looks at x alone: (1, 40) leaves each
  // sprite its own size, while (20, 0) makes every image 20 wide and 0 high.
  imgNumber
      .property<SCRIPTING_FIELD(&ky_img_number::offset)>(
          "offset", scripting::doc("Subtracted from the first character's width to get the step between "
                                   "characters: a positive value packs them closer (0 at first)."))
      .property<SCRIPTING_FIELD(&ky_img_number::size)>(
          "size", scripting::doc("The size of every character image when its x is above 1; otherwise each image "
                                 "has its sprite's own size ((0, 0) at first)."));

  // Not marked addable, unlike the four effects below, so it serves as a common type and not as a
  // component to add. ModifyMesh needs the wrapper because scripts hold the mesh builder in a box;
  // graphic and IsActive are bound to the native methods as they are.
  table.bindClass<engine::BaseMeshEffect>("Engine.UI", "BaseMeshEffect")
      .doc("The base of the components that rewrite a graphic's mesh each time the graphic rebuilds it.")
      .base<engine::Behaviour>()
      .property<&engine::BaseMeshEffect::graphic>(
          "graphic", scripting::doc("The graphic on this component's object, or null."))
      .method<&modifyMesh>("ModifyMesh", scripting::MemberOptions{"vh"}.doc(
                                             "The mesh step: rewrites the mesh builder's vertices as this effect "
                                             "does when its graphic rebuilds."))
      .method<&engine::BaseMeshEffect::IsActive>(
          "IsActive", scripting::doc("True while the effect is enabled and its object active in the hierarchy."));

  // The numbers are written out here and not taken from the native enum, so they have to agree
  // with TextGradient::GradientDirection, whose values cross as these numbers. In the first two
  // patterns the corners that share a colour lie along one side of the glyph; in the last two they
  // lie on a diagonal.
  table
      .bindEnum<TextGradient::GradientDirection>(
          "", "TextGradient.GradientDirection",
          {{"Horizontal", 0, "topColor on each glyph's upper corners, bottomColor on its lower ones."},
           {"Vertical", 1, "topColor on each glyph's left corners, bottomColor on its right ones."},
           {"LeftUpToRightDown", 2,
            "topColor on the upper-left and lower-right corners, bottomColor on the other two."},
           {"LeftDownToRightUp", 3,
            "topColor on the upper-right and lower-left corners, bottomColor on the other two."}})
      .doc("Which corners of each glyph TextGradient gives topColor and which bottomColor.");
  // The fields are stored as assigned and take effect when the graphic next rebuilds its mesh.
  // With six vertices per glyph, ten glyphs make 60 vertices, and useEffect adds a copy of each
  // glyph, which makes 120. The count of six holds for the triangle stream, two triangles per
  // glyph, and not for a four-vertex quad.
  table.bindClass<TextGradient>("", "TextGradient")
      .doc("A mesh effect that colours each glyph's corners with topColor and bottomColor in one of four "
           "patterns, optionally drawing a shadow copy under the text. It works on the triangle stream, six "
           "vertices per glyph, at every rebuild while active.")
      .base<engine::BaseMeshEffect>()
      .addable()
      .constant("DefautlVertexNumPerFont", TextGradient::DefautlVertexNumPerFont,
                "The vertices of one glyph in the triangle stream: 6.")
      .property<SCRIPTING_FIELD(&TextGradient::topColor)>(
          "topColor", scripting::doc("The first colour of the pattern (opaque white at first)."))
      .property<SCRIPTING_FIELD(&TextGradient::bottomColor)>(
          "bottomColor", scripting::doc("The second colour of the pattern (opaque black at first)."))
      .property<SCRIPTING_FIELD(&TextGradient::gradientDirection)>(
          "gradientDirection", scripting::doc("Which corners take which colour (Horizontal at first)."))
      .property<SCRIPTING_FIELD(&TextGradient::useEffect)>(
          "useEffect", scripting::doc("When true (false at first), a shadow copy of every glyph is drawn first, "
                                      "moved by effectDistance and coloured effectColor."))
      .property<SCRIPTING_FIELD(&TextGradient::effectColor)>(
          "effectColor", scripting::doc("The shadow's colour (black at half opacity at first)."))
      .property<SCRIPTING_FIELD(&TextGradient::effectDistance)>(
          "effectDistance", scripting::doc("The shadow's offset in the graphic's units ((1, -1) at first)."))
      .property<&scripting::memberLive<&TextGradient::vertexBuffers>>("vertexBuffersContainer",
                                                                      scripting::internalMember());

  // The range is measured for each glyph, so a short letter and a tall one both run through the
  // whole range from bottomColor to topColor; ky_gradient, in contrast, spreads its colours over
  // the whole mesh. ColouredVertices is internal because it returns the changed vertices, and the
  // facade has to copy them back into the script's list.
  table.bindClass<Gradient>("", "Gradient")
      .doc("A mesh effect that shades each glyph on its own, from bottomColor at its lowest vertex to topColor at "
           "its highest.")
      .base<engine::BaseMeshEffect>()
      .addable()
      .property<&topColor, &setTopColor>("topColor",
                                         scripting::doc("The colour at each glyph's highest vertex (opaque white at "
                                                        "first)."))
      .property<&bottomColor, &setBottomColor>(
          "bottomColor", scripting::doc("The colour at each glyph's lowest vertex (opaque black at first)."))
      .method<&colouredVertices>("ColouredVertices", scripting::internalMember());

  // None does not switch the effect off, it behaves as Horizontal. The effect itself starts at
  // Vertical, so 0 is not its starting value.
  table
      .bindEnum<ky_gradient::DirType>("Engine.UI", "ky_gradient.DirType",
                                      {{"None", 0, "Along x, as Horizontal."},
                                       {"Horizontal", 1, "Along x, from the mesh's left edge to its right."},
                                       {"Vertical", 2, "Along y, from the mesh's lower edge to its upper."}})
      .doc("The axis ky_gradient colours along.");
  // None does not leave the vertex colour alone, it replaces it. To take two channels as an
  // example, 0.7 and 0.5 give 1 under Add, as 1.2 is clamped, and 0.35 under Multiply. A white
  // vertex therefore takes the gradient's colour unchanged under Multiply, as it does under
  // Override.
  table
      .bindEnum<ky_gradient::BlendType>(
          "Engine.UI", "ky_gradient.BlendType",
          {{"None", 0, "The gradient's colour replaces the vertex's, as Override."},
           {"Override", 1, "The gradient's colour replaces the vertex's."},
           {"Add", 2, "The channels are added, clamped to 1."},
           {"Multiply", 3, "The channels are multiplied."}})
      .doc("How ky_gradient's colour meets each vertex's own.");
  // With _offset at 0.25, a vertex three quarters along the mesh takes the gradient's colour at
  // 0.5. The limits of -1 and 1 belong to the editor; the field is bound directly, so a script's
  // value is stored as given. _gradient alone needs an accessor pair, since reading it must give a
  // handle on the effect's own gradient.
  table.bindClass<ky_gradient>("Engine.UI", "ky_gradient")
      .doc("A mesh effect that colours the whole mesh along x or y from a colour gradient, blended with the "
           "vertices' own colours.")
      .base<engine::BaseMeshEffect>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_gradient::_dir)>(
          "_dir", scripting::doc("The axis: y for Vertical (at first), x for Horizontal and None."))
      .property<SCRIPTING_FIELD(&ky_gradient::_blend)>(
          "_blend", scripting::doc("How the gradient's colour meets each vertex's (Override at first)."))
      .property<SCRIPTING_FIELD(&ky_gradient::_offset)>(
          "_offset", scripting::doc("Shifts the gradient along the axis: a vertex at fraction f of the mesh's "
                                    "extent takes the gradient's colour at f - _offset (0 at first; the editor "
                                    "keeps it within -1 … 1)."))
      .property<&gradientOf, &setGradient>(
          "_gradient", scripting::doc("The colour gradient over 0 … 1 along the axis (opaque black to opaque "
                                      "white at first). The gradient read is the effect's own, so changes to it "
                                      "reach the effect; one assigned is copied in, and null throws "
                                      "ArgumentNullException."));

  // m_VetexList is static and so shared by every OutlineEx: fill it right before _ProcessVertices
  // and do not expect it to last past another effect's use. With eight vertices in it, the first
  // six are processed as two triangles and the last two stay. For _SetNewPosAndUV, a vertex at
  // (10, 4) with the centre at (5, 5) and width 2 moves to (12, 2), away from the centre on each
  // axis. The two _Min and two _Max entries share a name and are told apart by their parameter
  // types.
  table.bindClass<OutlineEx>("Marrowkit.UI", "OutlineEx")
      .doc("Outlines a graphic in its shader: every triangle grows by OutlineWidth on each side, its texture "
           "coordinates grow with it, and the vertices carry the width, the colour and the glyph's own texture "
           "rectangle for the outline shader. When it starts it gives the graphic a material of that shader "
           "unless it has one and adds the vertex channels the shader reads to the canvas.")
      .base<engine::BaseMeshEffect>()
      .addable()
      .constant("shaderName", std::string(OutlineEx::shaderName),
                "The name of the outline shader the graphic's material is made from.")
      .property<SCRIPTING_FIELD(&OutlineEx::OutlineColor)>(
          "OutlineColor", scripting::doc("The outline's colour (white at first); it reaches the material at the "
                                         "next _Refresh."))
      .property<SCRIPTING_FIELD(&OutlineEx::OutlineWidth)>(
          "OutlineWidth", scripting::doc("The outline's width in the graphic's units (0 at first); it reaches the "
                                         "material at the next _Refresh."))
      .staticProperty<&scripting::staticLive<&OutlineEx::m_VetexList>>("m_VetexListContainer",
                                                                       scripting::internalMember())
      .method<&OutlineEx::_Refresh>(
          "_Refresh", scripting::doc("Copies OutlineColor and OutlineWidth to the material's \"_OutlineColor\" and "
                                     "\"_OutlineWidth\" when they differ, and has the graphic rebuild its mesh."))
      .method<&OutlineEx::_ProcessVertices>(
          "_ProcessVertices", scripting::doc("Grows every whole triangle of m_VetexList in place by OutlineWidth "
                                             "and fills the channels the outline shader reads; trailing vertices "
                                             "that make no triangle stay as they are."))
      .staticMethod<&OutlineEx::_SetNewPosAndUV>(
          "_SetNewPosAndUV",
          scripting::MemberOptions{"pVertex", "nOutLineWidth", "pPosCenter", "pTriangleX", "pTriangleY", "pUVX", "pUVY",
                                   "pUVOriginMin", "pUVOriginMax"}
              .doc("One vertex moved outwards from the triangle's centre by the width on x and y, its first texture "
                   "coordinates extended at the same rate, and the unextended texture rectangle put in its second "
                   "(minimum) and third (maximum) texture coordinates."))
      .staticMethod<&min3>("_Min", scripting::MemberOptions{"a", "b", "c"}.doc("The least of the three numbers."))
      .staticMethod<&max3>("_Max", scripting::MemberOptions{"a", "b", "c"}.doc("The greatest of the three numbers."))
      .staticMethod<&min3v>("_Min",
                            scripting::MemberOptions{"a", "b", "c"}.doc("The componentwise minimum of the three points."))
      .staticMethod<&max3v>("_Max",
                            scripting::MemberOptions{"a", "b", "c"}.doc("The componentwise maximum of the three points."));
}
