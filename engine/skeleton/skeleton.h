#pragma once
// A skeleton posed from its data: each bone's local transform (what animations write) and
// its world transform (the parent's world transform times the local one), each slot's
// colour and attachment, and the draw order.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Bone {
 public:
  const BoneData& data() const { return *data_; }
  Bone* parent() const { return parent_; }
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World transform: world point = (a*lx + b*ly + worldX, c*lx + d*ly + worldY).
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  Vector2 LocalToWorld(const Vector2& local) const {
    return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
  }
  // The world rotation of the bone's x axis, in degrees.
  float worldRotationX() const;

  void SetToSetupPose();

 private:
  friend class Skeleton;
  const BoneData* data_ = nullptr;
  Bone* parent_ = nullptr;
};

class Slot {
 public:
  const SlotDefinition& data() const { return *data_; }
  Bone& bone() const { return *bone_; }
  int index() const { return index_; }
  Color color = Color::white();
  const std::shared_ptr<Attachment>& attachment() const { return attachment_; }
  void setAttachment(std::shared_ptr<Attachment> attachment) { attachment_ = std::move(attachment); }

 private:
  friend class Skeleton;
  const SlotDefinition* data_ = nullptr;
  Bone* bone_ = nullptr;
  int index_ = 0;
  std::shared_ptr<Attachment> attachment_;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  std::vector<Slot*>& drawOrder() { return drawOrder_; }
  const std::vector<Slot*>& drawOrder() const { return drawOrder_; }

  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);

  // The skin attachments are looked up in (then the default skin). Changing it gives every
  // slot its setup attachment from the new skin.
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  void SetSkin(std::shared_ptr<Skin> skin);
  // The attachment of that name for the slot: the skin's, else the default skin's, else null.
  std::shared_ptr<Attachment> GetAttachment(int slot, const std::string& name) const;

  Color color = Color::white();
  float x = 0, y = 0, scaleX = 1, scaleY = 1;

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Parent first: each bone's world transform from its local one.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Slot*> drawOrder_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace engine
