#pragma once
// Colours each glyph's corners with two colours in one of four patterns, optionally under a
// shadow copy of the whole mesh. Works on the triangle stream, six vertices per glyph.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

class TextGradient : public engine::BaseMeshEffect {
 public:
  enum class GradientDirection { Horizontal = 0, Vertical = 1, LeftUpToRightDown = 2, LeftDownToRightUp = 3 };

  static constexpr int DefautlVertexNumPerFont = 6;

  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};
  GradientDirection gradientDirection = GradientDirection::Horizontal;
  bool useEffect = false;
  engine::Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  engine::Vector2 effectDistance{1.0f, -1.0f};
  // Kept between rebuilds so that its storage is reused.
  std::vector<engine::UIVertex> vertexBuffers;

  void ModifyMesh(engine::VertexHelper& vertexHelper) override;
};
