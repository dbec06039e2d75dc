/*
 * Parses skeleton JSON into SkeletonData and answers lookups on it by name. FromJson reads bones,
 * slots, skins, events and animations in that order, because each later section is resolved
 * against earlier ones: names of bones and slots become indices into the vectors already filled.
 * The small helpers in the unnamed namespace supply defaults for absent fields and report bad
 * content through fail, so a malformed document ends in an exception and no data is returned.
 * Attachments also compute their corners and linked copies here.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/exception.h"

namespace engine {

// Rotates each corner offset about the centre, then moves it by (x, y). With width 4, height 2,
// rotation 90 and centre (10, 0), the lower-left offset (-2, -1) becomes (11, -2). The corner
// order matters to the triangles and texture coordinates built from it.
std::vector<Vector2> RegionAttachment::localCorners() const {
  const float rad = rotation * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hw = width * 0.5f, hh = height * 0.5f;
  const Vector2 offsets[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
  std::vector<Vector2> corners;
  for (const auto& o : offsets) corners.push_back({x + o.x * c - o.y * s, y + o.x * s + o.y * c});
  return corners;
}

std::shared_ptr<MeshAttachment> MeshAttachment::GetRemappedClone(Ref<Sprite> newRegion, bool useOriginalRegionSize,
                                                                 float newScale,
                                                                 std::shared_ptr<const MeshAttachment> self) const {
  auto copy = std::make_shared<MeshAttachment>(name());
  // Cloning a linked mesh links to the same root geometry rather than to the clone, so geometry()
  // needs to follow just one link. For an unlinked mesh, self must be the shared pointer that owns
  // this object, as it keeps the vertices alive for the copy, whose own lists stay empty.
  copy->parentMesh = parentMesh ? parentMesh : std::move(self);
  copy->region = std::move(newRegion);
  // Keeping the original size scales by this mesh's own scale; otherwise the geometry's
  // vertices are taken as they stand, at the new scale.
  copy->scale = useOriginalRegionSize ? scale : newScale;
  return copy;
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slot, const std::string& attachmentName) const {
  // Exact match on the pair of slot index and name, so the same attachment name can mean different
  // things in different slots.
  auto it = attachments_.find({slot, attachmentName});
  return it == attachments_.end() ? nullptr : it->second;
}

void Skin::SetAttachment(int slot, const std::string& attachmentName, std::shared_ptr<Attachment> attachment) {
  // Setting the same slot and name again replaces the earlier attachment.
  attachments_[{slot, attachmentName}] = std::move(attachment);
}

namespace {

using Json = nlohmann::json;

// Being noreturn lets callers use it as the end of a branch, as readAttachment does after its last
// type check, without a dummy return value.
[[noreturn]] void fail(const std::string& what) { throw FormatException("Skeleton data: " + what); }

// Only an absent key gives the fallback; an explicit null is rejected here, whereas text() treats
// null as absent.
float number(const Json& object, const char* key, float fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) fail(std::string("\"") + key + "\" must be a number");
  return it->get<float>();
}

std::string text(const Json& object, const char* key, const std::string& fallback = {}) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_string()) fail(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

// Each pair of hex digits becomes a channel in 0..1: "ff800040" gives red 1, green 128/255 (about
// 0.502), blue 0 and alpha 64/255 (about 0.251).
Color hexColor(const std::string& hex) {
  // Checking the length and digits first means std::stoul below is handed two valid hex digits
  // each time.
  if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    fail("colour \"" + hex + "\" is not RRGGBBAA");
  auto channel = [&](int i) { return float(std::stoul(hex.substr(std::size_t(i) * 2, 2), nullptr, 16)) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

const Json& array(const Json& object, const char* key) {
  // Static because the function returns a reference: callers iterate over the result after the
  // call, so a local empty array would dangle.
  static const Json empty = Json::array();
  auto it = object.find(key);
  if (it == object.end()) return empty;
  if (!it->is_array()) fail(std::string("\"") + key + "\" must be an array");
  return *it;
}

// Folds a flat list into points: [0, 0, 4, 0, 4, 2] becomes (0, 0), (4, 0), (4, 2). An empty list
// is accepted and gives no points.
std::vector<Vector2> pairs(const Json& values, const std::string& what) {
  if (!values.is_array() || values.size() % 2 != 0) fail(what + " must be an even list of numbers");
  std::vector<Vector2> out;
  for (std::size_t i = 0; i < values.size(); i += 2) {
    if (!values[i].is_number() || !values[i + 1].is_number()) fail(what + " must hold numbers");
    out.push_back({values[i].get<float>(), values[i + 1].get<float>()});
  }
  return out;
}

std::shared_ptr<Attachment> readAttachment(const std::string& name, const Json& body) {
  const std::string type = text(body, "type", "region");
  if (type == "region") {
    auto region = std::make_shared<RegionAttachment>(name);
    // An attachment without a "sprite" field uses its own name to find the atlas sprite.
    region->sprite = text(body, "sprite", name);
    region->x = number(body, "x", 0);
    region->y = number(body, "y", 0);
    region->rotation = number(body, "rotation", 0);
    region->width = number(body, "width", 0);
    region->height = number(body, "height", 0);
    return region;
  }
  if (type == "mesh") {
    auto mesh = std::make_shared<MeshAttachment>(name);
    mesh->sprite = text(body, "sprite", name);
    mesh->vertices = pairs(array(body, "vertices"), "mesh \"" + name + "\" vertices");
    mesh->uvs = pairs(array(body, "uvs"), "mesh \"" + name + "\" uvs");
    // Drawing indexes uvs with the vertex index, so a shorter list would be read past its end.
    if (mesh->uvs.size() != mesh->vertices.size()) fail("mesh \"" + name + "\" needs one uv per vertex");
    for (const auto& t : array(body, "triangles")) {
      // The sign is tested before the conversion to std::size_t, where a negative index would turn
      // into a huge value. With 4 vertices, 0 to 3 pass and 4 fails.
      if (!t.is_number_integer() || t.get<int>() < 0 || t.get<std::size_t>() >= mesh->vertices.size())
        fail("mesh \"" + name + "\" triangle index out of range");
      mesh->triangles.push_back(t.get<int>());
    }
    if (mesh->triangles.size() % 3 != 0) fail("mesh \"" + name + "\" triangles must come in threes");
    return mesh;
  }
  fail("attachment \"" + name + "\" has unknown type \"" + type + "\"");
}

// Reads any timeline's keys; `read` extracts the value part from each key object. Times may repeat
// but not go back: 0, 0.5, 0.5 is accepted, while 0.5, 0.2 throws. A key without a time counts as
// time 0, so it fits only before any later-timed key.
template <class Key>
std::vector<std::pair<float, Key>> keys(const Json& list, const std::string& what, Key (*read)(const Json&)) {
  std::vector<std::pair<float, Key>> out;
  for (const auto& key : list) {
    if (!key.is_object()) fail(what + " keys must be objects");
    const float time = number(key, "time", 0);
    if (!out.empty() && time < out.back().first) fail(what + " keys must be in time order");
    out.emplace_back(time, read(key));
  }
  return out;
}

float readAngle(const Json& k) { return number(k, "angle", 0); }
// The defaults are neutral for the way each timeline combines with the setup pose: 0 for an offset
// that is added, 1 in readScale for a factor that multiplies. A key may therefore give just one
// axis.
Vector2 readOffset(const Json& k) { return {number(k, "x", 0), number(k, "y", 0)}; }
Vector2 readScale(const Json& k) { return {number(k, "x", 1), number(k, "y", 1)}; }
// A key without a colour means opaque white.
Color readColor(const Json& k) { return hexColor(text(k, "color", "ffffffff")); }
// A missing or null name reads as empty, which the attachment timeline takes as no attachment.
std::string readName(const Json& k) { return text(k, "name"); }

void updateDuration(SkeletonAnimation& a, float time) { a.duration = std::max(a.duration, time); }

// Requires data's bones, slots and events to be filled already, as every name used here is checked
// against them and an unknown one throws.
SkeletonAnimation readAnimation(const SkeletonData& data, const std::string& name, const Json& body) {
  SkeletonAnimation a;
  a.name = name;
  auto bones = body.find("bones");
  if (bones != body.end()) {
    for (auto& [boneName, timelines] : bones->items()) {
      const int bone = data.FindBone(boneName);
      if (bone < 0) fail("animation \"" + name + "\" names unknown bone \"" + boneName + "\"");
      const std::string what = "animation \"" + name + "\" bone \"" + boneName + "\"";
      if (timelines.contains("rotate")) a.rotate.push_back({bone, keys(timelines["rotate"], what, readAngle)});
      if (timelines.contains("translate"))
        a.translate.push_back({bone, keys(timelines["translate"], what, readOffset)});
      if (timelines.contains("scale")) a.scale.push_back({bone, keys(timelines["scale"], what, readScale)});
    }
  }
  auto slots = body.find("slots");
  if (slots != body.end()) {
    for (auto& [slotName, timelines] : slots->items()) {
      const int slot = data.FindSlot(slotName);
      if (slot < 0) fail("animation \"" + name + "\" names unknown slot \"" + slotName + "\"");
      const std::string what = "animation \"" + name + "\" slot \"" + slotName + "\"";
      if (timelines.contains("color")) a.color.push_back({slot, keys(timelines["color"], what, readColor)});
      if (timelines.contains("attachment"))
        a.attachment.push_back({slot, keys(timelines["attachment"], what, readName)});
    }
  }
  if (body.contains("drawOrder")) {
    DrawOrderTimeline timeline;
    for (const auto& key : array(body, "drawOrder")) {
      std::vector<int> order;
      for (const auto& slotName : array(key, "order")) {
        // An entry that is not a string becomes -1 and so takes the same failure path as an
        // unknown name.
        const int slot = slotName.is_string() ? data.FindSlot(slotName.get<std::string>()) : -1;
        if (slot < 0) fail("animation \"" + name + "\" draw order names an unknown slot");
        order.push_back(slot);
      }
      // With three slots, a key may hold three entries or none; none is the setup order, and a
      // partial list of one or two throws.
      if (!order.empty() && order.size() != data.slots.size())
        fail("animation \"" + name + "\" draw order must list every slot");
      timeline.keys.emplace_back(number(key, "time", 0), std::move(order));
    }
    a.drawOrder = std::move(timeline);
  }
  for (const auto& e : array(body, "events")) {
    EventKey key{number(e, "time", 0), text(e, "name"), int(number(e, "int", 0)), number(e, "float", 0),
                 text(e, "string")};
    if (std::find(data.events.begin(), data.events.end(), key.name) == data.events.end())
      fail("animation \"" + name + "\" fires unknown event \"" + key.name + "\"");
    a.events.push_back(std::move(key));
  }
  // Events may be listed in any order, unlike timeline keys. The stable sort keeps events that
  // share a time in their listed order.
  std::stable_sort(a.events.begin(), a.events.end(),
                   [](const EventKey& l, const EventKey& r) { return l.time < r.time; });
  for (const auto& t : a.rotate)
    for (const auto& k : t.keys) updateDuration(a, k.first);
  for (const auto& t : a.translate)
    for (const auto& k : t.keys) updateDuration(a, k.first);
  for (const auto& t : a.scale)
    for (const auto& k : t.keys) updateDuration(a, k.first);
  for (const auto& t : a.color)
    for (const auto& k : t.keys) updateDuration(a, k.first);
  for (const auto& t : a.attachment)
    for (const auto& k : t.keys) updateDuration(a, k.first);
  if (a.drawOrder)
    for (const auto& k : a.drawOrder->keys) updateDuration(a, k.first);
  for (const auto& e : a.events) updateDuration(a, e.time);
  // The content's duration replaces the computed one even when it is shorter. With a last key at
  // 1.2, "duration": 2 gives 2, and leaving it out keeps 1.2.
  a.duration = number(body, "duration", a.duration);
  // Written as a negation so that NaN, which fails every comparison, is rejected as well as
  // negative values.
  if (!(a.duration >= 0.0f)) fail("animation \"" + name + "\" has a negative duration");
  return a;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& source) {
  Json root;
  try {
    root = Json::parse(source);
  } catch (const Json::exception& e) {
    // Rethrows the library's parse error as a FormatException, so callers have one exception type
    // to handle for bad content.
    fail(std::string("not JSON: ") + e.what());
  }
  if (!root.is_object()) fail("the top level must be an object");
  auto data = std::make_shared<SkeletonData>();
  data->name = text(root, "name");
  try {
    for (const auto& b : array(root, "bones")) {
      BoneData bone;
      bone.name = text(b, "name");
      if (bone.name.empty()) fail("a bone needs a name");
      // Names must be unique because parents, slots and animations refer to bones by name, and
      // FindBone would stop at the first match.
      if (data->FindBone(bone.name) >= 0) fail("bone \"" + bone.name + "\" appears twice");
      const std::string parent = text(b, "parent");
      if (!parent.empty()) {
        // Searches just the bones read so far; this one is not added until the end of the loop. A
        // parent listed later, or a bone naming itself, is thus an error, which guarantees the
        // parent-first order that UpdateWorldTransform relies on.
        bone.parent = data->FindBone(parent);
        if (bone.parent < 0) fail("bone \"" + bone.name + "\" comes before its parent \"" + parent + "\"");
      } else if (!data->bones.empty()) {
        fail("only the first bone may lack a parent");
      }
      bone.x = number(b, "x", 0);
      bone.y = number(b, "y", 0);
      bone.rotation = number(b, "rotation", 0);
      bone.scaleX = number(b, "scaleX", 1);
      bone.scaleY = number(b, "scaleY", 1);
      data->bones.push_back(bone);
    }
    if (data->bones.empty()) fail("a skeleton needs a root bone");
    for (const auto& s : array(root, "slots")) {
      SlotDefinition slot;
      slot.name = text(s, "name");
      if (slot.name.empty()) fail("a slot needs a name");
      if (data->FindSlot(slot.name) >= 0) fail("slot \"" + slot.name + "\" appears twice");
      // A slot without a "bone" looks up the empty name, which no bone can have, so it fails like
      // an unknown one.
      slot.bone = data->FindBone(text(s, "bone"));
      if (slot.bone < 0) fail("slot \"" + slot.name + "\" names an unknown bone");
      slot.color = hexColor(text(s, "color", "ffffffff"));
      slot.attachment = text(s, "attachment");
      data->slots.push_back(slot);
    }
    auto skins = root.find("skins");
    if (skins != root.end()) {
      if (!skins->is_object()) fail("\"skins\" must be an object");
      for (auto& [skinName, slots] : skins->items()) {
        auto skin = std::make_shared<Skin>();
        skin->name = skinName;
        for (auto& [slotName, attachments] : slots.items()) {
          const int slot = data->FindSlot(slotName);
          if (slot < 0) fail("skin \"" + skinName + "\" names unknown slot \"" + slotName + "\"");
          for (auto& [attachmentName, body] : attachments.items())
            skin->SetAttachment(slot, attachmentName, readAttachment(attachmentName, body));
        }
        // Inserting at the front keeps "default" first wherever it appears among the skins; the
        // others keep the order in which they are iterated.
        if (skinName == "default")
          data->skins.insert(data->skins.begin(), skin);
        else
          data->skins.push_back(skin);
      }
    }
    for (const auto& e : array(root, "events")) {
      if (!e.is_string()) fail("event names must be texts");
      data->events.push_back(e.get<std::string>());
    }
    // Read last, since readAnimation needs the finished bones, slots and events.
    auto animations = root.find("animations");
    if (animations != root.end()) {
      if (!animations->is_object()) fail("\"animations\" must be an object");
      for (auto& [animationName, body] : animations->items())
        data->animations.push_back(readAnimation(*data, animationName, body));
    }
  } catch (const Json::exception& e) {
    fail(e.what());
  }
  return data;
}

int SkeletonData::FindBone(const std::string& boneName) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return int(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& slotName) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slotName) return int(i);
  return -1;
}

// The pointer refers into the animations vector, so it is valid only while this data lives and
// that vector is not changed.
const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& skinName) const {
  for (const auto& s : skins)
    if (s->name == skinName) return s;
  return nullptr;
}

// Null when the content defines no skin named "default"; callers must check.
std::shared_ptr<Skin> SkeletonData::defaultSkin() const { return FindSkin("default"); }

}  // namespace engine
