#pragma once
// A rectangle of a texture with a pivot (normalised, 0.5 0.5 is the centre) and a scale in
// pixels per unit.

#include <string>

#include "engine/content/asset.h"
#include "engine/image/texture2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

class Sprite : public Asset {
 public:
  Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

  // A new sprite in the current player's asset store, or null with an error log when the
  // texture is absent or the rectangle does not lie inside it.
  static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f);

  // Null once the texture is destroyed.
  Texture2D* texture() const { return texture_.tryGet(); }
  const Ref<Texture2D>& textureRef() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Vector2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

  // The nine-slice border in pixels: left, bottom, right, top (x, y, z, w).
  const Vector4& border() const { return border_; }
  void setBorder(const Vector4& border) { border_ = border; }
  // Texture coordinates of the rectangle (outer) and of the part inside the border (inner):
  // u min, v min, u max, v max.
  Vector4 outerUV() const;
  Vector4 innerUV() const;

 protected:
  void dropReferences() override { texture_.reset(); }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace engine
