// TextureManage: the images scripts load from the web and from files. Frame lists reach the
// scripts as lists of (texture, delay in seconds) or (texture, end time in milliseconds)
// pairs: native code hands the facade the textures and the numbers side by side, and the
// facade pairs them (scripting/facade/Module/TextureManage.cs). A failed load answers null.
#include "module/content/texture_manage.h"

#include "engine/core/exception.h"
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
void textureListWithInfo(TextureManage& manager, const std::string& url, SideBySide<float> action,
                         TextureManage::FrameInfoAction actionFrameInfo) {
  manager.GetTextureListDataWithFrameInfo(url, unpacking(std::move(action)), std::move(actionFrameInfo));
}
void localList(TextureManage& manager, const std::string& path, SideBySide<float> action) {
  manager.GetLocalTextureListData(path, unpacking(std::move(action)));
}
void localListWithInfo(TextureManage& manager, const std::string& path, SideBySide<float> action,
                       TextureManage::FrameInfoAction actionFrameInfo) {
  manager.GetLocalTextureListDataWithFrameInfo(path, unpacking(std::move(action)), std::move(actionFrameInfo));
}
// The frame list goes in side by side and comes back to `answer` the same way, at once.
void loadFrames(const std::string& url, int frameFromNum, int frameToNum, Textures textures,
                std::optional<std::vector<float>> delays, SideBySide<float> answer) {
  std::shared_ptr<TextureManage::FrameList> origin;
  if (textures) {
    if (!delays || delays->size() != textures->size())
      throw engine::ArgumentException("every frame needs a delay");
    origin = std::make_shared<TextureManage::FrameList>();
    for (std::size_t i = 0; i < textures->size(); ++i)
      origin->emplace_back(engine::Ref<engine::Texture2D>((*textures)[i]), (*delays)[i]);
  }
  unpacking(std::move(answer))(TextureManage::LoadTexture2DData(url, frameFromNum, frameToNum, origin));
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
      .method<&webpList>("GetWebpFrames", MemberOptions{"url", "data"}.asInternal())
      .method<&textureListWithInfo>("GetTextureListFramesWithInfo",
                                    MemberOptions{"url", "action", "actionFrameInfo"}.asInternal())
      .method<&localList>("GetLocalTextureListFrames", MemberOptions{"path", "action"}.asInternal())
      .method<&localListWithInfo>("GetLocalTextureListFramesWithInfo",
                                  MemberOptions{"path", "action", "actionFrameInfo"}.asInternal())
      .staticMethod<&loadFrames>("LoadFrames", MemberOptions{"url", "frameFromNum", "frameToNum", "textures",
                                                             "delays", "answer"}.asInternal())
      .staticMethod<&TextureManage::Clear>("Clear")
      .staticMethod<&TextureManage::CleanUp>("CleanUp");
  table.bindEnum<TextureManage::imagetype>(
      "", "TextureManage.imagetype",
      {{"jpg", 0}, {"gif", 1}, {"bmp", 2}, {"png", 3}, {"webp", 4}, {"outher", 5}});
}
