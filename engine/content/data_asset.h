#pragma once
// Data assets: objects of a class the application registers, read from a bundle entry of the
// kind "data" ({"name", "type": "data", "class": the registered name, "data": its fields}).
// References to other assets in the fields resolve as in templates.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"

namespace engine {

class AssetResolver;

class DataAsset : public Asset {
 public:
  using Json = nlohmann::ordered_json;
  // Makes the asset from its fields; null with `error` set when they do not fit.
  using Make = std::function<DataAsset*(const Json& fields, const AssetResolver& refs, std::string& error)>;

  // A later registration of the same name replaces the earlier one.
  static void Register(const std::string& className, Make make);
  // Null with `error` set for a class nobody registered.
  static DataAsset* Create(const std::string& className, const Json& fields, const AssetResolver& refs,
                           std::string& error);
};

}  // namespace engine
