/*
 * Registers four component types by name, three of them with a function that copies JSON fields
 * onto the component. For the graphic's speed and freeze flag and the runner's fields, a missing
 * key or a value of the wrong JSON type leaves the present value. A skeleton that names no text
 * asset or has a bad format is logged and not thrown, so one bad entry does not stop the caller.
 */
#include "module/ui/skeleton/skeleton_component_types.h"

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/asset_reference.h"
#include "engine/content/component_registry.h"
#include "engine/content/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "module/ui/skeleton/skelv_runer.h"
#include "module/ui/skeleton/test_skelv.h"

namespace {

using engine::AssetResolver;
using engine::ComponentRegistry;
using Json = ComponentRegistry::Json;

void configureGraphic(engine::SkeletonGraphic& g, const Json& p, const AssetResolver& resolver) {
  if (auto it = p.find("timeScale"); it != p.end() && it->is_number()) g.timeScale = it->get<float>();
  if (auto it = p.find("freeze"); it != p.end() && it->is_boolean()) g.freeze = it->get<bool>();
  auto skeleton = p.find("skeleton");
  // The atlas serves only the skeleton data, so without a skeleton it is not read.
  if (skeleton == p.end()) return;
  auto* text = resolver.resolve<engine::TextAsset>(*skeleton);
  if (!text) {
    engine::Debug::LogError("SkeletonGraphic: \"skeleton\" names no text asset");
    return;
  }
  // References that do not resolve to a sprite are left out, and the skeleton data is set with a
  // partial atlas.
  std::map<std::string, engine::Ref<engine::Sprite>> atlas;
  if (auto it = p.find("atlas"); it != p.end() && it->is_object())
    for (auto& [name, reference] : it->items())
      if (auto* sprite = resolver.resolve<engine::Sprite>(reference)) atlas[name] = engine::Ref<engine::Sprite>(sprite);
  try {
    g.SetSkeletonData(engine::SkeletonData::FromJson(text->text()), std::move(atlas));
  } catch (const engine::FormatException& e) {
    engine::Debug::LogError(e.message());
  }
}

void configureRunner(skelv_runer& r, const Json& p, const AssetResolver&) {
  if (auto it = p.find("Anis"); it != p.end() && it->is_array()) {
    // The JSON list replaces the current names. Entries that are not strings are skipped and later
    // ones move up: "a", 3, "b" gives "a", "b".
    r.Anis.clear();
    for (const auto& name : *it)
      if (name.is_string()) r.Anis.push_back(name.get<std::string>());
  }
  if (auto it = p.find("sp_type"); it != p.end() && it->is_string()) r.sp_type = it->get<std::string>();
}

}  // namespace

void RegisterSkeletonComponentTypes() {
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic", configureGraphic);
  ComponentRegistry::Register<skelv_runer>("skelv_runer", configureRunner);
  ComponentRegistry::Register<test_skelv>("test_skelv");
  ComponentRegistry::Register<engine::Animator>("Animator",
                                                [](engine::Animator& a, const Json& p, const AssetResolver&) {
                                                  // The value is passed on as it stands, whatever its
                                                  // JSON type; reading it is left to SetController.
                                                  if (auto it = p.find("controller"); it != p.end())
                                                    a.SetController(*it);
                                                });
}
