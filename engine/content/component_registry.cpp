/*
 * Keeps one table for the process from type name to an add and a configure callback, and puts
 * components on objects through it. Register in the header wraps typed callbacks and passes them
 * to RegisterErased; AddTo later looks the name up, adds the component and then hands it the
 * properties.
 */
#include "engine/content/component_registry.h"

#include "engine/core/debug.h"
#include "engine/core/ordered_dictionary.h"

namespace engine {
namespace {

struct Registration {
  ComponentRegistry::Add add;
  ComponentRegistry::Configure configure;
};

// Built on the first call, so a registration made from another file's static initialiser finds it
// ready.
OrderedDictionary<std::string, Registration>& table() {
  static OrderedDictionary<std::string, Registration> registrations;
  return registrations;
}

}  // namespace

void ComponentRegistry::RegisterErased(const std::string& typeName, Add add, Configure configure) {
  table().Set(typeName, Registration{std::move(add), std::move(configure)});
}

bool ComponentRegistry::Unregister(const std::string& typeName) { return table().Remove(typeName); }

bool ComponentRegistry::IsRegistered(const std::string& typeName) { return table().ContainsKey(typeName); }

Component* ComponentRegistry::AddTo(GameObject& object, const std::string& typeName, const Json& properties,
                                    const AssetResolver& resolver) {
  const Registration* registration = table().find(typeName);
  if (!registration) {
    Debug::LogWarning("The component type \"" + typeName + "\" on \"" + object.name() +
                      "\" is not registered; it is left out.");
    return nullptr;
  }
  // Copies: a configure step may register further types.
  Add add = registration->add;
  Configure configure = registration->configure;
  Component* component = add(object);
  // A type registered without a configure step holds an empty function, and calling that would
  // throw std::bad_function_call.
  if (component && configure) {
    try {
      configure(*component, properties, resolver);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  return component;
}

}  // namespace engine
