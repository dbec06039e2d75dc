/*
 * Holds the settings of a drawn sprite and derives sizes from them. Setters ignore an unchanged
 * value; a new sprite marks everything dirty because texture and size may differ, while shape
 * settings mark only the vertices.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/rect_transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"

namespace engine {

void Image::setSprite(Ref<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::setOverrideSprite(Ref<Sprite> sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::setType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::setPreserveAspect(bool value) {
  if (preserveAspect_ == value) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::setFillCenter(bool value) {
  if (fillCenter_ == value) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::setFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  // An origin number names another side in each method (1 is Right for Horizontal, Top for
  // Vertical), so callers must set the method first and the origin after it.
  fillOrigin_ = 0;
  SetVerticesDirty();
}

void Image::setFillAmount(float amount) {
  // NaN equals nothing, so once stored it would pass the check below as a change on every call.
  float clamped = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::setFillClockwise(bool value) {
  if (fillClockwise_ == value) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::setFillOrigin(int origin) {
  bool linear = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical;
  int last = linear ? 1 : 3;
  if (origin < 0 || origin > last) {
    Debug::LogWarning("Fill origin " + std::to_string(origin) + " does not exist for this fill method; it stays " +
                      std::to_string(fillOrigin_) + ".");
    return;
  }
  if (fillOrigin_ == origin) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  Sprite* shown = activeSprite().tryGet();
  if (!shown) return;
  float reference = 100.0f;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  float spritePixelsPerUnit = shown->pixelsPerUnit();
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(spritePixelsPerUnit > 0.0f)) return;
  // With a sprite at 200 and a reference of 100 the ratio is 2, so 300 pixels become 150 units.
  float pixelsPerUnit = spritePixelsPerUnit / reference;
  RectTransform* rt = rectTransform();
  // With both anchors at one point, the size delta is the size itself, whatever the parent
  // measures.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(Vector2(shown->rect().width / pixelsPerUnit, shown->rect().height / pixelsPerUnit));
  SetAllDirty();
}

Rect Image::filledRect() const {
  Rect r = rectTransform()->rect();
  if (type_ != Type::Filled) return r;
  if (fillMethod_ == FillMethod::Horizontal) {
    float w = r.width * fillAmount_;
    // A quarter fill from the right of a rectangle from -100 to 100 has w = 50 and starts at x =
    // 50.
    float x = fillOrigin_ == static_cast<int>(OriginHorizontal::Right) ? r.xMax() - w : r.xMin();
    return Rect(x, r.y, w, r.height);
  }
  if (fillMethod_ == FillMethod::Vertical) {
    float h = r.height * fillAmount_;
    float y = fillOrigin_ == static_cast<int>(OriginVertical::Top) ? r.yMax() - h : r.yMin();
    return Rect(r.x, y, r.width, h);
  }
  return r;
}

}  // namespace engine
