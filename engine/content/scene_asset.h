#pragma once
// A scene kept in a bundle: its name and the object trees of its roots.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"

namespace engine {

class SceneAsset : public Asset {
 public:
  SceneAsset(nlohmann::ordered_json roots, std::string bundleName)
      : roots_(std::move(roots)), bundleName_(std::move(bundleName)) {}
  // An array of object trees.
  const nlohmann::ordered_json& roots() const { return roots_; }
  const std::string& bundleName() const { return bundleName_; }

 private:
  nlohmann::ordered_json roots_;
  std::string bundleName_;
};

}  // namespace engine
