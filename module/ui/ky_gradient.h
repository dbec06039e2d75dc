#pragma once
// Colours the whole mesh along x or y from a colour gradient, blended with the vertices'
// own colours.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

class ky_gradient : public engine::BaseMeshEffect {
 public:
  enum class DirType { None = 0, Horizontal = 1, Vertical = 2 };
  enum class BlendType { None = 0, Override = 1, Add = 2, Multiply = 3 };

  DirType _dir = DirType::Vertical;
  BlendType _blend = BlendType::Override;
  // The editor keeps it within [-1, 1].
  float _offset = 0.0f;
  engine::Gradient _gradient{{{engine::Color(0, 0, 0, 1), 0.0f}, {engine::Color(1, 1, 1, 1), 1.0f}},
                             {{1.0f, 0.0f}, {1.0f, 1.0f}}};

  void ModifyMesh(engine::VertexHelper& vertexHelper) override;

  // 1 / (max - min) of the axis coordinate over the vertices (infinite for a flat mesh), with
  // min and max; the list must not be empty.
  static float GetInverseLength(const std::vector<engine::UIVertex>& vertices, bool xAxis, float& min, float& max);
  // Add sums the channels, Multiply multiplies them, Override and None take the gradient's.
  static engine::Color BlendColor(const engine::Color& vertexColor, const engine::Color& gradientColor,
                                  BlendType blend);
};
