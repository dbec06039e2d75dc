/*
 * Creates sprites only over a live texture and a rectangle inside it, then converts that rectangle
 * to texture coordinates on demand. The texture's size is read at each call, so the coordinates
 * follow a later resize. Once the texture is gone, both conversions fall back to the full 0 to 1
 * range.
 */
#include "engine/image/sprite.h"

#include "engine/content/asset_store.h"
#include "engine/core/debug.h"

namespace engine {

Sprite::Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
    : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
  if (!texture || !texture->alive()) {
    Debug::LogError("A sprite needs a texture.");
    return nullptr;
  }
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                      rect.xMax() <= float(texture->width()) && rect.yMax() <= float(texture->height());
  // Negated so that NaN is refused as well as zero and negatives; size() divides by this value.
  if (!inside || !(pixelsPerUnit > 0.0f)) {
    Debug::LogError("Could not create a sprite: its rectangle " + rect.ToString() + " lies outside the texture '" +
                    texture->name() + "'.");
    return nullptr;
  }
  return AssetStore::current().create<Sprite>(texture, rect, pivot, pixelsPerUnit);
}

Vector4 Sprite::outerUV() const {
  Texture2D* t = texture();
  if (!t) return Vector4(0, 0, 1, 1);
  const float w = float(t->width()), h = float(t->height());
  return Vector4(rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h);
}

Vector4 Sprite::innerUV() const {
  Texture2D* t = texture();
  if (!t) return Vector4(0, 0, 1, 1);
  const float w = float(t->width()), h = float(t->height());
  // A border of 8 on all sides of the rectangle (64, 0, 64, 32) in a 128x64 texture gives (0.5625,
  // 0.125, 0.9375, 0.375).
  return Vector4((rect_.x + border_.x) / w, (rect_.y + border_.y) / h, (rect_.xMax() - border_.z) / w,
                 (rect_.yMax() - border_.w) / h);
}

}  // namespace engine
