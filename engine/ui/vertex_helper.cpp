/*
 * Stores a UI mesh as a vertex list and a list of index triples. Every way of adding triangles
 * checks its indices against the vertex count first, and vertices are only removed by Clear, which
 * empties both lists together. Each stored index therefore names an existing vertex, and
 * GetUIVertexStream relies on that to read without checking.
 */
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

// A triangle's index, counted from offset, must name one of the mesh's count vertices.
void checkTriangleIndex(int index, int offset, int count, const char* parameter) {
  // The sum is widened before adding, so a huge index cannot overflow int and slip past the range
  // test.
  long long vertex = static_cast<long long>(offset) + index;
  if (vertex < 0 || vertex >= count)
    throw ArgumentOutOfRangeException(
        "A triangle names vertex " + std::to_string(vertex) + " of a mesh of " + std::to_string(count) + ".",
        ParamName(parameter));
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

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
  int count = currentVertCount();
  checkTriangleIndex(idx0, 0, count, "idx0");
  checkTriangleIndex(idx1, 0, count, "idx1");
  checkTriangleIndex(idx2, 0, count, "idx2");
  // Reached only after all three checks pass, so a refused triangle never leaves a partial triple
  // behind.
  indices_.insert(indices_.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  int start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  // The corners must be added before this, or the check would refuse them. With 4 vertices present
  // beforehand, the triangles are (4, 5, 6) and (6, 7, 4).
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  // Every index is checked before anything is added, so a bad one leaves the mesh as it was.
  int start = currentVertCount();
  int count = start + static_cast<int>(vertices.size());
  // Rounds down to whole triples: of 7 indices, 6 are used, and the last is neither checked nor
  // added.
  std::size_t whole = indices.size() - indices.size() % 3;
  for (std::size_t i = 0; i < whole; ++i) checkTriangleIndex(indices[i], start, count, "indices");
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.reserve(indices_.size() + whole);
  for (std::size_t i = 0; i < whole; ++i) indices_.push_back(start + indices[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // Testing i + 2 instead of subtracting from the unsigned size keeps an empty stream from
  // wrapping around.
  for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), {stream[i], stream[i + 1], stream[i + 2]});
    AddTriangle(start, start + 1, start + 2);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // Shared vertices are repeated, so a quad's 4 vertices come out as 6.
  for (int i : indices_) stream.push_back(vertices_[static_cast<std::size_t>(i)]);
}

}  // namespace engine
