// Engine.Canvas, Engine.CanvasGroup, Engine.UI.CanvasScaler and Engine.UI.GraphicRaycaster:
// the canvases scripts build their UI on, their sorting, groups and scaling.
#include "engine/ui/canvas.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using engine::AdditionalCanvasShaderChannels;
using engine::Canvas;
using engine::CanvasGroup;
using engine::CanvasScaler;
using engine::GraphicRaycaster;

}  // namespace

// Registers with the script runtime the components that decide where a UI tree is drawn, how large
// its units are and how it meets the pointer. A scaler works out a factor from the screen and sets
// it on the root canvas, whose rectangle follows from it; groups change whole subtrees below, and
// a raycaster finds what the pointer hits on its own canvas. The bindings forward straight to
// engine members, so refusing or clamping a value is left to the engine's setters. Enumerations
// are bound ahead of the classes whose properties use them.
SCRIPT_BINDINGS(table) {
  // Each entry pairs a script name with its number and documentation. C# compilers copy
  // enumeration values into the calling assembly as constants, so renumbering a mode would make
  // scripts built earlier select a different one until they are rebuilt; a new mode belongs on an
  // unused number.
  table
      .bindEnum<engine::RenderMode>(
          "Engine", "RenderMode",
          {{"ScreenSpaceOverlay", 0, "Laid over the whole screen, drawn after everything else."},
           {"ScreenSpaceCamera", 1, "Laid over what worldCamera sees, planeDistance in front of it."},
           {"WorldSpace", 2, "A flat object in the scene, placed by its transform."}})
      .doc("Where a canvas is drawn.");
  // Each channel owns one bit, so a set is the sum of its members: TexCoord1 with Normal is 1 | 8
  // = 9. A further channel needs the next free power of two, 32; a value such as 3 already reads
  // as TexCoord1 plus TexCoord2.
  table
      .bindEnum<AdditionalCanvasShaderChannels>(
          "Engine", "AdditionalCanvasShaderChannels",
          {{"None", 0, "No channel beyond position, colour and the first texture coordinates."},
           {"TexCoord1", 1, "The second texture coordinates (UIVertex.uv1)."},
           {"TexCoord2", 2, "The third texture coordinates (UIVertex.uv2)."},
           {"TexCoord3", 4, "The fourth texture coordinates (UIVertex.uv3)."},
           {"Normal", 8, "The vertex normals."},
           {"Tangent", 16, "The vertex tangents."}})
      .doc("Vertex channels a canvas passes to its graphics' shaders; the values combine as flags.");

  // The last three properties name a getter alone and are read-only to scripts. They follow from
  // the enabled canvases above this one, so switching a parent on or off can change them. The
  // script name renderOrder stands for renderSortingOrder: a nested canvas with sortingOrder 3
  // under a root with 5 draws at 5, and at 3 once overrideSorting is on. With a scaleFactor of 2,
  // a 1920 by 1080 screen gives a root rectangle of 960 by 540 units.
  table.bindClass<Canvas>("Engine", "Canvas")
      .doc(
          "The root of a UI tree drawn as one, or a canvas nested in another. A root canvas in screen space covers "
          "the whole screen: its rectangle is the screen size divided by scaleFactor.")
      .base<engine::Behaviour>()
      .addable()
      .property<&Canvas::renderMode, &Canvas::setRenderMode>(
          "renderMode", scripting::doc("Over the screen, in front of a camera, or in the world."))
      .property<&Canvas::sortingOrder, &Canvas::setSortingOrder>(
          "sortingOrder", scripting::doc("Canvases with a higher order draw over lower ones (0 by default)."))
      .property<&Canvas::overrideSorting, &Canvas::setOverrideSorting>(
          "overrideSorting", scripting::doc("Whether a nested canvas draws with its own sortingOrder instead of its "
                                            "parent's; a root canvas always uses its own."))
      .property<&Canvas::scaleFactor, &Canvas::setScaleFactor>(
          "scaleFactor", scripting::doc("Screen pixels per canvas unit (1 by default; a CanvasScaler sets it). A "
                                        "value that is not a positive number is refused with a warning."))
      .property<&Canvas::referencePixelsPerUnit, &Canvas::setReferencePixelsPerUnit>(
          "referencePixelsPerUnit", scripting::doc("Sprite pixels per canvas unit at a scale of 1 (100 by "
                                                   "default)."))
      .property<&Canvas::pixelPerfect, &Canvas::setPixelPerfect>(
          "pixelPerfect", scripting::doc("Whether elements are snapped to whole pixels."))
      .property<&Canvas::additionalShaderChannels, &Canvas::setAdditionalShaderChannels>(
          "additionalShaderChannels", scripting::doc("The vertex channels passed to the graphics' shaders beyond "
                                                     "position, colour and the first texture coordinates."))
      .property<&Canvas::planeDistance, &Canvas::setPlaneDistance>(
          "planeDistance", scripting::doc("How far in front of its camera a camera-space canvas lies (100 by "
                                          "default)."))
      .property<&Canvas::isRootCanvas>("isRootCanvas", scripting::doc("Whether no enabled canvas is above this "
                                                                      "one."))
      .property<&Canvas::rootCanvas>("rootCanvas", scripting::doc("The topmost enabled canvas of this one's tree "
                                                                  "(itself when it is a root)."))
      .property<&Canvas::renderSortingOrder>(
          "renderOrder", scripting::doc("The sorting order this canvas draws with: its own, or its parent's when "
                                        "it is nested and does not override sorting."))
      .staticMethod<&Canvas::ForceUpdateCanvases>(
          "ForceUpdateCanvases", scripting::doc("Lays every root canvas over the screen and rebuilds the meshes of "
                                                "changed graphics now; it also runs at the start of every frame."));

  // Groups act together along the tree: an alpha of 0.5 inside a parent of 0.5 shows at 0.25, and
  // one group that refuses input refuses it for the groups beneath, unless one of them sets
  // ignoreParentGroups. Opacity and ray blocking are separate properties, so a script that fades a
  // panel out and wants the pointer to pass through sets blocksRaycasts as well.
  table.bindClass<CanvasGroup>("Engine", "CanvasGroup")
      .doc(
          "Settings for a whole UI subtree: its opacity, whether it takes input and whether it stops pointer rays. "
          "Nested groups multiply their alphas and must all allow, up to one that ignores its parents.")
      .base<engine::Behaviour>()
      .addable()
      .property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>(
          "alpha", scripting::doc("The subtree's opacity, held to 0 to 1 (not-a-number reads as 0)."))
      .property<&CanvasGroup::interactable, &CanvasGroup::setInteractable>(
          "interactable", scripting::doc("Whether the subtree's elements take input."))
      .property<&CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts>(
          "blocksRaycasts", scripting::doc("Whether the subtree catches pointer rays; false lets them through to "
                                           "what lies behind."))
      .property<&CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups>(
          "ignoreParentGroups", scripting::doc("Whether the groups above this one are left out."));

  // The mode decides which scaler settings count: scaleFactor for the first, referenceResolution
  // and screenMatchMode for the second, and fallbackScreenDPI for the third when the screen
  // reports no density. The dotted name places the enumeration inside the CanvasScaler class.
  table
      .bindEnum<CanvasScaler::ScaleMode>(
          "Engine.UI", "CanvasScaler.ScaleMode",
          {{"ConstantPixelSize", 0, "The canvas scale is CanvasScaler.scaleFactor, whatever the screen."},
           {"ScaleWithScreenSize", 1, "The canvas scale fits referenceResolution to the screen, by screenMatchMode."},
           {"ConstantPhysicalSize", 2, "The canvas scale keeps sizes in physical units, from the screen's density."}})
      .doc("How a CanvasScaler chooses the canvas scale.");
  // The modes differ only when the aspects do. For a reference of 800 by 600 on a 1920 by 1080
  // screen the width ratio is 2.4 and the height ratio 1.8. Expand takes 1.8, so 1440 by 1080
  // pixels hold the whole reference; Shrink takes 2.4, so 1920 by 1440 cover the screen and the
  // height is cut. MatchWidthOrHeight gives 2.4 at 0 and 1.8 at 1.
  table
      .bindEnum<CanvasScaler::ScreenMatchMode>(
          "Engine.UI", "CanvasScaler.ScreenMatchMode",
          {{"MatchWidthOrHeight", 0, "Matches the width, the height or a blend of them, by matchWidthOrHeight."},
           {"Expand", 1, "Scales so that the whole reference resolution fits on the screen."},
           {"Shrink", 2, "Scales so that the reference resolution covers the whole screen."}})
      .doc("How the reference resolution is fitted to a screen of another aspect.");
  // Each setting is bound through a single member, where Canvas names a getter and a setter; a
  // setting that must be checked or must trigger work when written needs such a pair. A canvas
  // that has a scaler takes its factor from here, so a script wanting a fixed one sets
  // ConstantPixelSize and this scaleFactor rather than writing to the canvas.
  table.bindClass<CanvasScaler>("Engine.UI", "CanvasScaler")
      .doc(
          "Sets the scale factor of the root canvas on its object from the screen: a constant factor, one that "
          "fits a reference resolution, or one that keeps physical sizes.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&CanvasScaler::uiScaleMode)>("uiScaleMode", scripting::doc("How the factor is chosen."))
      .property<SCRIPTING_FIELD(&CanvasScaler::scaleFactor)>(
          "scaleFactor", scripting::doc("The factor of ConstantPixelSize (1 by default)."))
      .property<SCRIPTING_FIELD(&CanvasScaler::referenceResolution)>(
          "referenceResolution", scripting::doc("The resolution, in pixels, ScaleWithScreenSize fits (800 by 600 by "
                                                "default)."))
      .property<SCRIPTING_FIELD(&CanvasScaler::screenMatchMode)>(
          "screenMatchMode", scripting::doc("How the reference resolution is fitted to a screen of another "
                                            "aspect."))
      .property<SCRIPTING_FIELD(&CanvasScaler::matchWidthOrHeight)>(
          "matchWidthOrHeight", scripting::doc("For MatchWidthOrHeight: 0 matches the width, 1 the height, values "
                                               "between blend the two."))
      .property<SCRIPTING_FIELD(&CanvasScaler::fallbackScreenDPI)>(
          "fallbackScreenDPI", scripting::doc("The screen density ConstantPhysicalSize assumes when the screen "
                                              "reports none (96 by default)."))
      .property<SCRIPTING_FIELD(&CanvasScaler::defaultSpriteDPI)>(
          "defaultSpriteDPI", scripting::doc("The density sprites are taken to have (96 by default); kept with the "
                                             "settings, the scale does not read it."));

  // Hits are found per canvas, so adding a nested canvas takes its graphics out of reach of the
  // parent's raycaster until it gets one too. A graphic must also have raycastTarget on to be a
  // candidate.
  table.bindClass<GraphicRaycaster>("Engine.UI", "GraphicRaycaster")
      .doc(
          "Finds the graphics of its canvas under the pointer for UI events; a nested canvas needs one of its own "
          "for its graphics to be hit.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&GraphicRaycaster::ignoreReversedGraphics)>(
          "ignoreReversedGraphics", scripting::doc("Whether graphics turned away from the viewer are skipped (true "
                                                   "by default)."));
}
