#pragma once
// The tables that the resource manager and its bundle loader share: bundles by name. An
// entry whose bundle the engine has unloaded counts as absent wherever a bundle is tested.

#include <functional>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"

using BundleTable = engine::OrderedDictionary<std::string, engine::Ref<engine::AssetBundle>>;

// A bundle callback: the loaded bundle (null on failure) and an error text ("" on success,
// "error" on failure).
using BundleCallback = std::function<void(engine::AssetBundle*, const std::string&)>;

// The bundle under the name while the engine still holds it, else null.
inline engine::AssetBundle* presentBundle(const BundleTable& table, const std::string& name) {
  const engine::Ref<engine::AssetBundle>* entry = table.find(name);
  return entry ? entry->tryGet() : nullptr;
}
