// ResourceManager.LoadAsset<T>: the generic typed loader, for the asset classes scripts name
// (scripting/facade/Module/ResourceManager.cs). The script's type picks the native loader;
// Engine.Object takes an asset of any kind.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/content/font.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"
#include "module/content/resource_manager.h"
#include "module/ui/ui_theme.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/icall.h"
#include "scripting/runtime/domain.h"

namespace {

using Manager::ResourceManager;
using Answer = std::function<void(engine::Object*)>;

// One row of the dispatch table: a native class and the manager's loader instantiated for it. It
// turns a type known only at run time into a template argument fixed at compile time.
struct TypedLoader {
  const std::type_info& native;
  void (*load)(ResourceManager&, const std::string&, const std::string&, Answer);
};

template <class T>
TypedLoader loaderOf() {
  // The outer lambda captures nothing, so it converts to the plain function pointer in load. The
  // inner one keeps its own copy of func, because the asset may arrive after this call has
  // returned.
  return {typeid(T),
          [](ResourceManager& manager, const std::string& abName, const std::string& assetName, Answer func) {
            manager.LoadAsset<T>(abName, assetName, [func](T* asset) {
              if (func) func(asset);
            });
          }};
}

void loadAsset(ResourceManager& manager, const std::string& abName, const std::string& assetName,
               scripting::ScriptType type, Answer func) {
  if (!type.klass) throw engine::ArgumentNullException(engine::ParamName("type"));
  static const std::array loaders{loaderOf<engine::Texture2D>(),   loaderOf<engine::Sprite>(),
                                  loaderOf<engine::SpriteAtlas>(), loaderOf<engine::AudioClip>(),
                                  loaderOf<engine::Font>(),        loaderOf<UITheme>(),
                                  loaderOf<engine::Object>()};
  scripting::Domain& domain = scripting::currentDomainOrThrow();
  // The script class is looked up on each call in the current domain, so the static table holds no
  // class that belongs to one domain. The match is exact: a class derived from a listed one
  // reaches the exception below, although Engine.Object is in the list.
  for (const TypedLoader& loader : loaders)
    if (scripting::boundMonoClass(domain, loader.native) == type.klass)
      return loader.load(manager, abName, assetName, std::move(func));
  throw engine::NotSupportedException(std::string("LoadAsset cannot load a ") + mono_class_get_name(type.klass));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ResourceManager>("Manager", "ResourceManager")
      .method<&loadAsset>("LoadAssetOfType",
                          scripting::MemberOptions{"abName", "assetName", "type", "func"}.asInternal());
}
