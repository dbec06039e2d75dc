/*
 * Registers the framework's components with the engine's registry under their type names, two of
 * them with a function that copies JSON properties into the component. The registration must run
 * before content naming these types can be built.
 */
#include "module/framework/framework_component_types.h"

#include "engine/content/component_registry.h"
#include "module/framework/debug_helpers.h"
#include "module/framework/destroy_listener.h"
#include "module/framework/ky_quon_behaviour.h"

namespace {

using engine::AssetResolver;
using engine::ComponentRegistry;
using Json = ComponentRegistry::Json;

// A property that is missing or of another type leaves the field as it was. An empty mValue array
// does clear the list, and entries that are not texts are skipped, so ["a", 3, "b"] gives two
// values, with "b" at index 1.
void configureQuon(kyFramework::ky_QuonBehaviour& quon, const Json& p, const AssetResolver&) {
  if (auto type = p.find("mType"); type != p.end() && type->is_string()) quon.mType = type->get<std::string>();
  if (auto values = p.find("mValue"); values != p.end() && values->is_array()) {
    quon.mValue.clear();
    for (const Json& value : *values)
      if (value.is_string()) quon.mValue.push_back(value.get<std::string>());
  }
}

}  // namespace

void RegisterFrameworkComponentTypes() {
  ComponentRegistry::Register<kyFramework::ky_QuonBehaviour>("ky_QuonBehaviour", configureQuon);
  ComponentRegistry::Register<kyFramework::destroyListener>("destroyListener");
  ComponentRegistry::Register<kyFramework::test_nPoint>(
      "test_nPoint", [](kyFramework::test_nPoint& point, const Json& p, const AssetResolver&) {
        if (auto n = p.find("nValue"); n != p.end() && n->is_number()) point.nValue = n->get<float>();
      });
}
