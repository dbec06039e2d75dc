// Manager.ResourceManager, the scripts' entry to content, with the handles its loaders hand
// out: bundles, audio clips and sprite atlases (textures and sprites are bound with the
// image types), and the kinds of the host load-error report.
#include "module/content/resource_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/asset_bundle.h"
#include "engine/image/sprite_atlas.h"
#include "engine/ui/image.h"
#include "module/content/load_ab_error_type.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using Manager::ResourceManager;
using scripting::MemberOptions;

template <class T>
using Loaded = std::function<void(T*)>;
using TextAnswer = std::function<void(std::optional<std::string>)>;

ResourceManager* instance() { return ResourceManager::Instance(); }

// Null answers stay null: the manager tests the callbacks it may be given without one.
template <class T>
ResourceManager::Callback<T> answer(Loaded<T> func) {
  if (!func) return nullptr;
  return [func = std::move(func)](T* value) { func(value); };
}
ResourceManager::TextCallback textAnswer(TextAnswer func) {
  if (!func) return nullptr;
  return [func = std::move(func)](const std::optional<std::string>& text) { func(text); };
}

void initManifest(ResourceManager& manager, std::function<void()> finish) {
  manager.InitABManifestData(std::move(finish));
}
void loadScene(ResourceManager& manager, const std::string& sceneName, TextAnswer func) {
  manager.LoadScene(sceneName, textAnswer(std::move(func)));
}
void loadSprite(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                Loaded<engine::Sprite> func) {
  manager.LoadAssetSprite(abname, assetname, answer(std::move(func)));
}
void loadAtlasSprite(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                     const std::string& spritename, Loaded<engine::Sprite> func) {
  manager.LoadAssetSprite(abname, assetname, spritename, answer(std::move(func)));
}
void loadSprites(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                 Loaded<engine::SpriteAtlas> func) {
  manager.LoadAssetSprites(abname, assetname, answer(std::move(func)));
}
void loadWebText(ResourceManager& manager, const std::string& url, TextAnswer func) {
  manager.LoadWebText(url, textAnswer(std::move(func)));
}
void loadWebSprite(ResourceManager& manager, const std::string& url, Loaded<engine::Sprite> func) {
  manager.LoadWebSprite(url, answer(std::move(func)));
}
void loadLocalSprite(ResourceManager& manager, const std::string& path, Loaded<engine::Sprite> func) {
  manager.LoadLocalSprite(path, answer(std::move(func)));
}
void loadLocalSpriteInto(ResourceManager& manager, const std::string& path, engine::Image* img,
                         Loaded<engine::Sprite> func) {
  manager.LoadLocalSprite(path, img, answer(std::move(func)));
}
void loadLocalTexture(ResourceManager& manager, const std::string& path, Loaded<engine::Texture2D> func) {
  manager.LoadLocalTexture(path, answer(std::move(func)));
}
void loadClip(ResourceManager& manager, const std::string& abName, const std::string& assetName,
              Loaded<engine::AudioClip> func) {
  manager.LoadClip(abName, assetName, answer(std::move(func)));
}
void loadUI(ResourceManager& manager, const std::string& abName, const std::string& assetName,
            Loaded<engine::GameObject> func) {
  manager.LoadUI(abName, assetName, answer(std::move(func)));
}
void loadBundle(ResourceManager& manager, const std::string& abname,
                std::function<void(engine::AssetBundle*, std::string)> callback) {
  BundleCallback answerBundle;
  if (callback)
    answerBundle = [callback = std::move(callback)](engine::AssetBundle* bundle, const std::string& error) {
      callback(bundle, error);
    };
  manager.AsyncLoadAssetBundle(abname, std::move(answerBundle));
}

bool bundleContains(const engine::AssetBundle& bundle, const std::string& name) { return bundle.Contains(name); }
std::vector<std::string> bundleAssetNames(const engine::AssetBundle& bundle) { return bundle.GetAllAssetNames(); }

int clipSamples(const engine::AudioClip& clip) { return clip.samples(); }
int clipChannels(const engine::AudioClip& clip) { return clip.channels(); }
int clipFrequency(const engine::AudioClip& clip) { return clip.frequency(); }
float clipLength(const engine::AudioClip& clip) { return clip.length(); }

