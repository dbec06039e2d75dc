#pragma once
// Outlines a graphic in its shader: every triangle grows by the outline width on each side,
// its texture coordinates grow with it, and the vertices carry what the outline shader
// reads (width in normal.z; colour red and green in uv3, blue and alpha in tangent z and w;
// the glyph's own texture rectangle in uv1 (minimum) and uv2 (maximum)).

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace Marrowkit::UI {

class OutlineEx : public engine::BaseMeshEffect {
 public:
  static constexpr const char* shaderName = "QXV Shaders/UI/OutlineEx";

  engine::Color OutlineColor = engine::Color::white();
  int OutlineWidth = 0;
  // One working list for every instance.
  static std::vector<engine::UIVertex> m_VetexList;

  // Gives the graphic a material of the outline shader unless it has one, adds the vertex
  // channels the shader reads to its canvas, and refreshes.
  void Start() override;
  void ModifyMesh(engine::VertexHelper& vertexHelper) override;

  // Copies the width and colour to the material when they differ, and rebuilds the mesh.
  void _Refresh();
  void _ProcessVertices();
  static engine::UIVertex _SetNewPosAndUV(engine::UIVertex vertex, int outlineWidth, engine::Vector2 center,
                                          engine::Vector2 triangleX, engine::Vector2 triangleY, engine::Vector2 uvX,
                                          engine::Vector2 uvY, engine::Vector2 uvMin, engine::Vector2 uvMax);
  static float _Min(float a, float b, float c);
  static float _Max(float a, float b, float c);
  static engine::Vector2 _Min(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
  static engine::Vector2 _Max(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
};

}  // namespace Marrowkit::UI
