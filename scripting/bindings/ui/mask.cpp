// Engine.UI.Mask, RectMask2D, StencilMaterial and MaskUtilities, the materials graphics draw
// with, and the camera a canvas is drawn by.
#include "engine/ui/mask.h"

#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/stencil_material.h"
#include "scripting/binding/binding_unit.h"

namespace {

using namespace engine;

// Lets scripts reach the materials that graphics draw with, the two kinds of mask, the shared
// stencil copies and a canvas's camera. The small functions ahead of the table adapt engine calls
// to signatures that can be bound by address, and the table then lists them beside direct member
// pointers. At draw time a graphic's own or default material passes through the modifiers on its
// object, where masks swap in stencil copies, and the result is what materialForRendering reports.
// Copies obtained through StencilMaterial are counted, so each Add needs a matching Remove.
Ref<Material> addStencil(const Ref<Material>& base, int id, StencilOp op, CompareFunction compare,
                         ColorWriteMask colorWriteMask) {
  // No read or write mask is passed, so Add supplies its own, documented to scripts as 255 for
  // both.
  return StencilMaterial::Add(base, id, op, compare, colorWriteMask);
}
// The seven-parameter form has its own name because a template argument such as &addStencil must
// identify a single function. Both are bound to the script name "Add", where the number of
// arguments tells them apart.
Ref<Material> addStencilMasks(const Ref<Material>& base, int id, StencilOp op, CompareFunction compare,
                              ColorWriteMask colorWriteMask, int readMask, int writeMask) {
  return StencilMaterial::Add(base, id, op, compare, colorWriteMask, readMask, writeMask);
}
// This and the next function forward to the GetModifiedMaterial of two different classes. The Mask
// version yields what the mask's own graphic draws with, the MaskableGraphic version what a
// graphic inside masks draws with. The object comes first as a reference, which lets a free
// function be bound as an instance method.
Ref<Material> maskModified(Mask& m, const Ref<Material>& base) { return m.GetModifiedMaterial(base); }
Ref<Material> maskableModified(MaskableGraphic& g, const Ref<Material>& base) { return g.GetModifiedMaterial(base); }
// Returns a plain pointer, so the caller gets no Ref of its own from this function.
Material* defaultMaterial(Graphic& g) { return g.defaultMaterial(); }
Texture* mainTexture(Graphic& g) { return g.mainTexture(); }
// dynamic_cast yields null both when no object is set and when the object is not a Camera, so a
// script sees null in either case. The cast needs the full definition of Camera, which is why the
// camera header is included.
Camera* worldCamera(Canvas& c) { return dynamic_cast<Camera*>(c.worldCameraObject()); }
// The canvas setter receives the camera as a Ref<Object>, the general type that worldCamera
// narrows again on reading. The pointer is wrapped without a check, so a null camera takes the
// same path.
void setWorldCamera(Canvas& c, Camera* camera) { c.setWorldCamera(Ref<Object>(camera)); }

}  // namespace

