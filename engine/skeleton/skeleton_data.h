#pragma once
// The setup of a 2D skeleton as its content describes it (docs/skeletons.md): bones in
// parent-first order, slots in setup draw order with their colour and attachment, skins that
// name the attachments of each slot, animations made of timelines, and events. Read once,
// shared by every skeleton posed from it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for the root
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotDefinition {
  std::string name;
  int bone = 0;
  Color color = Color::white();
  std::string attachment;  // empty: no attachment in the setup pose
};

enum class AttachmentKind { Region, Mesh };

class Attachment {
 public:
  explicit Attachment(std::string name) : name_(std::move(name)) {}
  virtual ~Attachment() = default;
  virtual AttachmentKind kind() const = 0;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// A rectangle of an atlas sprite placed on its bone: centre (x, y), rotation in degrees,
// width and height in skeleton units.
class RegionAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentKind kind() const override { return AttachmentKind::Region; }
  std::string sprite;  // the atlas sprite's name
  float x = 0.0f, y = 0.0f, rotation = 0.0f, width = 0.0f, height = 0.0f;
  // Set on copies made in code: the sprite drawn instead of the atlas's `sprite`.
  Ref<Sprite> region;
  // The four corners on the bone (lower-left, upper-left, upper-right, lower-right) with
  // their texture coordinates in the sprite (0..1).
  std::vector<Vector2> localCorners() const;
};

// Triangles over vertices placed on the slot's bone, with texture coordinates in the
// sprite (0..1). A linked mesh shares its parent's geometry and draws another region.
class MeshAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentKind kind() const override { return AttachmentKind::Mesh; }
  std::string sprite;
  std::vector<Vector2> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  Ref<Sprite> region;  // as for regions
  // Set on a linked mesh: the mesh whose vertices, uvs and triangles it uses.
  std::shared_ptr<const MeshAttachment> parentMesh;
  float scale = 1.0f;  // vertices are multiplied by it

  const MeshAttachment& geometry() const { return parentMesh ? *parentMesh : *this; }
  // A linked copy of this mesh drawing `newRegion`, vertices scaled by `newScale`. With
  // `useOriginalRegionSize` the copy keeps this mesh's size whatever the region's; without
  // it the vertices are the geometry's as they stand.
  std::shared_ptr<MeshAttachment> GetRemappedClone(Ref<Sprite> newRegion, bool useOriginalRegionSize, float newScale,
                                                   std::shared_ptr<const MeshAttachment> self) const;
};

class Skin {
 public:
  std::string name;
  // The attachment the slot of index `slot` knows by `name`, or null.
  std::shared_ptr<Attachment> GetAttachment(int slot, const std::string& name) const;
  void SetAttachment(int slot, const std::string& name, std::shared_ptr<Attachment> attachment);
  const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>>& attachments() const { return attachments_; }

 private:
  std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> attachments_;
};

// Keys of one timeline: times ascending, linear between keys (attachment and draw-order
// keys hold until the next key).
struct RotateTimeline {
  int bone;
  std::vector<std::pair<float, float>> keys;
};  // degrees added to setup
struct TranslateTimeline {
  int bone;
  std::vector<std::pair<float, Vector2>> keys;
};  // added to setup
struct ScaleTimeline {
  int bone;
  std::vector<std::pair<float, Vector2>> keys;
};  // multiplies setup
struct ColorTimeline {
  int slot;
  std::vector<std::pair<float, Color>> keys;
};
struct AttachmentTimeline {
  int slot;
  std::vector<std::pair<float, std::string>> keys;
};  // empty name: none
// Each key holds the slot indices in draw order; an empty order means the setup order.
struct DrawOrderTimeline {
  std::vector<std::pair<float, std::vector<int>>> keys;
};
struct EventKey {
  float time;
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;  // the last key's time unless the content gives it
  std::vector<RotateTimeline> rotate;
  std::vector<TranslateTimeline> translate;
  std::vector<ScaleTimeline> scale;
  std::vector<ColorTimeline> color;
  std::vector<AttachmentTimeline> attachment;
  std::optional<DrawOrderTimeline> drawOrder;
  std::vector<EventKey> events;  // by time
};

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotDefinition> slots;
  std::vector<std::shared_ptr<Skin>> skins;  // "default" first when present
  std::vector<SkeletonAnimation> animations;
  std::vector<std::string> events;

  // Reads the JSON text of docs/skeletons.md. Throws FormatException naming what is wrong.
  static std::shared_ptr<SkeletonData> FromJson(const std::string& text);

  int FindBone(const std::string& boneName) const;  // -1 when none
  int FindSlot(const std::string& slotName) const;  // -1 when none
  const SkeletonAnimation* FindAnimation(const std::string& animationName) const;
  std::shared_ptr<Skin> FindSkin(const std::string& skinName) const;
  std::shared_ptr<Skin> defaultSkin() const;
};

}  // namespace engine