engine::Sprite* atlasSprite(const engine::SpriteAtlas& atlas, const std::string& name) { return atlas.GetSprite(name); }
int atlasSpriteCount(const engine::SpriteAtlas& atlas) { return atlas.spriteCount(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<LoadABErrorTypeEnum>("", "LoadABErrorTypeEnum",
                                      {{"NotExistOrBreak", 0}, {"Analysis", 1}, {"Unnecessary", 2}});

  table.bindClass<engine::AssetBundle>("Engine", "AssetBundle")
      .base<engine::Object>()
      .method<&bundleContains>("Contains", {"name"})
      .method<&bundleAssetNames>("GetAllAssetNames");

  table.bindClass<engine::AudioClip>("Engine", "AudioClip")
      .base<engine::Object>()
      .property<&clipSamples>("samples")
      .property<&clipChannels>("channels")
      .property<&clipFrequency>("frequency")
      .property<&clipLength>("length");

  table.bindClass<engine::SpriteAtlas>("Engine.U2D", "SpriteAtlas")
      .base<engine::Object>()
      .property<&atlasSpriteCount>("spriteCount")
      .method<&atlasSprite>("GetSprite", {"name"});

  table.bindClass<ResourceManager>("Manager", "ResourceManager")
      .doc(
          "Loads content from the game's bundles with their manifest dependencies; every load answers "
          "through its callback, in a later frame, with null when it failed (and the host hears a load error).")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&instance>("Instance")
      .property<SCRIPTING_FIELD(&ResourceManager::isInit)>("isInit")
      .method<&ResourceManager::Awake>("Awake")
      .method<&ResourceManager::Init>("Init")
      .staticMethod<&ResourceManager::GetAbName>("GetAbName", {"abname"})
      .method<&initManifest>("InitABManifestData", {"finish"})
      .method<&loadScene>("LoadScene",
                          MemberOptions{"sceneName", "func"}.doc(
                              "Loads the scene of the bundle \"scene/\" + the lower-cased name + \".ab\"."))
      .method<&loadSprite>("LoadAssetSprite",
                           MemberOptions{"abname", "assetname", "func"}.doc(
                               "Loads a sprite asset of a bundle (the name lower-cased, \".ab\" added when missing)."))
      .method<&loadAtlasSprite>("LoadAssetSprite", {"abname", "assetname", "spritename", "func"})
      .method<&loadSprites>("LoadAssetSprites", {"abname", "assetname", "func"})
      .method<&loadWebText>("LoadWebText", {"url", "func"})
      .method<&loadWebSprite>("LoadWebSprite", {"url", "func"})
      .method<&loadLocalSprite>("LoadLocalSprite", {"path", "func"})
      .method<&loadLocalSpriteInto>("LoadLocalSprite", {"path", "img", "func"})
      .method<&loadLocalTexture>("LoadLocalTexture", {"path", "func"})
      .staticMethod<&ResourceManager::GenSpriteByTex>("GenSpriteByTex", {"tex"})
      .method<&loadClip>("LoadClip",
                         MemberOptions{"abName", "assetName", "func"}.doc("Loads an audio clip asset of a bundle."))
      .method<&loadUI>("LoadUI",
                       MemberOptions{"abName", "assetName", "func"}.doc(
                           "Loads a UI template of a bundle and makes an object of it, handed to the callback."))
      // The bundle reaches the callback as a plain object (null on failure).
      .method<&loadBundle>("AsyncLoadAssetBundle",
                           MemberOptions{"abname", "callback"}.withType(1, "global::System.Action<object, string>"))
      .method<&ResourceManager::_NeedLoad>("_NeedLoad", {"abName"})
      .method<&ResourceManager::Clear>("Clear")
      .staticMethod<&ResourceManager::LoadBundleOrAssetError>("LoadBundleOrAssetError",
                                                              {"error", "resPath", "errorType"})
      .method<&ResourceManager::CleanUp>("CleanUp");
}
