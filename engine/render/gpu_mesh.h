#pragma once
// Vertices and indices on the GPU in the one layout every shader reads: position, normal,
// tangent, colour (bytes), four texture coordinate sets.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gl.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Mesh;

struct GpuVertex {
  float position[3];
  float normal[3];
  float tangent[4];
  std::uint8_t color[4];
  float uv[4][4];
};

GpuVertex ToGpuVertex(const UIVertex& v);

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices);
  // Draws count indices from first (both in indices).
  void draw(std::size_t first, std::size_t count) const;
  std::size_t indexCount() const { return indexCount_; }
  // How many times upload sent data, for the benchmarks.
  std::uint64_t uploads() const { return uploads_; }

 private:
  GLuint array_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t indexCount_ = 0;
  std::uint64_t uploads_ = 0;
};

// The GPU copy of a mesh, uploaded again when its content changed; the index ranges of its
// sub-meshes are in ranges.
struct MeshUpload {
  Ref<Mesh> mesh;
  GpuMesh gpu;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::uint64_t fingerprint = 0;
};
MeshUpload& UploadMesh(const Mesh& mesh);
// Frees the GPU copies of meshes that no longer exist.
void ForgetDestroyedMeshes();

}  // namespace engine
