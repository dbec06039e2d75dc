/*
 * Keeps a shape entered in the maskRenderers table of a mask and gathers the renderers and meshes
 * found from its own transform down. m_mask holds the chosen mask, while m_attachedMask records
 * the one whose table holds the entry; Awake and setMask bring the two together, and OnDestroy
 * takes the entry out. Both child lists are rebuilt from scratch, never patched, whenever
 * UpdateChildren runs.
 */
#include "module/ui/post_effect/post_effect_mask_renderer.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "module/ui/post_effect/uniforms.h"

namespace PostEffect {

namespace {

// Joining, leaving and the duplicate check all build their key here, so they meet the same table
// entry.
kyFramework::Key keyOf(PostEffectMaskRenderer* shape) {
  return kyFramework::Key(engine::Ref<PostEffectMaskRenderer>(shape));
}

}  // namespace

// Leaves m_attachedMask pointing at the old mask, so a caller has to overwrite it afterwards.
void PostEffectMaskRenderer::leave() {
  if (auto* old = m_attachedMask.tryGet()) old->maskRenderers.Remove(keyOf(this));
}

void PostEffectMaskRenderer::setMask(PostEffectMask* value) {
  m_mask = value;
  // The test is against the attached mask, since m_mask was overwritten just above; setting the
  // same mask twice leaves its table untouched.
  if (value == m_attachedMask.tryGet()) return;
  leave();
  m_attachedMask = value;
  if (value != nullptr) value->maskRenderers.Add(keyOf(this), engine::Ref<PostEffectMaskRenderer>(this));
}

void PostEffectMaskRenderer::setIncludeChildren(bool value) {
  if (value == m_includeChildren) return;
  m_includeChildren = value;
  UpdateChildren();
}

engine::Transform* PostEffectMaskRenderer::ownTransform() {
  // The transform is cached and fetched again only when the cached reference is no longer alive.
  if (!m_transform.alive()) m_transform = transform();
  return m_transform.tryGet();
}

const engine::MaterialPropertyBlock& PostEffectMaskRenderer::materialProps() {
  if (!m_materialProps) m_materialProps = std::make_unique<engine::MaterialPropertyBlock>();
  // The block is reused, so without this a texture from an earlier call would remain after the
  // field is emptied or the override is switched off.
  m_materialProps->Clear();
  if (overrideGlobalOptions) {
    m_materialProps->SetColor(Uniforms::_Color, engine::Color(1.0f, 1.0f, 1.0f, opacity));
    m_materialProps->SetFloat(Uniforms::_Extrude, extrude);
    if (auto* own = texture.tryGet()) m_materialProps->SetTexture(Uniforms::_MainTex, own);
  }
  return *m_materialProps;
}

void PostEffectMaskRenderer::Awake() {
  ownTransform();
  if (auto* chosen = m_mask.tryGet()) {
    m_attachedMask = chosen;
    // A setMask call before Awake has already added the entry, and it must not be added twice.
    if (!chosen->maskRenderers.ContainsKey(keyOf(this)))
      chosen->maskRenderers.Add(keyOf(this), engine::Ref<PostEffectMaskRenderer>(this));
  }
}

void PostEffectMaskRenderer::OnDestroy() {
  leave();
  m_attachedMask = nullptr;
}

void PostEffectMaskRenderer::OnTransformChildrenChanged() {
  // In custom mesh mode the lists keep their last contents here; enabling the component or
  // changing includeChildren still refreshes them.
  if (mode != Mode::UseCustomMesh) UpdateChildren();
}

void PostEffectMaskRenderer::UpdateChildRenderers() {
  childRenderers.clear();
  FindRenderers(childRenderers, ownTransform(), m_includeChildren);
}

void PostEffectMaskRenderer::UpdateChildMeshes() {
  childMeshes.clear();
  FindMeshes(childMeshes, ownTransform(), m_includeChildren);
}

// Lists a parent before its children. The starting object is taken although it carries a shape
// itself, because only children are tested for one.
void PostEffectMaskRenderer::FindRenderers(std::vector<ChildRenderer>& list, engine::Transform* transform,
                                           bool includeChildren) {
  if (transform == nullptr) return;
  if (auto* renderer = transform->gameObject()->GetComponent<engine::Renderer>())
    list.push_back({renderer, GetMesh(renderer)});
  if (!includeChildren) return;
  for (int i = 0; i < transform->childCount(); ++i) {
    engine::Transform* child = transform->GetChild(i);
    if (child->gameObject()->GetComponent<PostEffectMaskRenderer>() == nullptr) FindRenderers(list, child, true);
  }
}

void PostEffectMaskRenderer::FindMeshes(std::vector<ChildMesh>& list, engine::Transform* transform,
                                        bool includeChildren) {
  if (transform == nullptr) return;
  ChildMesh mesh;
  if (TryGetMesh(transform, mesh)) list.push_back(mesh);
  if (!includeChildren) return;
  for (int i = 0; i < transform->childCount(); ++i) {
    engine::Transform* child = transform->GetChild(i);
    if (child->gameObject()->GetComponent<PostEffectMaskRenderer>() == nullptr) FindMeshes(list, child, true);
  }
}

// One of the two components is enough, and the other is stored as null, so readers must check
// both. On false, mesh is left as it was.
bool PostEffectMaskRenderer::TryGetMesh(engine::Transform* transform, ChildMesh& mesh) {
  auto* filter = transform->gameObject()->GetComponent<engine::MeshFilter>();
  auto* skinned = transform->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  if (filter == nullptr && skinned == nullptr) return false;
  mesh = {filter, skinned, transform};
  return true;
}

engine::Mesh* PostEffectMaskRenderer::GetMesh(engine::Renderer* renderer) {
  if (renderer == nullptr) return nullptr;
  if (dynamic_cast<engine::MeshRenderer*>(renderer) != nullptr) {
    // A mesh renderer is paired with the filter on the same object; without a filter there is no
    // mesh.
    auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
    return filter ? filter->sharedMesh.tryGet() : nullptr;
  }
  if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) return skinned->sharedMesh.tryGet();
  // Only the particle renderer itself, not a type made from it.
  if (typeid(*renderer) == typeid(engine::ParticleSystemRenderer))
    return static_cast<engine::ParticleSystemRenderer*>(renderer)->mesh.tryGet();
  return nullptr;
}

}  // namespace PostEffect
