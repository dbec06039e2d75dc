#pragma once
// References to assets inside object trees and bundle indexes:
//   {"$ref": {"bundle": "common.ab", "name": "button", "type": "sprite"}}
// "bundle" may be left out for the tree's own bundle and "type" for any kind. A reference
// resolves against bundles that are loaded; to an absent bundle or asset it is null, with a
// warning, which is why a bundle's dependencies are loaded before it.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset_type.h"

namespace engine {

class AssetResolver {
 public:
  explicit AssetResolver(std::string ownBundle = {}) : ownBundle_(std::move(ownBundle)) {}

  static bool IsReference(const nlohmann::ordered_json& value);
  // Null for a value that is no reference, or one that does not resolve to the type.
  Asset* resolve(const nlohmann::ordered_json& value, AssetType type = AssetType::any()) const;
  template <class T>
  T* resolve(const nlohmann::ordered_json& value) const {
    return dynamic_cast<T*>(resolve(value, AssetType::of<T>()));
  }
  const std::string& ownBundle() const { return ownBundle_; }

 private:
  std::string ownBundle_;
};

}  // namespace engine
