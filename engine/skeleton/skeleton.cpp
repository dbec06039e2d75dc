/*
 * Turns shared skeleton data into a live pose. The constructor links bones and slots to their
 * definitions, picks the default skin and poses everything once. After that, callers change local
 * bone values or slots and then call UpdateWorldTransform, since world transforms are not
 * refreshed by the setup-pose methods.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}

// (a, c) is where the bone's local x axis lands in the world, so a = 0, c = 1 gives 90.
float Bone::worldRotationX() const { return std::atan2(c, a) / kDegrees; }

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Sized once before any address is taken: parent_ and bone_ point into this vector, and resizing
  // it later would leave them dangling.
  bones_.resize(data_->bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].data_ = &data_->bones[i];
    const int parent = data_->bones[i].parent;
    bones_[i].parent_ = parent >= 0 ? &bones_[std::size_t(parent)] : nullptr;
  }
  slots_.resize(data_->slots.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data_ = &data_->slots[i];
    slots_[i].bone_ = &bones_[std::size_t(data_->slots[i].bone)];
    slots_[i].index_ = int(i);
  }
  // Must precede the pose, which looks up slot attachments through skin_.
  skin_ = data_->defaultSkin();
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  for (auto& bone : bones_)
    if (bone.data().name == name) return &bone;
  return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) {
  for (auto& slot : slots_)
    if (slot.data().name == name) return &slot;
  return nullptr;
}

// Besides attachments, this resets slot colours and the draw order.
void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
  skin_ = std::move(skin);
  SetSlotsToSetupPose();
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slot, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    if (auto found = skin_->GetAttachment(slot, name)) return found;
  }
  auto fallback = data_->defaultSkin();
  return fallback ? fallback->GetAttachment(slot, name) : nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.clear();
  for (auto& slot : slots_) {
    slot.color = slot.data().color;
    slot.attachment_ = GetAttachment(slot.index(), slot.data().attachment);
    drawOrder_.push_back(&slot);
  }
}

void Skeleton::UpdateWorldTransform() {
  // Parents come earlier in bones_, so p already holds this pass's values. The skeleton's own
  // scale and position enter at the root and reach children through it.
  for (auto& bone : bones_) {
    const float rad = bone.rotation * kDegrees;
    const float cosR = std::cos(rad), sinR = std::sin(rad);
    const float la = cosR * bone.scaleX, lb = -sinR * bone.scaleY;
    const float lc = sinR * bone.scaleX, ld = cosR * bone.scaleY;
    if (const Bone* p = bone.parent()) {
      bone.a = p->a * la + p->b * lc;
      bone.b = p->a * lb + p->b * ld;
      bone.c = p->c * la + p->d * lc;
      bone.d = p->c * lb + p->d * ld;
      bone.worldX = p->a * bone.x + p->b * bone.y + p->worldX;
      bone.worldY = p->c * bone.x + p->d * bone.y + p->worldY;
    } else {
      bone.a = la * scaleX;
      bone.b = lb * scaleX;
      bone.c = lc * scaleY;
      bone.d = ld * scaleY;
      bone.worldX = bone.x * scaleX + x;
      bone.worldY = bone.y * scaleY + y;
    }
  }
}

}  // namespace engine
