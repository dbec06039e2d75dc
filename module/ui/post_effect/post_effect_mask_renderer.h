#pragma once
// Marks an object (and, by choice, its children) as a shape of a mask: it joins one mask's
// set of shapes at a time and gathers the renderers and meshes it draws with. A child that
// carries a shape of its own is left out with its whole subtree.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/image/texture.h"
#include "engine/math/vector3.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "module/ui/post_effect/post_effect_mask.h"

namespace PostEffect {

class PostEffectMaskRenderer : public engine::Behaviour {
 public:
  enum class Mode { UseMeshes = 0, UseRenderers = 1, UseCustomMesh = 2 };
  struct ChildRenderer {
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Mesh> cachedMesh;
    // One draw per sub-mesh; one when the mesh is missing.
    int submeshCount() const { return cachedMesh.alive() ? cachedMesh->subMeshCount() : 1; }
  };
  struct ChildMesh {
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshFilter;
    engine::Ref<engine::Transform> transform;
  };

  engine::Ref<PostEffectMask> m_mask;
  Mode mode = Mode::UseMeshes;
  bool m_includeChildren = true;
  engine::Ref<engine::Mesh> customMesh;
  std::vector<ChildRenderer> childRenderers;
  std::vector<ChildMesh> childMeshes;
  bool overrideGlobalOptions = true;
  float opacity = 1.0f;
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  float extrude = 0.0f;
  engine::Ref<engine::Texture> texture;
  engine::Ref<PostEffectMask> m_attachedMask;

  PostEffectMask* mask() const { return m_attachedMask.tryGet(); }
  void setMask(PostEffectMask* value);
  bool includeChildren() const { return m_includeChildren; }
  void setIncludeChildren(bool value);
  engine::Transform* ownTransform();
  // The shape's one property block, emptied and filled anew: its own colour, extrusion and
  // texture when it overrides the mask's options, else nothing (the mask's values apply).
  const engine::MaterialPropertyBlock& materialProps();

  void Awake() override;
  void OnEnable() override { UpdateChildren(); }
  void OnDestroy() override;
  // The object's children changed.
  void OnTransformChildrenChanged() override;

  void UpdateChildren() {
    UpdateChildRenderers();
    UpdateChildMeshes();
  }
  void UpdateChildRenderers();
  void UpdateChildMeshes();

  static void FindRenderers(std::vector<ChildRenderer>& list, engine::Transform* transform, bool includeChildren);
  static void FindMeshes(std::vector<ChildMesh>& list, engine::Transform* transform, bool includeChildren);
  static bool TryGetMesh(engine::Transform* transform, ChildMesh& mesh);
  static engine::Mesh* GetMesh(engine::Renderer* renderer);

 private:
  void leave();
  std::unique_ptr<engine::MaterialPropertyBlock> m_materialProps;
  engine::Ref<engine::Transform> m_transform;
};

}  // namespace PostEffect
