#include "engine/ui/vertex_helper.h"

#include <string>

#include "engine/core/exception.h"

namespace engine {
namespace {

void checkIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw IndexOutOfRangeException("Vertex index " + std::to_string(index) + " is outside the mesh of " +
                                   std::to_string(count) + " vertices.");
}

}  // namespace

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
  checkIndex(index, currentVertCount());
  vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  checkIndex(index, currentVertCount());
  vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
  UIVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = uv0;
  vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  int count = currentVertCount();
  for (int i : {a, b, c})
    if (i < 0 || i >= count)
      throw ArgumentOutOfRangeException(
          "A triangle names vertex " + std::to_string(i) + " of a mesh of " + std::to_string(count) + ".",
          ParamName(""));
  indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  int start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  int start = currentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), {stream[i], stream[i + 1], stream[i + 2]});
    AddTriangle(start, start + 1, start + 2);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_) stream.push_back(vertices_[static_cast<std::size_t>(i)]);
}

}  // namespace engine
