#pragma once
// Components by type name, for the object trees of templates and scenes: a registered type
// is added to an object and then given the tree's properties for it. Each part that brings
// components registers them (the UI toolkit its images and texts, a game its own types).

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset_reference.h"
#include "engine/core/game_object.h"

namespace engine {

class ComponentRegistry {
 public:
  using Json = nlohmann::ordered_json;
  using Add = std::function<Component*(GameObject&)>;
  using Configure = std::function<void(Component&, const Json& properties, const AssetResolver&)>;

  // A later registration of the same name replaces the earlier one.
  template <class T>
  static void Register(const std::string& typeName,
                       std::function<void(T&, const Json&, const AssetResolver&)> configure = {}) {
    Configure erased;
    if (configure)
      erased = [configure](Component& c, const Json& p, const AssetResolver& r) {
        configure(static_cast<T&>(c), p, r);
      };
    RegisterErased(
        typeName, [](GameObject& go) -> Component* { return go.AddComponent<T>(); }, std::move(erased));
  }
  static void RegisterErased(const std::string& typeName, Add add, Configure configure);
  static bool Unregister(const std::string& typeName);
  static bool IsRegistered(const std::string& typeName);

  // Adds the named component and configures it; null with a warning for an unknown name.
  // A configure step that throws is logged and the component stays.
  static Component* AddTo(GameObject& object, const std::string& typeName, const Json& properties,
                          const AssetResolver& resolver);
};

}  // namespace engine
