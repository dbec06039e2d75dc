// TextureManage: the images scripts load from the web and from files. Frame lists reach the
// scripts as lists of (texture, delay in seconds) or (texture, end time in milliseconds)
// pairs: native code hands the facade the textures and the numbers side by side, and the
// facade pairs them (scripting/facade/Module/TextureManage.cs). A failed load answers null.
// The two frame caches reach scripts live: a cached frame crosses as (PNG bytes, delay,
// frame number) and an image size as (width, height), which the facade turns into its
// CachedFrame and a pair.
#include "module/content/texture_manage.h"

#include <mono/metadata/appdomain.h>

#include "engine/core/exception.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/binding/weak_table.h"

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
    if (!delays || delays->size() != textures->size()) throw engine::ArgumentException("every frame needs a delay");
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

MonoArray* objects(std::size_t count) { return mono_array_new(mono_domain_get(), mono_get_object_class(), count); }
MonoObject* itemOf(MonoObject* array, std::size_t index, std::size_t count) {
  if (!array) throw engine::ArgumentNullException("value");
  auto* items = reinterpret_cast<MonoArray*>(array);
  if (mono_array_length(items) != count) throw engine::ArgumentException("the value has the wrong shape");
  return mono_array_get(items, MonoObject*, index);
}

struct Frames {
  static MonoObject* toBox(const TextureManage::CachedFrame& frame) {
    MonoArray* item = objects(3);
    mono_array_setref(item, 0, scripting::BoxedElement<std::vector<std::uint8_t>>::toBox(frame.png));
    mono_array_setref(item, 1, scripting::BoxedElement<float>::toBox(frame.delay));
    mono_array_setref(item, 2, scripting::BoxedElement<int>::toBox(frame.frame));
    return reinterpret_cast<MonoObject*>(item);
  }
  static TextureManage::CachedFrame fromBox(MonoObject* item) {
    TextureManage::CachedFrame frame;
    frame.png = scripting::BoxedElement<std::vector<std::uint8_t>>::fromBox(itemOf(item, 0, 3));
    frame.delay = scripting::BoxedElement<float>::fromBox(itemOf(item, 1, 3));
    frame.frame = scripting::BoxedElement<int>::fromBox(itemOf(item, 2, 3));
    return frame;
  }
};

using FrameList = std::vector<TextureManage::CachedFrame>;

// One URL's cached frames as a live list, found by its URL at each use (the table moves its
// values as it grows). One per URL while a script object holds it.
std::shared_ptr<scripting::LiveContainer> cachedFrames(const std::string& url) {
  static engine::OrderedDictionary<std::string, std::weak_ptr<scripting::LiveContainer>> lists;
  static int sweepAt = 64;
  if (auto* known = lists.find(url))
    if (auto list = known->lock()) return list;
  auto list = std::make_shared<scripting::LiveVector<TextureManage::CachedFrame, Frames>>([url]() -> FrameList& {
    FrameList* frames = TextureManage::cacheWebpByte.find(url);
    if (!frames) throw engine::KeyNotFoundException("The given key '" + url + "' was not present in the dictionary.");
    return *frames;
  });
  scripting::sweepWhenGrown(lists, sweepAt, [](const auto& weak) { return weak.expired(); });
  lists.Set(url, list);
  return list;
}

struct FrameTable {
  static MonoObject* key(const std::string& url, const FrameList&) {
    return scripting::BoxedElement<std::string>::toBox(url);
  }
  static MonoObject* value(const std::string& url, const FrameList&) {
    return scripting::Marshal<std::shared_ptr<scripting::LiveContainer>>::toManaged(cachedFrames(url));
  }
  static std::string keyFrom(MonoObject* key) { return scripting::BoxedElement<std::string>::fromBox(key); }
  // A script's list of frames, as an array of frames, copied in.
  static FrameList valueFrom(MonoObject*, MonoObject* value) {
    FrameList frames;
    if (!value) return frames;
    auto* items = reinterpret_cast<MonoArray*>(value);
    for (uintptr_t i = 0; i < mono_array_length(items); ++i)
      frames.push_back(Frames::fromBox(mono_array_get(items, MonoObject*, i)));
    return frames;
  }
};

