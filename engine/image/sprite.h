#pragma once
// A rectangle of a texture with a pivot (normalised, 0.5 0.5 is the centre) and a scale in
// pixels per unit.

#include <string>

#include "engine/content/asset.h"
#include "engine/image/texture2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Sprite : public Asset {
 public:
  Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

  // A new sprite in the current player's asset store, or null with an error log when the
  // texture is absent or the rectangle does not lie inside it.
  static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                        float pixelsPerUnit = 100.0f);

  // Null once the texture is destroyed.
  Texture2D* texture() const { return texture_.tryGet(); }
  const Ref<Texture2D>& textureRef() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Vector2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

 protected:
  void dropReferences() override { texture_.reset(); }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
