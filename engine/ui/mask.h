#pragma once
// Masks: a stencil mask clips the graphics below it to its own graphic's shape (drawing that
// graphic or not); masks nest up to 8 deep, each adding a stencil bit. A rectangle mask
// clips to its rectangle with a scissor and culls what lies wholly outside. Both let pointer
// rays through only inside.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic_modifiers.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

class Mask : public Behaviour, public IMaterialModifier, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void setShowMaskGraphic(bool value);
  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  // Active, enabled and with a graphic on its object.
  virtual bool MaskEnabled() const;

  Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) override;
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Releases the materials in use and keeps these: mask drawn with the graphic, unmask as
  // its one material drawn after the children.
  void useStencilMaterials(const Ref<Material>& mask, const Ref<Material>& unmask);

  Ref<Material> maskMaterial_;
  Ref<Material> unmaskMaterial_;

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  RectTransform* rectTransform() const;
  // The rectangle in world space: its corners transformed, as an axis-aligned box.
  Rect worldRect() const;
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) override;
};

class MaskUtilities {
 public:
  // The nearest canvas at or above the transform that overrides sorting, else the root
  // canvas; returned as its transform.
  static Transform* FindRootSortOverrideCanvas(Transform* transform);
  // How many enabled stencil masks lie above the transform, up to and including stopAfter.
  static int GetStencilDepth(Transform* transform, Transform* stopAfter);
  // Tells every maskable graphic at and below the transform to recompute its stencil.
  static void NotifyStencilStateChanged(Component* mask);
};

}  // namespace engine
