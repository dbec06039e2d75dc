/*
 * Turns meshes and UI vertices into the single GPU vertex layout and draws index ranges from it.
 * UploadMesh keeps one MeshUpload per mesh instance id, hashes the mesh's content on each call and
 * sends the buffers again only when the hash differs. The ranges it records are what draw takes as
 * first and count. ForgetDestroyedMeshes drops entries whose mesh is gone, which also ends any
 * reference UploadMesh returned for them.
 */
#include "engine/render/gpu_mesh.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>

#include "engine/math/color32.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh.h"

namespace engine {

GpuVertex ToGpuVertex(const UIVertex& v) {
  GpuVertex g{};
  g.position[0] = v.position.x, g.position[1] = v.position.y, g.position[2] = v.position.z;
  g.normal[0] = v.normal.x, g.normal[1] = v.normal.y, g.normal[2] = v.normal.z;
  g.tangent[0] = v.tangent.x, g.tangent[1] = v.tangent.y, g.tangent[2] = v.tangent.z, g.tangent[3] = v.tangent.w;
  g.color[0] = v.color.r, g.color[1] = v.color.g, g.color[2] = v.color.b, g.color[3] = v.color.a;
  const Vector4* uvs[4] = {&v.uv0, &v.uv1, &v.uv2, &v.uv3};
  for (int i = 0; i < 4; ++i)
    g.uv[i][0] = uvs[i]->x, g.uv[i][1] = uvs[i]->y, g.uv[i][2] = uvs[i]->z, g.uv[i][3] = uvs[i]->w;
  return g;
}

GpuMesh::~GpuMesh() {
  // A name of 0 means upload never ran, so a GpuMesh that was never filled makes no GL call here.
  if (array_) glDeleteVertexArrays(1, &array_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  // Makes sure a context exists before the first GL call.
  GraphicsDevice::instance();
  if (!array_) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the attribute pointers and the index buffer binding, so the
    // pointers are set up once and draw needs to bind only the array.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(GpuVertex);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, tangent)));
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
    for (GLuint i = 0; i < 4; ++i)
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv) + i * 4 * sizeof(float)));
    for (GLuint i = 0; i < 8; ++i) glEnableVertexAttribArray(i);
  } else {
    glBindVertexArray(array_);
    // The GL_ARRAY_BUFFER binding is not part of the vertex array and must be made again; the
    // index buffer comes back with the array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  }
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_DYNAMIC_DRAW);
  // Unbinds so that a later index buffer binding elsewhere can't replace the one this array
  // recorded.
  glBindVertexArray(0);
  indexCount_ = indices.size();
  ++uploads_;
}

void GpuMesh::draw(std::size_t first, std::size_t count) const {
  if (!array_ || count == 0) return;
  glBindVertexArray(array_);
  // With an index buffer bound the pointer argument is a byte offset: first = 6 gives 24.
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
  glBindVertexArray(0);
}

namespace {

// FNV-1a over raw bytes, continuing from h so that several blocks chain into one hash.
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <class T>
std::uint64_t fnv(std::uint64_t h, const std::vector<T>& v) {
  h = fnv(h, &h, 0);
  const std::size_t n = v.size();
  // The length is hashed too, so that the same bytes split differently between channels differ:
  // two vertices and one normal against one vertex and two normals.
  h = fnv(h, &n, sizeof n);
  return v.empty() ? h : fnv(h, v.data(), v.size() * sizeof(T));
}

// Every channel and sub-mesh: fields written directly count as well as the methods.
std::uint64_t fingerprint(const Mesh& mesh) {
  std::uint64_t h = 1469598103934665603ull;
  h = fnv(h, mesh.vertices);
  h = fnv(h, mesh.normals);
  h = fnv(h, mesh.tangents);
  h = fnv(h, mesh.colors);
  for (const auto& set : mesh.uv) h = fnv(h, set);
  for (int s = 0; s < mesh.subMeshCount(); ++s) h = fnv(h, mesh.GetTriangles(s));
  return h;
}

}  // namespace

namespace {
std::map<int, std::unique_ptr<MeshUpload>>& uploads() {
  static std::map<int, std::unique_ptr<MeshUpload>> all;
  return all;
}
}  // namespace

void ForgetDestroyedMeshes() {
  std::erase_if(uploads(), [](const auto& entry) { return !entry.second->mesh.alive(); });
}

MeshUpload& UploadMesh(const Mesh& mesh) {
  // Creates an empty slot on first sight of the id; the reference stays valid while other meshes
  // are added to the map.
  auto& slot = uploads()[mesh.GetInstanceID()];
  if (!slot) {
    slot = std::make_unique<MeshUpload>();
    slot->mesh = Ref<Mesh>(const_cast<Mesh*>(&mesh));
  }
  const std::uint64_t print = fingerprint(mesh);
  // The uploads() test keeps a new slot, whose fingerprint starts at 0, from passing as current
  // before anything was sent.
  if (slot->fingerprint == print && slot->gpu.uploads() > 0) return *slot;
  std::vector<GpuVertex> vertices(mesh.vertices.size());
  const std::size_t n = vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    UIVertex v;
    v.position = mesh.vertices[i];
    // Channels may be shorter than the vertex list. A missing normal becomes (0, 0, -1), and other
    // missing channels keep UIVertex's own defaults.
    v.normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 0, -1);
    if (i < mesh.tangents.size()) v.tangent = mesh.tangents[i];
    if (i < mesh.colors.size()) v.color = Color32::FromColor(mesh.colors[i]);
    Vector4* uvs[4] = {&v.uv0, &v.uv1, &v.uv2, &v.uv3};
    for (std::size_t c = 0; c < 4; ++c)
      if (i < mesh.uv[c].size()) *uvs[c] = mesh.uv[c][i];
    vertices[i] = ToGpuVertex(v);
  }
  std::vector<std::uint32_t> indices;
  slot->ranges.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    // Sub-meshes share one index buffer: 6 and then 3 indices give the ranges (0, 6) and (6, 3).
    slot->ranges.emplace_back(indices.size(), tris.size());
    // An index outside the vertices is replaced by 0 rather than dropped, so the GPU never reads
    // past the buffer and the range keeps its length. With 4 vertices, both -1 and 7 become 0.
    for (int index : tris) indices.push_back(index >= 0 && std::size_t(index) < n ? std::uint32_t(index) : 0u);
  }
  slot->gpu.upload(vertices, indices);
  slot->fingerprint = print;
  return *slot;
}

}  // namespace engine
