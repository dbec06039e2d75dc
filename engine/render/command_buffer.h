#pragma once
// A list of drawing commands recorded once and run by a camera at one of its events (see
// Camera::AddCommandBuffer): blits between the camera's current target, textures and
// temporary render textures named by a property id, mesh and renderer draws with the
// camera's view, and the temporaries' lifetimes. Recording checks the arguments; running
// draws what still exists (a destroyed mesh, renderer or material is passed over).

#include <optional>
#include <string>
#include <vector>

#include "engine/content/material.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class RenderTexture;

enum class BuiltinRenderTextureType { None = 0, CurrentActive = 1 };

// Where a command reads or writes: nothing, the camera's current target, a texture, or a
// temporary render texture by its property id.
class RenderTargetIdentifier {
 public:
  enum class Kind { None, CurrentActive, Texture, Temporary };

  RenderTargetIdentifier(BuiltinRenderTextureType type)  // NOLINT: reads as the type
      : kind_(type == BuiltinRenderTextureType::CurrentActive ? Kind::CurrentActive : Kind::None) {}
  RenderTargetIdentifier(Texture* texture)  // NOLINT: reads as the texture
      : kind_(texture ? Kind::Texture : Kind::None), texture_(texture) {}
  RenderTargetIdentifier(int nameId) : kind_(Kind::Temporary), nameId_(nameId) {}  // NOLINT

  Kind kind() const { return kind_; }
  Texture* texture() const { return texture_.tryGet(); }
  int nameId() const { return nameId_; }

 private:
  Kind kind_;
  Ref<Texture> texture_;
  int nameId_ = -1;
};

class CommandBuffer {
 public:
  struct Command {
    enum class Kind { Blit, DrawMesh, DrawRenderer, GetTemporaryRT, ReleaseTemporaryRT };
    Kind kind = Kind::Blit;
    // Blit
    std::optional<RenderTargetIdentifier> source, destination;
    // Blit and draws; pass -1 is every pass
    Ref<Material> material;
    int pass = -1;
    // DrawMesh and DrawRenderer
    Ref<Mesh> mesh;
    Ref<Renderer> renderer;
    Matrix4x4 matrix = Matrix4x4::identity();
    int subMesh = 0;
    // The block's values as they were when the draw was recorded.
    std::optional<MaterialPropertyBlock> properties;
    // Temporaries
    int nameId = -1;
    int width = 0, height = 0, depth = 0;
  };

  explicit CommandBuffer(std::string bufferName = std::string()) : name(std::move(bufferName)) {}

  std::string name;

  void Clear() { commands_.clear(); }
  // Disposing empties the buffer; it stays usable.
  void Dispose() { Clear(); }

  // A full-target quad into destination through material (null: a plain copy) in one pass
  // or every pass (-1), the material's _MainTex set to source for that draw only (a source
  // of None leaves it as it is).
  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
            Material* material = nullptr, int pass = -1);
  // One sub-mesh at matrix with the camera's view, in the current target; the mesh and the
  // sub-mesh must exist.
  void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int subMesh = 0, int pass = -1,
                const MaterialPropertyBlock* properties = nullptr);
  // What the renderer draws (its mesh's sub-mesh at its transform) with another material.
  void DrawRenderer(Renderer* renderer, Material* material, int subMesh = 0, int pass = -1);
  // A temporary render texture for the id, for the rest of the run (or until released);
  // width and height must be positive, depth 0, 16 or 24.
  void GetTemporaryRT(int nameId, int width, int height, int depth = 0);
  void ReleaseTemporaryRT(int nameId);

  const std::vector<Command>& commands() const { return commands_; }

  // Runs the commands for camera, whose current target is bound with its viewport; leaves
  // it bound again afterwards. Temporaries still held at the end are released.
  void Execute(const Camera& camera, RenderTexture& current) const;

 private:
  Command& record(Command::Kind kind, Material* material, int pass);
  std::vector<Command> commands_;
};

}  // namespace engine
