/*
 * Cuts the hole with the stencil buffer: the mask's graphic marks its shape there without drawing
 * colour, and the images below it draw only where their stencil test finds no mark. Both sides
 * count the masks above them with GetStencilDepth and derive their bits from that depth, so the
 * two GetModifiedMaterial methods must agree on the bit layout. Pointer events run the other way,
 * from an image through the callbacks set in Awake to the mask's own callbacks, which receive the
 * image's game object.
 */
#include "module/ui/ky_r_mask.h"

#include "engine/core/debug.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/stencil_material.h"

namespace kyFramework {

using engine::ColorWriteMask;
using engine::CompareFunction;
using engine::Material;
using engine::Ref;
using engine::StencilMaterial;
using engine::StencilOp;

namespace {

// The images on the object and below it, through active children only (asked of each child
// itself: the mask wakes before its children learn that their parent became active).
void collectImages(engine::Transform* t, std::vector<ky_rMaskIamge*>& out) {
  for (auto* image : t->gameObject()->GetComponents<ky_rMaskIamge>()) out.push_back(image);
  for (int i = 0; i < t->childCount(); ++i)
    if (engine::Transform* child = t->GetChild(i); child->gameObject()->activeSelf()) collectImages(child, out);
}

}  // namespace

void ky_rMask::Awake() {
  engine::Mask::Awake();
  std::vector<ky_rMaskIamge*> images;
  collectImages(transform(), images);
  for (ky_rMaskIamge* image : images) {
    // Assigning replaces any callback the image had before.
    image->EventDown = [this](ky_rMaskIamge& i, engine::PointerEventData& e) { _onImageDown(i, e); };
    image->EventUp = [this](ky_rMaskIamge& i, engine::PointerEventData& e) { _onImageUp(i, e); };
    image->EventClick = [this](ky_rMaskIamge& i, engine::PointerEventData& e) { _onImageClick(i, e); };
  }
}

void ky_rMask::_onImageDown(ky_rMaskIamge& image, engine::PointerEventData& e) {
  if (EventDown) EventDown(image.gameObject(), e);
}
void ky_rMask::_onImageUp(ky_rMaskIamge& image, engine::PointerEventData& e) {
  if (EventUp) EventUp(image.gameObject(), e);
}
void ky_rMask::_onImageClick(ky_rMaskIamge& image, engine::PointerEventData& e) {
  if (EventClick) EventClick(image.gameObject(), e);
}

bool ky_rMask::IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Object* eventCamera) {
  // Without TouchHole, or while the mask is inactive or disabled, this places no limit on hits.
  // Otherwise the test uses the rectangle, not the outline of the graphic.
  if (!TouchHole || !isActiveAndEnabled()) return true;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera);
}

Ref<Material> ky_rMask::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  if (!MaskEnabled()) return baseMaterial;
  engine::Transform* root = engine::MaskUtilities::FindRootSortOverrideCanvas(transform());
  return GetModifiedMaterial2(baseMaterial, engine::MaskUtilities::GetStencilDepth(transform(), root));
}

Ref<Material> ky_rMask::GetModifiedMaterial2(const Ref<Material>& baseMaterial, int depth) {
  if (!MaskEnabled()) return baseMaterial;
  // Each depth takes one bit of an eight-bit stencil: depth 7 uses bit 128 and reference 255, and
  // depth 8 would need 256.
  if (depth >= 8) {
    engine::Debug::LogWarning("Attempting to use a stencil mask with depth > 8");
    return baseMaterial;
  }
  // The mask's own graphic only writes the stencil.
  const ColorWriteMask hidden = ColorWriteMask(0);
  engine::CanvasRenderer& renderer = graphic()->canvasRenderer();
  Ref<Material> mask, unmask;
  if (depth == 0) {
    // Over a cleared stencil, 1 differs from 0, so the test passes and Invert turns 0 into 255. An
    // image one level down compares bit 0 with 1, finds them equal and is not drawn there.
    mask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Invert, CompareFunction::NotEqual, hidden, 255, 255);
    // Clearing what the mask wrote once its children are drawn: a value left behind would
    // let later masked graphics on the canvas draw inside this shape.
    unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, hidden, 255, 255);
  } else {
    const int bit = 1 << depth;
    // At depth 1, bit is 2: the reference is 3, the read mask 1 and the write mask 3. The test
    // passes only where the outer mask left bit 0 clear, and 3 is written there. Images at depth 2
    // test both bits against 3, so they are left out inside either shape.
    mask = StencilMaterial::Add(baseMaterial, bit + (bit - 1), StencilOp::Replace, CompareFunction::NotEqual, hidden,
                                bit - 1, bit + (bit - 1));
    renderer.hasPopInstruction = true;
    unmask = StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Always, hidden, bit - 1,
                                  bit + (bit - 1));
  }
  useStencilMaterials(mask, unmask);
  return mask;
}

Ref<Material> ky_rMaskIamge::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  // The depth is worked out only when flagged as out of date and is kept in stencilValue between
  // calls. An image that is not maskable gets 0 and is drawn whole.
  if (recalculateStencil) {
    engine::Transform* root = engine::MaskUtilities::FindRootSortOverrideCanvas(transform());
    stencilValue = maskable() ? engine::MaskUtilities::GetStencilDepth(transform(), root) : 0;
    recalculateStencil = false;
  }
  engine::Mask* ownMask = GetComponent<engine::Mask>();
  // An image with an enabled mask of its own keeps the base material here, as that mask supplies
  // the stencil material for the graphic.
  if (stencilValue <= 0 || (ownMask && ownMask->MaskEnabled())) return baseMaterial;
  // One bit per mask above: a depth of 2 gives id 3. The write mask of 0 below means the image
  // tests the stencil without changing it.
  const int id = (1 << stencilValue) - 1;
  Ref<Material> material =
      StencilMaterial::Add(baseMaterial, id, StencilOp::Keep, CompareFunction::NotEqual, ColorWriteMask::All, id, 0);
  // The old material is given back only after the new one was taken, so a shared material that
  // stays the same is not released and made again in between.
  StencilMaterial::Remove(stencilMaterial_);
  stencilMaterial_ = material;
  return material;
}

void ky_rMaskIamge::OnDisable() {
  // Gives the stencil material back while disabled; clearing the reference keeps a later call from
  // giving it back a second time.
  StencilMaterial::Remove(stencilMaterial_);
  stencilMaterial_.reset();
  engine::Image::OnDisable();
}

namespace {
std::string pointerText(const char* what, const engine::PointerEventData& e) {
  return std::string(what) + e.position.ToString("F2");
}
}  // namespace

void ky_rMaskIamge::OnPointerDown(engine::PointerEventData& e) {
  // The callback runs before the log line, so anything it changes in the event's position shows up
  // in the log.
  if (EventDown) EventDown(*this, e);
  engine::Debug::Log(pointerText("Image PointerDown:", e));
}

void ky_rMaskIamge::OnPointerUp(engine::PointerEventData& e) {
  if (EventUp) EventUp(*this, e);
  engine::Debug::Log(pointerText("Image PointerUp:", e));
}

void ky_rMaskIamge::OnPointerClick(engine::PointerEventData& e) {
  if (EventClick) EventClick(*this, e);
  engine::Debug::Log(pointerText("Image PointerClick:", e));
}

}  // namespace kyFramework
