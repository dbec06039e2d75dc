/*
 * Builds game objects from JSON nodes, depth first. For each node buildNode creates the object,
 * places it under its parent, applies rectangle and transform, adds the components and then
 * recurses into the children. BuildObjectTree keeps the root inactive throughout and sets its real
 * state last. Instantiate runs this on a template's stored tree, with a resolver for the
 * template's bundle.
 */
#include "engine/content/object_tree.h"

#include "engine/content/component_registry.h"
#include "engine/content/game_object_template.h"
#include "engine/core/rect_transform.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// False for a missing key, a wrong length or an element that is no number; [1, 2] for a position
// is ignored because N is 3. On failure out may be partly written, so callers use it only after
// true.
template <std::size_t N>
bool readFloats(const Json& node, const char* key, float (&out)[N]) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

void applyTransform(const Json& node, Transform& transform) {
  auto t = node.find("transform");
  if (t == node.end() || !t->is_object()) return;
  float v[3];
  if (readFloats(*t, "position", v)) transform.setLocalPosition({v[0], v[1], v[2]});
  if (readFloats(*t, "rotation", v)) transform.setLocalEulerAngles({v[0], v[1], v[2]});
  if (readFloats(*t, "scale", v)) transform.setLocalScale({v[0], v[1], v[2]});
}

// The node must contain "rect", as buildNode checks: operator[] on a const JSON object does not
// allow a missing key.
void applyRect(const Json& node, RectTransform& rect) {
  const Json& r = node["rect"];
  if (!r.is_object()) return;
  float v[2];
  if (readFloats(r, "anchorMin", v)) rect.setAnchorMin({v[0], v[1]});
  if (readFloats(r, "anchorMax", v)) rect.setAnchorMax({v[0], v[1]});
  if (readFloats(r, "pivot", v)) rect.setPivot({v[0], v[1]});
  if (readFloats(r, "anchoredPosition", v)) rect.setAnchoredPosition({v[0], v[1]});
  if (readFloats(r, "sizeDelta", v)) rect.setSizeDelta({v[0], v[1]});
}

// node must be a JSON object, because value throws on other kinds; it also throws when "name" or
// "active" holds the wrong type.
GameObject* buildNode(const Json& node, Transform* parent, const AssetResolver& resolver, bool root) {
  const bool hasRect = node.contains("rect");
  GameObject* object = GameObject::Create(node.value("name", std::string("GameObject")), hasRect);
  const bool active = node.value("active", true);
  // Switched off before any component is added. Only the root and nodes marked inactive need it:
  // other children keep their own active flag and come alive with the root.
  if (root || !active) object->SetActive(false);
  if (parent) object->transform()->SetParent(parent, false);
  if (hasRect)
    if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) applyRect(node, *rect);
  // Runs after applyRect, so when a node gives both, the transform values are written last.
  applyTransform(node, *object->transform());
  if (auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (auto& c : *components) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      Component* component = ComponentRegistry::AddTo(*object, c["type"].get<std::string>(),
                                                      c.value("properties", Json::object()), resolver);
      // AddTo returns null for an unknown type, and the cast passes that on as null. The flag is
      // set after the configure step and so overrides what that step chose; a missing "enabled"
      // means true.
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->setEnabled(c.value("enabled", true));
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (auto& child : *children)
      if (child.is_object()) buildNode(child, object->transform(), resolver, false);
  return object;
}

}  // namespace

GameObject* BuildObjectTree(const Json& node, Transform* parent, const AssetResolver& resolver) {
  GameObject* root = buildNode(node, parent, resolver, true);
  root->SetActive(node.value("active", true));
  return root;
}

GameObject* GameObjectTemplate::Instantiate(Transform* parent) const {
  if (!alive()) throw MissingReferenceException("The template has been destroyed.");
  GameObject* object = BuildObjectTree(tree_, parent, AssetResolver(bundleName_));
  // Renamed after activation, so components that awake during the build still see "Panel", not
  // "Panel(Clone)".
  object->setName(object->name() + "(Clone)");
  return object;
}

}  // namespace engine
