#include "engine/render/mesh.h"

#include <string>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"

namespace engine {

Mesh* Mesh::Create() { return AssetStore::current().create<Mesh>(); }

void Mesh::setSubMeshCount(int count) {
  if (count < 1) throw ArgumentException("A mesh has at least one sub-mesh.");
  moreSubMeshes_.resize(std::size_t(count - 1));
  MarkModified();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount())
    throw ArgumentException("Failed getting triangles. Submesh index is out of bounds.");
  return subMesh == 0 ? triangles : moreSubMeshes_[std::size_t(subMesh - 1)];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount())
    throw ArgumentException("Failed setting triangles. Submesh index is out of bounds.");
  if (indices.size() % 3 != 0)
    throw ArgumentException("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
  for (int index : indices)
    if (index < 0 || index >= vertexCount())
      throw ArgumentException("Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: " +
                              std::to_string(indices.size()) + ", VertexCount: " + std::to_string(vertexCount()));
  (subMesh == 0 ? triangles : moreSubMeshes_[std::size_t(subMesh - 1)]) = std::move(indices);
  MarkModified();
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& points) {
  std::vector<Vector4> wide;
  wide.reserve(points.size());
  for (const auto& p : points) wide.emplace_back(p.x, p.y, 0.0f, 0.0f);
  SetUVs(channel, wide);
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& points) {
  if (channel < 0 || channel > 3) throw ArgumentException("The texture coordinate channel is 0 to 3.");
  uv[std::size_t(channel)] = points;
  MarkModified();
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  for (auto& set : uv) set.clear();
  moreSubMeshes_.clear();
  MarkModified();
}

}  // namespace engine
