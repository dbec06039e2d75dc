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

SCRIPT_BINDINGS(table) {
  table.bindEnum<engine::RenderMode>("Engine", "RenderMode",
                                     {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  table.bindEnum<AdditionalCanvasShaderChannels>(
      "Engine", "AdditionalCanvasShaderChannels",
      {{"None", 0}, {"TexCoord1", 1}, {"TexCoord2", 2}, {"TexCoord3", 4}, {"Normal", 8}, {"Tangent", 16}});

  table.bindClass<Canvas>("Engine", "Canvas")
      .base<engine::Behaviour>()
      .addable()
      .property<&Canvas::renderMode, &Canvas::setRenderMode>("renderMode")
      .property<&Canvas::sortingOrder, &Canvas::setSortingOrder>("sortingOrder")
      .property<&Canvas::overrideSorting, &Canvas::setOverrideSorting>("overrideSorting")
      .property<&Canvas::scaleFactor, &Canvas::setScaleFactor>("scaleFactor")
      .property<&Canvas::referencePixelsPerUnit, &Canvas::setReferencePixelsPerUnit>("referencePixelsPerUnit")
      .property<&Canvas::pixelPerfect, &Canvas::setPixelPerfect>("pixelPerfect")
      .property<&Canvas::additionalShaderChannels, &Canvas::setAdditionalShaderChannels>("additionalShaderChannels")
      .property<&Canvas::planeDistance, &Canvas::setPlaneDistance>("planeDistance")
      .property<&Canvas::isRootCanvas>("isRootCanvas")
      .property<&Canvas::rootCanvas>("rootCanvas")
      .property<&Canvas::renderSortingOrder>("renderOrder")
      .staticMethod<&Canvas::ForceUpdateCanvases>("ForceUpdateCanvases");

  table.bindClass<CanvasGroup>("Engine", "CanvasGroup")
      .base<engine::Behaviour>()
      .addable()
      .property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha")
      .property<&CanvasGroup::interactable, &CanvasGroup::setInteractable>("interactable")
      .property<&CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts>("blocksRaycasts")
      .property<&CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups>("ignoreParentGroups");

  table.bindEnum<CanvasScaler::ScaleMode>(
      "Engine.UI", "CanvasScaler.ScaleMode",
      {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
  table.bindEnum<CanvasScaler::ScreenMatchMode>("Engine.UI", "CanvasScaler.ScreenMatchMode",
                                                {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  table.bindClass<CanvasScaler>("Engine.UI", "CanvasScaler")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&CanvasScaler::uiScaleMode)>("uiScaleMode")
      .property<SCRIPTING_FIELD(&CanvasScaler::scaleFactor)>("scaleFactor")
      .property<SCRIPTING_FIELD(&CanvasScaler::referenceResolution)>("referenceResolution")
      .property<SCRIPTING_FIELD(&CanvasScaler::screenMatchMode)>("screenMatchMode")
      .property<SCRIPTING_FIELD(&CanvasScaler::matchWidthOrHeight)>("matchWidthOrHeight")
      .property<SCRIPTING_FIELD(&CanvasScaler::fallbackScreenDPI)>("fallbackScreenDPI")
      .property<SCRIPTING_FIELD(&CanvasScaler::defaultSpriteDPI)>("defaultSpriteDPI");

  table.bindClass<GraphicRaycaster>("Engine.UI", "GraphicRaycaster")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&GraphicRaycaster::ignoreReversedGraphics)>("ignoreReversedGraphics");
}