// Graphic, MaskableGraphic and Canvas receive members here without a doc, base or addable mark,
// while Mask and RectMask2D are described in full. Canvas is registered under "Engine", the others
// under "Engine.UI".
SCRIPT_BINDINGS(table) {
  // material and materialForRendering can differ. With material null, a graphic starts from
  // defaultMaterial, and inside a mask the one drawn with is a stencil copy of that. Reading
  // material therefore gives null even though something is drawn, and materialForRendering has no
  // setter because it is derived.
  table.bindClass<Graphic>("Engine.UI", "Graphic")
      .property<&Graphic::material, &Graphic::setMaterial>(
          "material", scripting::doc("The material as set; null draws with defaultMaterial."))
      .property<&Graphic::materialForRendering>(
          "materialForRendering", scripting::doc("The material actually drawn with: the one set (or the default) "
                                                 "passed through the object's material modifiers, such as masks."))
      .property<&defaultMaterial>("defaultMaterial", scripting::doc("The material used when none is set: "
                                                                    "\"UI/Default\", texts \"UI/Default Font\"."))
      .property<&mainTexture>("mainTexture", scripting::doc("The texture drawn: an image's sprite texture, a "
                                                            "text's glyph atlas, else the material's; may be "
                                                            "null."));

  // The result may be baseMaterial itself or a copy shared with other graphics. Changing its
  // properties can therefore alter more than this one graphic.
  table.bindClass<MaskableGraphic>("Engine.UI", "MaskableGraphic")
      .method<&maskableModified>("GetModifiedMaterial",
                                 scripting::MemberOptions{"baseMaterial"}.doc(
                                     "Inside stencil masks, a shared copy of the material that draws only where "
                                     "every mask above drew; otherwise the material itself."));

  // null is a valid value here, so scripts have to test worldCamera before using it.
  table.bindClass<Canvas>("Engine", "Canvas")
      .property<&worldCamera, &setWorldCamera>(
          "worldCamera", scripting::doc("The camera a camera-space or world-space canvas is drawn by, or null; a "
                                        "camera-space canvas with one faces it at planeDistance."));

  // Clipping needs three things at once: an active object, an enabled mask and a graphic on the
  // same object. If one is missing, MaskEnabled is false, GetModifiedMaterial hands back the base
  // material and IsRaycastLocationValid answers true, so a mask that is off doesn't block pointer
  // rays. Turning showMaskGraphic off hides the graphic but keeps its shape clipping. The ray test
  // uses the mask's rectangle, so a point inside the rectangle but outside a round graphic still
  // passes.
  table.bindClass<Mask>("Engine.UI", "Mask")
      .doc(
          "A stencil mask: clips the graphics below it to the shape of the graphic on its own object, drawn or "
          "not. Masks nest up to 8 deep; pointer rays pass only inside.")
      .base<Behaviour>()
      .addable()
      .property<&Mask::showMaskGraphic, &Mask::setShowMaskGraphic>(
          "showMaskGraphic", scripting::doc("Whether the mask's own graphic is drawn as well as clipping."))
      .property<&Mask::graphic>("graphic", scripting::doc("The graphic on the mask's object whose shape clips, or "
                                                          "null."))
      .property<&Mask::rectTransform>("rectTransform", scripting::doc("The mask object's rectangle."))
      .method<&Mask::MaskEnabled>("MaskEnabled", scripting::doc("Whether the mask clips: active, enabled and with "
                                                                "a graphic on its object."))
      .method<&maskModified>("GetModifiedMaterial",
                             scripting::MemberOptions{"baseMaterial"}.doc(
                                 "The stencil copy of the material the mask's own graphic draws with; the "
                                 "material itself while the mask does not clip."))
      .method<&Mask::IsRaycastLocationValid>(
          "IsRaycastLocationValid", scripting::MemberOptions{"sp", "eventCamera"}.doc(
                                        "Whether the screen point (pixels) lies inside the mask's rectangle, seen "
                                        "through the camera (null for screen space); true while the mask is off."));

  // Clips by rectangle instead of by a graphic's shape, so it offers neither a graphic nor a
  // GetModifiedMaterial. Its ray test follows Mask's rule and answers true while the mask is off.
  table.bindClass<RectMask2D>("Engine.UI", "RectMask2D")
      .doc(
          "A rectangle mask: clips what lies below it to its rectangle and culls what lies wholly outside; pointer "
          "rays pass only inside.")
      .base<Behaviour>()
      .addable()
      .property<&RectMask2D::rectTransform>("rectTransform", scripting::doc("The rectangle clipped to."))
      .method<&RectMask2D::IsRaycastLocationValid>(
          "IsRaycastLocationValid", scripting::MemberOptions{"sp", "eventCamera"}.doc(
                                        "Whether the screen point (pixels) lies inside the rectangle, seen through "
                                        "the camera (null for screen space); true while the mask is off."));

  // Two Adds with the same material and settings give one copy with two uses; the first Remove
  // leaves it alive and the second destroys it. The short Add and a long one with both masks 255
  // ask for the same settings and so share a copy. A material without stencil properties comes
  // back uncopied and Remove ignores it, so callers can pair the calls without checking. ClearAll
  // pays no regard to uses, so copies still held are destroyed too.
  table.bindStaticClass("Engine.UI", "StencilMaterial")
      .doc(
          "Shared stencil copies of materials, one per base material and stencil setting, kept while something "
          "uses them; masks and the graphics inside them draw with these.")
      .staticMethod<&addStencil>(
          "Add", scripting::MemberOptions{"baseMat", "stencilID", "operation", "compareFunction", "colorWriteMask"}.doc(
                     "The copy of baseMat with these stencil settings (read and write masks 255), counting one more "
                     "use; a material without stencil properties comes back as it is, with a warning."))
      .staticMethod<&addStencilMasks>(
          "Add", scripting::MemberOptions{"baseMat", "stencilID", "operation", "compareFunction", "colorWriteMask",
                                          "readMask", "writeMask"}
                     .doc("The copy of baseMat with these stencil settings, counting one more use; a material "
                          "without stencil properties comes back as it is, with a warning."))
      .staticMethod<&StencilMaterial::Remove>(
          "Remove", scripting::MemberOptions{"customMat"}.doc("Counts one use fewer of a copy Add returned; the copy "
                                                              "is destroyed with its last use. Anything else is "
                                                              "ignored."))
      .staticMethod<&StencilMaterial::ClearAll>("ClearAll", scripting::doc("Destroys every stencil copy."));

  // The end point counts towards the depth. With enabled masks on A and on its child B, a text
  // below B has depth 2 when stopAfter is A, but 1 when it is B. FindRootSortOverrideCanvas
  // likewise includes start in its search.
  table.bindStaticClass("Engine.UI", "MaskUtilities")
      .doc("Helpers for masks.")
      .staticMethod<&MaskUtilities::GetStencilDepth>(
          "GetStencilDepth", scripting::MemberOptions{"transform", "stopAfter"}.doc(
                                 "How many enabled stencil masks lie above the transform, up to and including "
                                 "stopAfter."))
      .staticMethod<&MaskUtilities::FindRootSortOverrideCanvas>(
          "FindRootSortOverrideCanvas",
          scripting::MemberOptions{"start"}.doc("The transform of the nearest canvas at or above start that overrides "
                                                "sorting, else of the root canvas."));
}
