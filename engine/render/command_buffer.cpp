/*
 * Records drawing commands after checking their arguments, then replays them against a camera's
 * target. The recording methods throw before they append, so a rejected call leaves the list as it
 * was. Execute only reads the list, so one buffer can run again for each draw of a camera. Meshes,
 * materials and renderers are looked up anew at each run, and temporaries live in a map local to
 * one Execute call.
 */
#include "engine/render/command_buffer.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// Pass -1 stands for every pass. Without a material there is no pass count to compare with, so
// only the lower bound is checked: pass 7 with a null material is accepted.
void checkPass(Material* material, int pass) {
  if (pass < -1) throw ArgumentOutOfRangeException("pass");
  if (material) PassesToDraw(material, pass);
}

// The alive test comes first so that a destroyed mesh is not asked for its sub-mesh count. A mesh
// with two sub-meshes accepts 0 and 1.
void checkMesh(Mesh* mesh, int subMesh) {
  if (!mesh || !mesh->alive()) throw ArgumentNullException("mesh");
  if (subMesh < 0 || subMesh >= mesh->subMeshCount()) throw ArgumentOutOfRangeException("submeshIndex");
}

}  // namespace

// The reference points into commands_ and is good only until the next append, so callers fill it
// in at once.
CommandBuffer::Command& CommandBuffer::record(Command::Kind kind, Material* material, int pass) {
  Command& c = commands_.emplace_back();
  c.kind = kind;
  c.material = material;
  c.pass = pass;
  return c;
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         Material* material, int pass) {
  // A null Texture pointer also becomes Kind::None in the identifier's constructor, so it is
  // rejected here too.
  if (destination.kind() == RenderTargetIdentifier::Kind::None)
    throw ArgumentException("a blit needs a destination", ParamName("dest"));
  if (destination.kind() == RenderTargetIdentifier::Kind::Texture &&
      dynamic_cast<RenderTexture*>(destination.texture()) == nullptr)
    throw ArgumentException("a blit draws into a render texture", ParamName("dest"));
  checkPass(material, pass);
  Command& c = record(Command::Kind::Blit, material, pass);
  c.source = source;
  c.destination = destination;
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int subMesh, int pass,
                             const MaterialPropertyBlock* properties) {
  checkMesh(mesh, subMesh);
  if (!material) throw ArgumentNullException("material");
  checkPass(material, pass);
  Command& c = record(Command::Kind::DrawMesh, material, pass);
  c.mesh = mesh;
  c.matrix = matrix;
  c.subMesh = subMesh;
  if (properties) c.properties = *properties;
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int subMesh, int pass) {
  if (!renderer || !renderer->alive()) throw ArgumentNullException("renderer");
  if (!material) throw ArgumentNullException("material");
  // Only the lower bound is checked, because the mesh is taken from the renderer at run time;
  // DrawMeshNow draws nothing for an index past its end.
  if (subMesh < 0) throw ArgumentOutOfRangeException("submeshIndex");
  checkPass(material, pass);
  Command& c = record(Command::Kind::DrawRenderer, material, pass);
  c.renderer = renderer;
  c.subMesh = subMesh;
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depth) {
  if (width <= 0) throw ArgumentOutOfRangeException("width");
  if (height <= 0) throw ArgumentOutOfRangeException("height");
  if (depth != 0 && depth != 16 && depth != 24) throw ArgumentOutOfRangeException("depthBuffer");
  Command& c = record(Command::Kind::GetTemporaryRT, nullptr, -1);
  c.nameId = nameId;
  c.width = width;
  c.height = height;
  c.depth = depth;
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
  record(Command::Kind::ReleaseTemporaryRT, nullptr, -1).nameId = nameId;
}

void CommandBuffer::Execute(const Camera& camera, RenderTexture& current) const {
  std::map<int, RenderTexture*> temporaries;
  RenderTexture* const active = RenderTexture::active();
  // False means the identifier names something that does not exist now. None succeeds with a null
  // texture, which lets a blit without a source go ahead.
  auto resolve = [&](const RenderTargetIdentifier& id, Texture*& out) {
    switch (id.kind()) {
      case RenderTargetIdentifier::Kind::None:
        out = nullptr;
        return true;
      case RenderTargetIdentifier::Kind::CurrentActive:
        out = &current;
        return true;
      case RenderTargetIdentifier::Kind::Texture:
        out = id.texture();
        return out != nullptr;
      // A temporary is found only between its GetTemporaryRT and its release within this run.
      case RenderTargetIdentifier::Kind::Temporary: {
        auto found = temporaries.find(id.nameId());
        out = found == temporaries.end() ? nullptr : found->second;
        return out != nullptr;
      }
    }
    return false;
  };
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::Kind::Blit: {
        Texture* source = nullptr;
        Texture* destination = nullptr;
        if (!resolve(*c.source, source) || !resolve(*c.destination, destination)) {
          Debug::LogError("Command buffer '" + name + "': a blit names a texture that does not exist now");
          break;
        }
        Material* material = c.material.tryGet();
        // A null material has two meanings: none was recorded, which is a plain copy, or it has
        // been destroyed. This test keeps the second from turning into the first.
        if (c.material.destroyed()) break;
        // The source is the material's _MainTex for this draw only.
        Texture* const mainTexture = material ? material->mainTexture() : nullptr;
        Graphics::Blit(source, dynamic_cast<RenderTexture*>(destination), material, c.pass);
        if (material && source) material->setMainTexture(mainTexture);
        break;
      }
      case Command::Kind::DrawMesh:
      case Command::Kind::DrawRenderer: {
        Material* material = c.material.tryGet();
        Mesh* mesh = c.kind == Command::Kind::DrawMesh ? c.mesh.tryGet() : nullptr;
        DrawTransforms transforms = CameraTransforms(camera);
        transforms.model = c.matrix;
        if (c.kind == Command::Kind::DrawRenderer) {
          Renderer* renderer = c.renderer.tryGet();
          if (!renderer) break;
          // Mesh and matrix are read now, so a renderer that moved after recording draws at its
          // present place, while DrawMesh keeps its recorded matrix.
          mesh = renderer->drawnMesh();
          transforms.model = renderer->transform()->localToWorldMatrix();
        }
        if (!material || !mesh) break;
        // An earlier blit may have bound another target, so each draw binds the camera's again.
        BindCameraViewport(camera, current);
        DrawMeshNow(*mesh, c.subMesh, material, c.pass, transforms, c.properties ? &*c.properties : nullptr);
        break;
      }
      case Command::Kind::GetTemporaryRT: {
        // A new id starts as a null slot. Asking twice for the same id gives back the first
        // texture before taking the second.
        auto& slot = temporaries[c.nameId];
        if (slot) RenderTexture::ReleaseTemporary(slot);
        slot = RenderTexture::GetTemporary(c.width, c.height, c.depth);
        break;
      }
      case Command::Kind::ReleaseTemporaryRT: {
        auto found = temporaries.find(c.nameId);
        if (found == temporaries.end()) break;
        RenderTexture::ReleaseTemporary(found->second);
        // Erased so that the loop at the end does not release it a second time.
        temporaries.erase(found);
        break;
      }
    }
  }
  for (auto& [id, texture] : temporaries) RenderTexture::ReleaseTemporary(texture);
  // The bind comes last, so that current is the bound target on return whatever was active before.
  RenderTexture::setActive(active);
  BindCameraViewport(camera, current);
}

}  // namespace engine
