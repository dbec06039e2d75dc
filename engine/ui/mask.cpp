/*
 * Clips graphics to a parent's shape through the stencil buffer, one bit for each nesting level,
 * and offers a rectangle-only variant. A mask swaps its graphic's material for one that writes the
 * stencil and gives the renderer a second one that undoes it. Both depend on how many masks lie
 * above, so enabling or disabling a mask marks the maskable graphics below it for recalculation.
 */
#include "engine/ui/mask.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/stencil_material.h"

namespace engine {

void Mask::setShowMaskGraphic(bool value) {
  if (showMaskGraphic_ == value) return;
  showMaskGraphic_ = value;
  // The flag is read only when the material is built in GetModifiedMaterial, so the graphic has to
  // ask for it again.
  if (Graphic* g = graphic()) g->SetMaterialDirty();
}

Graphic* Mask::graphic() const { return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr; }

RectTransform* Mask::rectTransform() const { return gameObject() ? gameObject()->EnsureRectTransform() : nullptr; }

// A mask without a graphic has no shape to write, so it does not count as a nesting level either.
bool Mask::MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }

void Mask::OnEnable() { MaskUtilities::NotifyStencilStateChanged(this); }

void Mask::OnDisable() {
  StencilMaterial::Remove(maskMaterial_);
  StencilMaterial::Remove(unmaskMaterial_);
  // The references are dropped after Remove, so a later enable or disable does not hand the same
  // materials back twice.
  maskMaterial_.reset();
  unmaskMaterial_.reset();
  if (Graphic* g = graphic()) {
    g->canvasRenderer().hasPopInstruction = false;
    g->canvasRenderer().setPopMaterialCount(0);
  }
  MaskUtilities::NotifyStencilStateChanged(this);
}

Ref<Material> Mask::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  if (!MaskEnabled()) return baseMaterial;
  Transform* root = MaskUtilities::FindRootSortOverrideCanvas(transform());
  const int depth = MaskUtilities::GetStencilDepth(transform(), root);
  // Each level owns one of eight stencil bits, so depths 0 to 7 work. Beyond that the graphic
  // draws unmasked with its own material.
  if (depth >= 8) {
    Debug::LogWarning("Attempting to use a stencil mask with depth > 8");
    return baseMaterial;
  }
  const int bit = 1 << depth;
  const ColorWriteMask shown = showMaskGraphic_ ? ColorWriteMask::All : ColorWriteMask(0);
  Ref<Material> mask, unmask;
  CanvasRenderer& renderer = graphic()->canvasRenderer();
  if (depth == 0) {
    // The outermost mask has no parent to test against: it writes 1 wherever its graphic draws,
    // and the undo step writes 0 there.
    mask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always, shown);
    unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask(0));
  } else {
    // At depth 2 bit is 4. The mask draws where the lower bits equal 3, that is inside both
    // parents, and writes 7. The undo step tests the same two bits and writes 3, which clears this
    // level and leaves the parents' bits.
    mask = StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal, shown,
                                bit - 1, bit | (bit - 1));
    unmask = StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Equal, ColorWriteMask(0),
                                  bit - 1, bit | (bit - 1));
  }
  renderer.hasPopInstruction = true;
  useStencilMaterials(mask, unmask);
  return mask;
}

void Mask::useStencilMaterials(const Ref<Material>& mask, const Ref<Material>& unmask) {
  // Every Add is paired with one Remove, here for the previous pair or in OnDisable for the last
  // one.
  StencilMaterial::Remove(maskMaterial_);
  StencilMaterial::Remove(unmaskMaterial_);
  maskMaterial_ = mask;
  unmaskMaterial_ = unmask;
  CanvasRenderer& renderer = graphic()->canvasRenderer();
  renderer.setPopMaterialCount(1);
  renderer.SetPopMaterial(unmask, 0);
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) {
  // A disabled mask blocks no hits. An enabled one tests its rectangle, not the shape of its
  // graphic.
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const {
  return gameObject() ? gameObject()->EnsureRectTransform() : nullptr;
}

Rect RectMask2D::worldRect() const {
  RectTransform* rt = rectTransform();
  const Rect r = rt->rect();
  const Vector3 corners[4] = {
      rt->TransformPoint(Vector3(r.xMin(), r.yMin(), 0)), rt->TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
      rt->TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), rt->TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
  // The result is the upright box around the four transformed corners. A 100 by 100 rectangle
  // turned by 45 degrees gives a box of about 141 by 141.
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera);
}

Transform* MaskUtilities::FindRootSortOverrideCanvas(Transform* transform) {
  Canvas* found = nullptr;
  for (Transform* t = transform; t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) {
        found = c;
        // The nearest active canvas that overrides sorting ends the search. Otherwise found keeps
        // moving up and ends as the topmost active canvas, or null.
        if (c->overrideSorting()) return c->transform();
      }
  }
  return found ? found->transform() : nullptr;
}

int MaskUtilities::GetStencilDepth(Transform* transform, Transform* stopAfter) {
  int depth = 0;
  if (transform == stopAfter) return depth;
  // Counting starts at the parent, so a mask does not count itself, and includes stopAfter. A null
  // stopAfter counts up to the root.
  for (Transform* t = transform ? transform->parent() : nullptr; t; t = t->parent()) {
    for (Mask* m : t->gameObject()->GetComponents<Mask>())
      if (m->MaskEnabled()) {
        ++depth;
        // Several masks on one object still make a single level.
        break;
      }
    if (t == stopAfter) break;
  }
  return depth;
}

namespace {
// Covers the object itself and its whole subtree. The flag is set before the material is marked
// dirty, so the rebuild works out the depth anew.
void notify(Transform* t) {
  for (Graphic* g : t->gameObject()->GetComponents<Graphic>())
    if (auto* m = dynamic_cast<MaskableGraphic*>(g)) {
      m->recalculateStencil = true;
      m->SetMaterialDirty();
    }
  for (int i = 0; i < t->childCount(); ++i) notify(t->GetChild(i));
}
}  // namespace

void MaskUtilities::NotifyStencilStateChanged(Component* mask) {
  if (mask && mask->transform()) notify(mask->transform());
}

}  // namespace engine
