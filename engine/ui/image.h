#pragma once
// An image: a sprite drawn over the rectangle, whole, nine-sliced, tiled or partly filled.
// Without a sprite it draws its colour.

#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public MaskableGraphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // The fill origins of each method, as the values of fillOrigin.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const Ref<Sprite>& sprite() const { return sprite_; }
  void setSprite(Ref<Sprite> sprite);
  // Drawn in place of the sprite while set.
  const Ref<Sprite>& overrideSprite() const { return overrideSprite_; }
  void setOverrideSprite(Ref<Sprite> sprite);
  Ref<Sprite> activeSprite() const { return overrideSprite_.alive() ? overrideSprite_ : sprite_; }

  // The sprite's size in canvas units: its pixels scaled by the canvas's reference pixels
  // per unit over the sprite's own; without a sprite the rectangle keeps its size.
  void SetNativeSize();

  Type type() const { return type_; }
  void setType(Type type);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool value);
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool value);

  FillMethod fillMethod() const { return fillMethod_; }
  // A new method starts from its first origin.
  void setFillMethod(FillMethod method);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN fills nothing.
  void setFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool value);
  int fillOrigin() const { return fillOrigin_; }
  // An origin the method does not have (below 0, or above 1 for the linear methods and
  // above 3 for the radial ones) is refused with a warning.
  void setFillOrigin(int origin);

  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void setPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }

  // The part of the rectangle (local space) that a horizontal or vertical fill shows; the
  // whole rectangle for the other types and methods.
  Rect filledRect() const;

  // The sprite's texture; none without a sprite.
  Texture* mainTexture() const override;
  // The sprite's pixels per unit over the canvas's reference, times the multiplier.
  float multipliedPixelsPerUnit() const;

 protected:
  void OnPopulateMesh(VertexHelper& vertexHelper) override;

 private:
  // The rectangle drawn: the whole one, or with preserveAspect the largest part of it with
  // the sprite's aspect, placed by the pivot.
  Rect drawingRect() const;
  void generateSimple(VertexHelper& vh) const;
  void generateSliced(VertexHelper& vh) const;
  void generateTiled(VertexHelper& vh) const;
  void generateFilled(VertexHelper& vh) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
