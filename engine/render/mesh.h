#pragma once
// A mesh: vertex channels (positions, normals, tangents, colours, four texture coordinate
// sets) and triangles as index triples in one or more sub-meshes, each drawn with the
// renderer's material of the same index. Channels other than positions are empty or hold
// one value per vertex.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Mesh : public Asset {
 public:
  Mesh() = default;
  Mesh(std::vector<Vector3> points, std::vector<int> indices)
      : vertices(std::move(points)), triangles(std::move(indices)) {}

  static Mesh* Create();

  std::vector<Vector3> vertices;
  // The triangles of sub-mesh 0.
  std::vector<int> triangles;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  // uv[0] is the first set; a set given as 2D points keeps z and w at 0.
  std::array<std::vector<Vector4>, 4> uv;

  int vertexCount() const { return int(vertices.size()); }
  int subMeshCount() const { return 1 + int(moreSubMeshes_.size()); }
  // Fewer sub-meshes drops the last ones; more adds empty ones. At least one.
  void setSubMeshCount(int count);
  // Index-checked: a sub-mesh that does not exist or an index that names no vertex throws
  // ArgumentException.
  const std::vector<int>& GetTriangles(int subMesh) const;
  void SetTriangles(std::vector<int> indices, int subMesh);
  void SetUVs(int channel, const std::vector<Vector2>& points);
  void SetUVs(int channel, const std::vector<Vector4>& points);

  // Every channel and sub-mesh emptied.
  void Clear();
  // Per-vertex normals from the triangles of every sub-mesh, each face weighted by its area.
  void RecalculateNormals();
  // A hint that the mesh is refilled often.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  // The drawing layer compares this with what it uploaded last: every change made through
  // the methods above, or announced with MarkModified after writing the fields, moves it.
  std::uint64_t revision() const { return revision_; }
  void MarkModified() { ++revision_; }

 private:
  std::vector<std::vector<int>> moreSubMeshes_;
  std::uint64_t revision_ = 1;
  bool dynamic_ = false;
};

}  // namespace engine
