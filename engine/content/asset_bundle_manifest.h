#pragma once
// The manifest of a set of bundles: every bundle and its direct dependencies.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ordered_dictionary.h"

namespace engine {

class AssetBundleManifest : public Asset {
 public:
  // Adds a bundle (in manifest order) with its direct dependencies.
  void add(const std::string& bundle, std::vector<std::string> dependencies);

  // Every bundle, in manifest order.
  std::vector<std::string> GetAllAssetBundles() const { return bundles_.Keys(); }
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every direct and indirect dependency, depth first with dependencies before their
  // dependants, without duplicates and without the bundle itself (a dependency cycle is cut
  // where it closes).
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  OrderedDictionary<std::string, std::vector<std::string>> bundles_;
};

}  // namespace engine
