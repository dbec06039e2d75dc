#pragma once
// The reverse mask: its graphic (never drawn) cuts a hole into the ky_rMaskIamge images
// below it, which are drawn only outside its shape; with TouchHole, presses inside its
// rectangle fall through the hole to what lies behind. Tutorial spotlights use it.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace kyFramework {

class ky_rMaskIamge;

class ky_rMask : public engine::Mask {
 public:
  using ImageAction = std::function<void(engine::GameObject*, engine::PointerEventData&)>;

  ImageAction EventDown;
  ImageAction EventUp;
  ImageAction EventClick;
  bool TouchHole = false;

  // Wires the images on this object and its active children to this mask's callbacks.
  void Awake() override;

  // With TouchHole, while active and enabled: a point inside the rectangle is no hit.
  bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Object* eventCamera) override;
  engine::Ref<engine::Material> GetModifiedMaterial(const engine::Ref<engine::Material>& baseMaterial) override;
  // The same at a given stencil depth.
  engine::Ref<engine::Material> GetModifiedMaterial2(const engine::Ref<engine::Material>& baseMaterial,
                                                     int stencilDepth);

  // The stencil materials in use (the mask's own, drawn with the graphic, and the one drawn
  // after its children).
  const engine::Ref<engine::Material>& m_MaskMaterial() const { return maskMaterial_; }
  const engine::Ref<engine::Material>& m_UnmaskMaterial() const { return unmaskMaterial_; }

 private:
  void _onImageDown(ky_rMaskIamge& image, engine::PointerEventData& eventData);
  void _onImageUp(ky_rMaskIamge& image, engine::PointerEventData& eventData);
  void _onImageClick(ky_rMaskIamge& image, engine::PointerEventData& eventData);
};

// An image a reverse mask above it cuts: drawn only where the stencil differs from what
// the masks wrote. Its presses go to the mask's callbacks and to the log.
class ky_rMaskIamge : public engine::Image,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  using ImageAction = std::function<void(ky_rMaskIamge&, engine::PointerEventData&)>;

  ImageAction EventDown;
  ImageAction EventUp;
  ImageAction EventClick;

  engine::Ref<engine::Material> GetModifiedMaterial(const engine::Ref<engine::Material>& baseMaterial) override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Material> stencilMaterial_;
};

}  // namespace kyFramework
