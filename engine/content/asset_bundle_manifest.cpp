/*
 * Keeps each bundle's direct dependency list and works out the indirect ones on request, walking
 * the graph with an explicit stack instead of recursion.
 */
#include "engine/content/asset_bundle_manifest.h"

namespace engine {

void AssetBundleManifest::add(const std::string& bundle, std::vector<std::string> dependencies) {
  bundles_.Set(bundle, std::move(dependencies));
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  return bundles_.GetValueOrDefault(bundle);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  OrderedDictionary<std::string, bool> seen;  // true once finished
  seen.Set(bundle, false);
  // Iterative depth-first walk: (name, index of the next dependency to visit).
  std::vector<std::pair<std::string, std::size_t>> stack{{bundle, 0}};
  while (!stack.empty()) {
    auto& [name, next] = stack.back();
    const std::vector<std::string>* deps = bundles_.find(name);
    if (!deps || next >= deps->size()) {
      // A name is listed once its own dependencies are used up, so they come before it. The bottom
      // of the stack is the bundle asked about and is left out: with a needing b and c, and b
      // needing c, the answer for a is c, b.
      if (stack.size() > 1) out.push_back(name);
      seen.Set(name, true);
      stack.pop_back();
      continue;
    }
    // Copied, and next advanced, before the push below: growing the stack can leave name and next
    // dangling.
    const std::string dependency = (*deps)[next++];
    if (seen.ContainsKey(dependency)) continue;
    seen.Set(dependency, false);
    stack.emplace_back(dependency, 0);
  }
  return out;
}

}  // namespace engine
