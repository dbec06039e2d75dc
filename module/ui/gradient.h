#pragma once
// Shades each glyph on its own from the lower colour at its lowest vertex to the upper
// colour at its highest. Works on the triangle stream, six vertices per glyph.

#include <vector>

#include "engine/math/color32.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

class Gradient : public engine::BaseMeshEffect {
 public:
  const engine::Color32& topColor() const { return m_TopColor; }
  void setTopColor(const engine::Color32& value) { m_TopColor = value; }
  const engine::Color32& bottomColor() const { return m_BottomColor; }
  void setBottomColor(const engine::Color32& value) { m_BottomColor = value; }

  void ModifyMesh(engine::VertexHelper& vertexHelper) override;
  // Colours a triangle stream in place (only while the effect is active). A glyph whose
  // vertices all share one height gets all four channels 0.
  void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;

  engine::Color32 m_TopColor{255, 255, 255, 255};
  engine::Color32 m_BottomColor{0, 0, 0, 255};
};
