// TextureManage: the images scripts load from the web and from files. Frame lists reach the
// scripts as lists of (texture, delay in seconds) or (texture, end time in milliseconds)
// pairs: native code hands the facade the textures and the numbers side by side, and the
// facade pairs them (scripting/facade/Module/TextureManage.cs). A failed load answers null.
#include "module/content/texture_manage.h"

#include "scripting/binding/binding_unit.h"

namespace {

using scripting::MemberOptions;

using Textures = std::optional<std::vector<engine::Texture2D*>>;
template <class V>
using SideBySide = std::function<void(Textures, std::optional<std::vector<V>>)>;

// The native frame-list callback that hands a list to the facade side by side; an empty
// callback stays empty (TextureManage refuses it).
template <class V>
std::function<void(std::shared_ptr<std::vector<std::pair<engine::Ref<engine::Texture2D>, V>>>)> unpacking(
    SideBySide<V> action) {
  if (!action) return {};
  return [action = std::move(action)](auto list) {
    if (!list) return action(std::nullopt, std::nullopt);
    std::vector<engine::Texture2D*> textures;
    std::vector<V> values;
    textures.reserve(list->size());
    values.reserve(list->size());
    for (const auto& [texture, value] : *list) {
      textures.push_back(texture.tryGet());
      values.push_back(value);
    }
    action(std::move(textures), std::move(values));
  };
}

void textureList(TextureManage& manager, const std::string& url, SideBySide<float> action) {
  manager.GetTextureListData(url, unpacking(std::move(action)));
}
void gifList(TextureManage& manager, const std::string& url, SideBySide<float> action) {
  manager.GetGifTextureData(url, unpacking(std::move(action)));
}
void webpList(TextureManage& manager, const std::string& url, SideBySide<int> action) {
  manager.GetWebpTextureData(url, unpacking(std::move(action)));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<TextureManage>("", "TextureManage")
      .base<engine::Behaviour>()
      .staticProperty<&TextureManage::Instance>("Instance")
      .method<&TextureManage::GetTextureData>("GetTextureData", {"url", "data"})
      .method<&textureList>("GetTextureListFrames", MemberOptions{"url", "action"}.asInternal())
      .method<&gifList>("GetGifFrames", MemberOptions{"url", "data"}.asInternal())
      .method<&webpList>("GetWebpFrames", MemberOptions{"url", "data"}.asInternal());
}
