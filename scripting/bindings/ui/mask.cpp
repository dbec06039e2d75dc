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

Ref<Material> addStencil(const Ref<Material>& base, int id, StencilOp op, CompareFunction compare,
                         ColorWriteMask colorWriteMask) {
  return StencilMaterial::Add(base, id, op, compare, colorWriteMask);
}
Ref<Material> addStencilMasks(const Ref<Material>& base, int id, StencilOp op, CompareFunction compare,
                              ColorWriteMask colorWriteMask, int readMask, int writeMask) {
  return StencilMaterial::Add(base, id, op, compare, colorWriteMask, readMask, writeMask);
}
Ref<Material> maskModified(Mask& m, const Ref<Material>& base) { return m.GetModifiedMaterial(base); }
Ref<Material> maskableModified(MaskableGraphic& g, const Ref<Material>& base) { return g.GetModifiedMaterial(base); }
Material* defaultMaterial(Graphic& g) { return g.defaultMaterial(); }
Texture* mainTexture(Graphic& g) { return g.mainTexture(); }
Camera* worldCamera(Canvas& c) { return dynamic_cast<Camera*>(c.worldCameraObject()); }
void setWorldCamera(Canvas& c, Camera* camera) { c.setWorldCamera(Ref<Object>(camera)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<Graphic>("Engine.UI", "Graphic")
      .property<&Graphic::material, &Graphic::setMaterial>("material")
      .property<&Graphic::materialForRendering>("materialForRendering")
      .property<&defaultMaterial>("defaultMaterial")
      .property<&mainTexture>("mainTexture");

  table.bindClass<MaskableGraphic>("Engine.UI", "MaskableGraphic")
      .method<&maskableModified>("GetModifiedMaterial", {"baseMaterial"});

  table.bindClass<Canvas>("Engine", "Canvas").property<&worldCamera, &setWorldCamera>("worldCamera");

  table.bindClass<Mask>("Engine.UI", "Mask")
      .base<Behaviour>()
      .addable()
      .property<&Mask::showMaskGraphic, &Mask::setShowMaskGraphic>("showMaskGraphic")
      .property<&Mask::graphic>("graphic")
      .property<&Mask::rectTransform>("rectTransform")
      .method<&Mask::MaskEnabled>("MaskEnabled")
      .method<&maskModified>("GetModifiedMaterial", {"baseMaterial"})
      .method<&Mask::IsRaycastLocationValid>("IsRaycastLocationValid", {"sp", "eventCamera"});

  table.bindClass<RectMask2D>("Engine.UI", "RectMask2D")
      .base<Behaviour>()
      .addable()
      .property<&RectMask2D::rectTransform>("rectTransform")
      .method<&RectMask2D::IsRaycastLocationValid>("IsRaycastLocationValid", {"sp", "eventCamera"});

  table.bindStaticClass("Engine.UI", "StencilMaterial")
      .staticMethod<&addStencil>("Add", {"baseMat", "stencilID", "operation", "compareFunction", "colorWriteMask"})
      .staticMethod<&addStencilMasks>(
          "Add", {"baseMat", "stencilID", "operation", "compareFunction", "colorWriteMask", "readMask", "writeMask"})
      .staticMethod<&StencilMaterial::Remove>("Remove", {"customMat"})
      .staticMethod<&StencilMaterial::ClearAll>("ClearAll");

  table.bindStaticClass("Engine.UI", "MaskUtilities")
      .staticMethod<&MaskUtilities::GetStencilDepth>("GetStencilDepth", {"transform", "stopAfter"})
      .staticMethod<&MaskUtilities::FindRootSortOverrideCanvas>("FindRootSortOverrideCanvas", {"start"});
}
