/*
 * Maps class names to maker functions under a mutex and creates data assets by running the maker
 * registered for a name.
 */
#include "engine/content/data_asset.h"

#include <mutex>

#include "engine/core/ordered_dictionary.h"

namespace engine {
namespace {

std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}
OrderedDictionary<std::string, DataAsset::Make>& registry() {
  static OrderedDictionary<std::string, DataAsset::Make> makers;
  return makers;
}

}  // namespace

void DataAsset::Register(const std::string& className, Make make) {
  std::lock_guard lock(registryMutex());
  registry().Set(className, std::move(make));
}

DataAsset* DataAsset::Create(const std::string& className, const Json& fields, const AssetResolver& refs,
                             std::string& error) {
  // The maker is copied under the lock and called after its release, so it may itself call
  // Register or Create without deadlocking. An empty registered maker is reported as an unknown
  // class.
  Make make;
  {
    std::lock_guard lock(registryMutex());
    if (const Make* found = registry().find(className)) make = *found;
  }
  if (!make) {
    error = "no data asset class \"" + className + "\"";
    return nullptr;
  }
  return make(fields, refs, error);
}

}  // namespace engine
