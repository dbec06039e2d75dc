/*
 * Edits and reads a mesh's sub-mesh triangles and texture coordinates, and derives its normals.
 * Sub-mesh 0 lives in the public triangles field and the rest in moreSubMeshes_, so a sub-mesh
 * index is shifted down by one there. Setters check their arguments before writing, so a refused
 * call leaves the mesh as it was, and a completed change ends in MarkModified.
 */
#include "engine/render/mesh.h"

#include <string>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"

namespace engine {

Mesh* Mesh::Create() { return AssetStore::current().create<Mesh>(); }

void Mesh::setSubMeshCount(int count) {
  if (count < 1) throw ArgumentException("A mesh has at least one sub-mesh.");
  // Sub-mesh 0 has its own field: a count of 3 keeps two lists here, for sub-meshes 1 and 2.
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
    throw ArgumentException(
        "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
  // Indices are checked against the present vertices, so the vertices must be filled in first.
  for (int index : indices)
    if (index < 0 || index >= vertexCount())
      throw ArgumentException(
          "Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: " +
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
  // Brings the sub-mesh count back to 1; the dynamic hint stays.
  moreSubMeshes_.clear();
  MarkModified();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices.size(), Vector3::zero());
  for (int subMesh = 0; subMesh < subMeshCount(); ++subMesh) {
    const auto& indices = GetTriangles(subMesh);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      auto a = std::size_t(indices[t]), b = std::size_t(indices[t + 1]), c = std::size_t(indices[t + 2]);
      // The cross product is left unnormalized: its length is twice the triangle's area, so larger
      // faces pull the sum further.
      Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  }
  for (auto& sum : sums) sum = sum.normalized();
  normals = std::move(sums);
  MarkModified();
}

}  // namespace engine
