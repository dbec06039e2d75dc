#pragma once
// Builds a UI mesh: vertices with all their channels and triangles as index triples. Mesh
// modifiers read and rewrite it, vertex by vertex or as a triangle stream (three vertices
// per triangle).

#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Index checked: outside [0, currentVertCount) throws IndexOutOfRangeException.
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
  // Indices must name vertices already added; otherwise ArgumentOutOfRangeException naming
  // the bad index's parameter.
  void AddTriangle(int idx0, int idx1, int idx2);
  // Four corners; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // The vertices and one triangle per whole index triple, indices counted from the first of
  // the new vertices. An index outside the mesh throws ArgumentOutOfRangeException ("indices")
  // and adds nothing.
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Three vertices per triangle; a trailing partial triangle is left out.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The triangles as a stream of three vertices each, in index order.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
