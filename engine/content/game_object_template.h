#pragma once
// A game object template (a UI template, say): an object tree kept as JSON whose components
// are made by registered type name when it is instantiated. References in it to assets of
// its own bundle name that bundle.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"

namespace engine {

class GameObject;
class Transform;

class GameObjectTemplate : public Asset {
 public:
  GameObjectTemplate(nlohmann::ordered_json tree, std::string bundleName)
      : tree_(std::move(tree)), bundleName_(std::move(bundleName)) {}

  const nlohmann::ordered_json& tree() const { return tree_; }
  const std::string& bundleName() const { return bundleName_; }

  // A new object tree under parent (a root of the active scene without one); its objects
  // are built inactive and awake together at the end, once every property is set. The new
  // root is named after the template's root with "(Clone)" after it.
  GameObject* Instantiate(Transform* parent = nullptr) const;

 private:
  nlohmann::ordered_json tree_;
  std::string bundleName_;
};

}  // namespace engine
