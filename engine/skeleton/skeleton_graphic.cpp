/*
 * Draws a skeleton as UI meshes, one per run of consecutive slots sharing a texture. Each Update
 * advances the animation state, applies it to the skeleton, recomputes world transforms and marks
 * the meshes dirty; vertices are built later, in OnPopulateMesh. The graphic draws run 0 itself,
 * and SkeletonSubmesh components on the same game object draw the rest by calling back into
 * BuildRun. The runs_ list is shared by all of them, so MarkMeshChanged must follow any change to
 * attachments or draw order.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/image/texture2d.h"
#include "engine/math/color32.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                      std::map<std::string, Ref<Sprite>> atlas) {
  data_ = std::move(data);
  atlas_ = std::move(atlas);
  // Forces a rebuild, because an existing skeleton and state would still refer to the previous
  // data.
  Initialize(true);
}

void SkeletonGraphic::Initialize(bool overwrite) {
  // Without overwrite, an existing skeleton keeps its pose and tracks; without data nothing is
  // built.
  if (!data_ || (skeleton_ && !overwrite)) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<engine::AnimationState>(data_);
  MarkMeshChanged();
}

void SkeletonGraphic::Clear() {
  if (!skeleton_) return;
  state_->ClearTracks();
  skeleton_->SetToSetupPose();
  skeleton_->UpdateWorldTransform();
  MarkMeshChanged();
}

void SkeletonGraphic::UpdateSkeleton(float delta) {
  if (!skeleton_) return;
  state_->Update(delta);
  // A completion handler may have cleared or rebuilt the graphic.
  if (!skeleton_) return;
  // Apply must come before the world transforms, which are derived from the local values it
  // writes.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  MarkMeshChanged();
}

void SkeletonGraphic::Update() {
  if (freeze) return;
  UpdateSkeleton(Time::deltaTime() * timeScale);
}

// A live sprite set on the attachment itself wins over the atlas entry of its name. Null when
// neither is available.
Sprite* SkeletonGraphic::spriteOf(const Attachment& attachment) const {
  const Ref<Sprite>* own = nullptr;
  const std::string* name = nullptr;
  if (attachment.kind() == AttachmentKind::Region) {
    const auto& region = static_cast<const RegionAttachment&>(attachment);
    own = &region.region;
    name = &region.sprite;
  } else {
    const auto& mesh = static_cast<const MeshAttachment&>(attachment);
    own = &mesh.region;
    name = &mesh.sprite;
  }
  if (own->alive()) return own->tryGet();
  auto it = atlas_.find(*name);
  return it == atlas_.end() ? nullptr : it->second.tryGet();
}

// Groups the draw order into half-open ranges by texture. Textures A, A, B, A give [0, 2), [2, 3),
// [3, 4): the last A cannot join the first run without being drawn below B. Slots without an
// attachment do not break a run.
void SkeletonGraphic::computeRuns() {
  runs_.clear();
  if (!skeleton_) return;
  const auto& order = skeleton_->drawOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!order[i]->attachment()) continue;
    Sprite* sprite = spriteOf(*order[i]->attachment());
    Texture* texture = sprite ? sprite->texture() : nullptr;
    if (runs_.empty() || runs_.back().texture != texture)
      runs_.push_back({i, i + 1, texture});
    else
      runs_.back().end = i + 1;
  }
}

void SkeletonGraphic::MarkMeshChanged() {
  computeRuns();
  for (std::size_t run = 1; run < runs_.size(); ++run) {
    // Submesh n - 1 draws run n, so three runs need two submeshes. Live ones are reused and
    // destroyed ones replaced in place. Surplus submeshes stay and draw nothing, since BuildRun
    // returns for a run out of range.
    if (run - 1 < submeshes_.size() && submeshes_[run - 1].alive()) continue;
    auto* submesh = gameObject()->AddComponent<SkeletonSubmesh>();
    submesh->owner = Ref<SkeletonGraphic>(this);
    submesh->run = int(run);
    submesh->setRaycastTarget(false);
    if (run - 1 < submeshes_.size())
      submeshes_[run - 1] = Ref<SkeletonSubmesh>(submesh);
    else
      submeshes_.push_back(Ref<SkeletonSubmesh>(submesh));
  }
  SetVerticesDirty();
  for (auto& submesh : submeshes_)
    if (auto* live = submesh.tryGet()) live->SetVerticesDirty();
}

void SkeletonGraphic::setColor(const Color& c) {
  MaskableGraphic::setColor(c);
  // The colour is baked into vertices, so the submeshes must be rebuilt too.
  for (auto& submesh : submeshes_)
    if (auto* live = submesh.tryGet()) live->SetVerticesDirty();
}

Texture* SkeletonGraphic::runTexture(int run) const {
  if (run < 0 || std::size_t(run) >= runs_.size()) return nullptr;
  return runs_[std::size_t(run)].texture;
}

Texture* SkeletonGraphic::mainTexture() const {
  if (Texture* texture = runTexture(0)) return texture;
  return Graphic::mainTexture();
}

Texture* SkeletonSubmesh::mainTexture() const {
  const SkeletonGraphic* o = owner.tryGet();
  Texture* texture = o ? o->runTexture(run) : nullptr;
  return texture ? texture : Graphic::mainTexture();
}

void SkeletonSubmesh::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (const SkeletonGraphic* o = owner.tryGet()) o->BuildRun(run, vh);
}

namespace {

Color tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Maps a texture coordinate within a sprite (0..1) into its texture.
Vector4 textureUv(const Vector4& outer, const Vector2& uv) {
  // Interpolates between the corners (x, y) and (z, w): outer (0.5, 0, 1, 0.5) with uv (0.5, 1)
  // gives (0.75, 0.5).
  return {outer.x + (outer.z - outer.x) * uv.x, outer.y + (outer.w - outer.y) * uv.y, 0.0f, 0.0f};
}

}  // namespace

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  BuildRun(0, vh);
}

void SkeletonGraphic::BuildRun(int run, VertexHelper& vh) const {
  if (!skeleton_ || run < 0 || std::size_t(run) >= runs_.size()) return;
  const Color base = tint(color(), skeleton_->color);
  const auto& order = skeleton_->drawOrder();
  const Run& span = runs_[std::size_t(run)];
  // The second bound covers a draw order that has become shorter since the runs were computed.
  for (std::size_t i = span.begin; i < span.end && i < order.size(); ++i) {
    const Slot* slot = order[i];
    const auto& attachment = slot->attachment();
    if (!attachment) continue;
    Sprite* sprite = spriteOf(*attachment);
    const Vector4 outer = sprite ? sprite->outerUV() : Vector4(0, 0, 1, 1);
    const Color32 c = Color32::FromColor(tint(base, slot->color));
    const Bone& bone = slot->bone();
    // Indices are relative to the whole mesh, which may already hold earlier slots. If one region
    // precedes this one, first is 4 and the triangles are 4, 5, 6 and 6, 7, 4.
    const int first = vh.currentVertCount();
    if (attachment->kind() == AttachmentKind::Region) {
      const auto& region = static_cast<const RegionAttachment&>(*attachment);
      const auto corners = region.localCorners();
      const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (int i = 0; i < 4; ++i) {
        const Vector2 p = bone.LocalToWorld(corners[std::size_t(i)]);
        vh.AddVert({p.x, p.y, 0.0f}, c, textureUv(outer, uvs[i]));
      }
      vh.AddTriangle(first, first + 1, first + 2);
      vh.AddTriangle(first + 2, first + 3, first);
    } else {
      const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
      const auto& geometry = mesh.geometry();
      for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        // Scale comes from the mesh itself but vertices from geometry(), so linked copies can
        // differ in size while sharing one vertex list.
        const Vector2 local{geometry.vertices[i].x * mesh.scale, geometry.vertices[i].y * mesh.scale};
        const Vector2 p = bone.LocalToWorld(local);
        vh.AddVert({p.x, p.y, 0.0f}, c, textureUv(outer, geometry.uvs[i]));
      }
      for (std::size_t i = 0; i + 2 < geometry.triangles.size(); i += 3)
        vh.AddTriangle(first + geometry.triangles[i], first + geometry.triangles[i + 1],
                       first + geometry.triangles[i + 2]);
    }
  }
}

}  // namespace engine