struct Sizes {
  static MonoObject* toBox(const std::pair<int, int>& size) {
    return scripting::BoxedElement<std::vector<int>>::toBox({size.first, size.second});
  }
  static std::pair<int, int> fromBox(MonoObject* size) {
    auto both = scripting::BoxedElement<std::vector<int>>::fromBox(size);
    if (both.size() != 2) throw engine::ArgumentException("a size is a width and a height");
    return {both[0], both[1]};
  }
};
using SizeTable = scripting::BoxedEntries<std::string, std::pair<int, int>>;
struct SizeEntries : SizeTable {
  static MonoObject* value(const std::string&, const std::pair<int, int>& size) { return Sizes::toBox(size); }
  static std::pair<int, int> valueFrom(MonoObject*, MonoObject* size) { return Sizes::fromBox(size); }
};

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<TextureManage>("", "TextureManage")
      .doc("Loads images from web addresses and file URLs into textures: single PNG and JPEG images, and animated "
           "GIF and WebP images as lists of frames with their display times; the format is told by the data's "
           "first two bytes. Every load answers once, on the main thread, a fetched image in a later frame; a failed "
           "fetch or decode, or an image beyond 2048 × 2048 pixels or 500 frames, answers null and logs the cause. "
           "Start-up adds it to the entry object.")
      .base<engine::Behaviour>()
      .staticProperty<&TextureManage::Instance>(
          "Instance", scripting::doc("The live loader; null when there is none or its component was destroyed."))
      .method<&TextureManage::GetTextureData>(
          "GetTextureData", MemberOptions{"url", "data"}.doc(
                                "Calls data with the PNG or JPEG image at url as a texture, or with null when it "
                                "cannot be fetched or decoded (an empty url answers null at once). A null data "
                                "throws ArgumentNullException."))
      .method<&textureList>("GetTextureListFrames", MemberOptions{"url", "action"}.asInternal())
      .method<&gifList>("GetGifFrames", MemberOptions{"url", "data"}.asInternal())
      .method<&webpList>("GetWebpFrames", MemberOptions{"url", "data"}.asInternal())
      .method<&textureListWithInfo>("GetTextureListFramesWithInfo",
                                    MemberOptions{"url", "action", "actionFrameInfo"}.asInternal())
      .method<&localList>("GetLocalTextureListFrames", MemberOptions{"path", "action"}.asInternal())
      .method<&localListWithInfo>("GetLocalTextureListFramesWithInfo",
                                  MemberOptions{"path", "action", "actionFrameInfo"}.asInternal())
      .staticMethod<&loadFrames>(
          "LoadFrames", MemberOptions{"url", "frameFromNum", "frameToNum", "textures", "delays", "answer"}.asInternal())
      .staticProperty<&scripting::staticLive<&TextureManage::cacheWebpByte, FrameTable>>("cacheWebpByteContainer",
                                                                                         scripting::internalMember())
      .staticProperty<&scripting::staticLive<&TextureManage::cacheWebpSize, SizeEntries>>("cacheWebpSizeContainer",
                                                                                          scripting::internalMember())
      .staticMethod<&TextureManage::Clear>("Clear", scripting::doc("Empties both frame caches."))
      .staticMethod<&TextureManage::CleanUp>(
          "CleanUp", scripting::doc("Ends the loader, as tear-down does: Clear, then its object is destroyed and "
                                    "Instance reads null."));
  table
      .bindEnum<TextureManage::imagetype>(
          "", "TextureManage.imagetype",
          {{"jpg", 0, "Data beginning with the bytes 225, 216; decoded as a still image."},
           {"gif", 1, "A GIF (bytes 71, 73)."},
           {"bmp", 2, "A BMP (bytes 66, 77); handed to the GIF decoder."},
           {"png", 3, "A PNG (bytes 137, 80) or a JPEG (bytes 255, 216); decoded as a still image."},
           {"webp", 4, "A WebP (bytes 82, 73)."},
           {"outher", 5, "Anything else, fewer than two bytes included; handed to the GIF decoder."}})
      .doc("The image types the loader tells from the first two bytes of the data.");
}
