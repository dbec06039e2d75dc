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

// The shape in which the wrappers below take a script's callback. Since answer() deduces T from
// it, passing a Loaded<engine::Sprite> yields the manager's Callback<engine::Sprite> with no type
// spelled out at the call.
template <class T>
using Loaded = std::function<void(T*)>;
using TextAnswer = std::function<void(std::optional<std::string>)>;

// Asks the manager on each read instead of keeping the pointer, so the script property follows
// what Instance() returns at that moment.
ResourceManager* instance() { return ResourceManager::Instance(); }

// Null answers stay null: the manager tests the callbacks it may be given without one.
template <class T>
ResourceManager::Callback<T> answer(Loaded<T> func) {
  // Without this test an empty func would be wrapped in a lambda, and the result would look
  // callable to the manager; calling it would then throw std::bad_function_call.
  if (!func) return nullptr;
  // The closure takes func over, since the load usually answers after the wrapper has returned. A
  // null value is passed on like any other: it is how a script learns that the asset was missing.
  return [func = std::move(func)](T* value) { func(value); };
}
// Does for text what answer() does for objects. The manager passes the text by const reference and
// the script side takes it by value, so func receives its own copy. An empty optional is kept
// apart from an empty string: the first reports a failed request, the second a body without text.
ResourceManager::TextCallback textAnswer(TextAnswer func) {
  if (!func) return nullptr;
  return [func = std::move(func)](const std::optional<std::string>& text) { func(text); };
}

// finish carries no argument that would need adapting, so it goes on as it is, empty or not.
// Scripts should start bundle loads from it: it runs only after the manifest is in and isInit is
// set, and a failed manifest load never calls it.
void initManifest(ResourceManager& manager, std::function<void()> finish) {
  manager.InitABManifestData(std::move(finish));
}
// The text handed back is the script's own spelling, not the bundle name: for "Level1" the bundle
// is "scene/level1.ab" and func gets "Level1". The answer means that the scene's bundle is loaded;
// opening the scene is left to the script.
void loadScene(ResourceManager& manager, const std::string& sceneName, TextAnswer func) {
  manager.LoadScene(sceneName, textAnswer(std::move(func)));
}
// This wrapper and loadAtlasSprite carry different names for the two forms of LoadAssetSprite. An
// overloaded name cannot serve as a bare template argument in the table below, while each wrapper
// has one address and one signature.
void loadSprite(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                Loaded<engine::Sprite> func) {
  manager.LoadAssetSprite(abname, assetname, answer(std::move(func)));
}
// The fourth argument selects the atlas form of the manager's loader. A null answer does not tell
// whether the atlas or the sprite in it was missing; a script that must know can load the atlas
// through LoadAssetSprites and ask it with GetSprite.
void loadAtlasSprite(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                     const std::string& spritename, Loaded<engine::Sprite> func) {
  manager.LoadAssetSprite(abname, assetname, spritename, answer(std::move(func)));
}
// Hands over the whole atlas, which suits a script that needs several of its sprites: one load,
// then a GetSprite call for each name.
void loadSprites(ResourceManager& manager, const std::string& abname, const std::string& assetname,
                 Loaded<engine::SpriteAtlas> func) {
  manager.LoadAssetSprites(abname, assetname, answer(std::move(func)));
}
// A failed request still calls func, with null. The bundle loaders differ: when the bundle itself
// fails they leave func uncalled, so a script that waits on one of them needs another way to
// notice.
void loadWebText(ResourceManager& manager, const std::string& url, TextAnswer func) {
  manager.LoadWebText(url, textAnswer(std::move(func)));
}
void loadWebSprite(ResourceManager& manager, const std::string& url, Loaded<engine::Sprite> func) {
  manager.LoadWebSprite(url, answer(std::move(func)));
}
void loadLocalSprite(ResourceManager& manager, const std::string& path, Loaded<engine::Sprite> func) {
  manager.LoadLocalSprite(path, answer(std::move(func)));
}
// The sprite is put into img before func runs, so func may already adjust the image. Either of img
// and func may be null; with a null func the call simply fills the image.
void loadLocalSpriteInto(ResourceManager& manager, const std::string& path, engine::Image* img,
                         Loaded<engine::Sprite> func) {
  manager.LoadLocalSprite(path, img, answer(std::move(func)));
}
// For scripts that want the texture itself. GenSpriteByTex can turn the answer into a sprite
// later, and as it gives null for a null texture, the two can be chained without a test between
// them.
void loadLocalTexture(ResourceManager& manager, const std::string& path, Loaded<engine::Texture2D> func) {
  manager.LoadLocalTexture(path, answer(std::move(func)));
}
void loadClip(ResourceManager& manager, const std::string& abName, const std::string& assetName,
              Loaded<engine::AudioClip> func) {
  manager.LoadClip(abName, assetName, answer(std::move(func)));
}
// func gets an object made for this call, not the template held by the bundle, so two calls with
// the same names give two separate objects.
void loadUI(ResourceManager& manager, const std::string& abName, const std::string& assetName,
            Loaded<engine::GameObject> func) {
  manager.LoadUI(abName, assetName, answer(std::move(func)));
}
void loadBundle(ResourceManager& manager, const std::string& abname,
                std::function<void(engine::AssetBundle*, std::string)> callback) {
  // answer() does not fit here because this callback has two parameters. The variable starts empty
  // and stays so for a null callback, which tells the manager that nobody is listening.
  BundleCallback answerBundle;
  if (callback)
    answerBundle = [callback = std::move(callback)](engine::AssetBundle* bundle, const std::string& error) {
      // Success arrives as (bundle, "") and failure as (null, "error"), so testing either argument
      // is enough. The call can come before AsyncLoadAssetBundle returns, when everything is
      // loaded already; a script must therefore set up whatever its callback uses before it asks
      // for the bundle.
      callback(bundle, error);
    };
  manager.AsyncLoadAssetBundle(abname, std::move(answerBundle));
}

bool bundleContains(const engine::AssetBundle& bundle, const std::string& name) { return bundle.Contains(name); }
// Returns the names by value, so each call builds a new list. Scripts that loop over it should
// keep the result instead of calling again on every pass.
std::vector<std::string> bundleAssetNames(const engine::AssetBundle& bundle) { return bundle.GetAllAssetNames(); }

// Counted per channel, not over all channels: a two-second stereo clip at 44100 samples per second
// has 88200 samples here and 176400 values in total. Dividing samples by frequency gives the
// length in seconds, whatever the channel count.
int clipSamples(const engine::AudioClip& clip) { return clip.samples(); }
int clipChannels(const engine::AudioClip& clip) { return clip.channels(); }
int clipFrequency(const engine::AudioClip& clip) { return clip.frequency(); }
float clipLength(const engine::AudioClip& clip) { return clip.length(); }

engine::Sprite* atlasSprite(const engine::SpriteAtlas& atlas, const std::string& name) { return atlas.GetSprite(name); }
int atlasSpriteCount(const engine::SpriteAtlas& atlas) { return atlas.spriteCount(); }

}  // namespace

// The first parameter of a wrapper becomes the script object the method is called on, and
// MemberOptions names only the rest: loadSprite has four parameters and three names. Names must
// follow the order of the parameters.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // The numbers are written out here and not read from the native enum, so a change there has to
  // be repeated by hand. They also leave the program, as "errorType" in the host report, so
  // renumbering changes what the host receives. When a bundle file fails before any manifest is
  // loaded, the kind is Unnecessary (2), not NotExistOrBreak (0).
  table
      .bindEnum<LoadABErrorTypeEnum>(
          "", "LoadABErrorTypeEnum",
          {{"NotExistOrBreak", 0, "A bundle file failed to load and the manifest lists the bundle."},
           {"Analysis", 1, "A loaded bundle has no asset of the requested name and type."},
           {"Unnecessary", 2, "A bundle file failed to load and the manifest does not list it, or none is loaded."}})
      .doc("The kind of a load-error report (\"errorType\" of \"uop_load_error\").");

  // Scripts can look into a bundle but are given no member here to unload it. That goes through
  // the manager's Clear and CleanUp, after which a bundle kept by a script no longer has its
  // content.
  table.bindClass<engine::AssetBundle>("Engine", "AssetBundle")
      .doc("A loaded content bundle: named assets, read through ResourceManager.")
      .base<engine::Object>()
      .method<&bundleContains>("Contains", MemberOptions{"name"}.doc("True when the bundle holds an asset of the "
                                                                     "name."))
      .method<&bundleAssetNames>("GetAllAssetNames", doc("A new array of the names of the bundle's assets."));

  table.bindClass<engine::AudioClip>("Engine", "AudioClip")
      .doc("Decoded sound, as AudioManager and sound sources play it.")
      .base<engine::Object>()
      .property<&clipSamples>("samples", doc("Its length in samples per channel."))
      .property<&clipChannels>("channels", doc("How many channels it has (1 mono, 2 stereo)."))
      .property<&clipFrequency>("frequency", doc("Its sample rate in samples per second."))
      .property<&clipLength>("length", doc("Its length in seconds."));

  // The script name comes from these strings and not from the C++ namespace: engine::SpriteAtlas
  // appears to scripts as Engine.U2D.SpriteAtlas.
  table.bindClass<engine::SpriteAtlas>("Engine.U2D", "SpriteAtlas")
      .doc("A set of sprites packed together, found by name.")
      .base<engine::Object>()
      .property<&atlasSpriteCount>("spriteCount", doc("How many sprites it holds."))
      .method<&atlasSprite>("GetSprite",
                            MemberOptions{"name"}.doc("The sprite of the name, or null when it holds none."));

  // Members without a callback are bound straight to the manager; those with one go through the
  // wrappers above. Mind how names are treated: "UI/Main" becomes "ui/main.ab" in LoadAssetSprite
  // but "UI/Main.ab" in AsyncLoadAssetBundle, and _NeedLoad compares the text as given, so pass it
  // the full name in the manifest's own case. The index in withType counts from 0 without the
  // manager, so 1 is callback. After Clear, loading can go on with the same manifest; CleanUp
  // destroys the manager's object and is meant for the end.
  table.bindClass<ResourceManager>("Manager", "ResourceManager")
      .doc("Loads content from the game's bundles with their manifest dependencies, scenes' bundles, UI templates, "
           "audio clips, and images and text from the web and from files. Loads answer through their callbacks in a "
           "later frame (or at once when everything is loaded); a failed bundle is reported to the host as "
           "\"uop_load_error\" and logged. Main thread only.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&instance>("Instance", doc("The live manager, or null."))
      .property<SCRIPTING_FIELD(&ResourceManager::isInit)>(
          "isInit", doc("True once the bundle manifest is loaded; false again while a manifest load runs."))
      .method<&ResourceManager::Awake>(
          "Awake", doc("The creation step: a second manager destroys itself (its object stays); the first becomes "
                       "Instance and its object survives scene loads."))
      .method<&ResourceManager::Init>("Init", doc("Does nothing."))
      .staticMethod<&ResourceManager::GetAbName>(
          "GetAbName", MemberOptions{"abname"}.doc("abname with \".ab\" added unless it ends with it; the case is "
                                                   "kept."))
      .method<&initManifest>(
          "InitABManifestData",
          MemberOptions{"finish"}.doc(
              "Loads the manifest (asset \"AssetBundleManifest\" of the bundle \"ab\"), then sets isInit and calls "
              "finish (which may be null). On failure a host error line is written, isInit stays false and finish "
              "is not called."))
      .method<&loadScene>("LoadScene",
                          MemberOptions{"sceneName", "func"}.doc(
                              "Loads the bundle \"scene/\" + the lower-cased name + \".ab\", then calls func with "
                              "sceneName as given; it does not open the scene. A bundle that fails is logged and "
                              "func is not called."))
      .method<&loadSprite>(
          "LoadAssetSprite",
          MemberOptions{"abname", "assetname", "func"}.doc(
              "Loads a sprite asset of a bundle (the name lower-cased, \".ab\" added when missing) and hands it to "
              "func; a missing asset answers null and is reported, a bundle that fails is logged and func is not "
              "called."))
      .method<&loadAtlasSprite>(
          "LoadAssetSprite",
          MemberOptions{"abname", "assetname", "spritename", "func"}.doc(
              "Loads the sprite atlas assetname of a bundle and hands func its sprite spritename (null when the "
              "atlas or the sprite is missing); a bundle that fails is logged and func is not called."))
      .method<&loadSprites>(
          "LoadAssetSprites",
          MemberOptions{"abname", "assetname", "func"}.doc(
              "Loads a sprite atlas asset of a bundle and hands it to func; a missing asset answers null and is "
              "reported, a bundle that fails is logged and func is not called."))
      .method<&loadWebText>("LoadWebText",
                            MemberOptions{"url", "func"}.doc(
                                "Fetches the URL (GET, with the standard certificate check) and hands func the body "
                                "as text, or null with an error line when the request failed."))
      .method<&loadWebSprite>(
          "LoadWebSprite",
          MemberOptions{"url", "func"}.doc("Fetches the image at the URL and hands func a sprite of all of it named "
                                           "after the URL, or null with an error line when the request failed."))
      .method<&loadLocalSprite>(
          "LoadLocalSprite",
          MemberOptions{"path", "func"}.doc("Reads the image at path (used as the request URL unchanged: give a local "
                                            "file as a file URL) and hands func a sprite of all of it, or null with "
                                            "an error line."))
      .method<&loadLocalSpriteInto>(
          "LoadLocalSprite",
          MemberOptions{"path", "img", "func"}.doc(
              "As LoadLocalSprite(path, func), and first shows the sprite in img (enabling it) when both are there; "
              "a failed read leaves img as it was."))
      .method<&loadLocalTexture>(
          "LoadLocalTexture",
          MemberOptions{"path", "func"}.doc("Reads the image at path (used as the request URL unchanged) and hands "
                                            "func the texture, or null with an error line."))
      .staticMethod<&ResourceManager::GenSpriteByTex>(
          "GenSpriteByTex", MemberOptions{"tex"}.doc("A sprite of the whole texture with its pivot in the centre, or "
                                                     "null for a null texture."))
      .method<&loadClip>("LoadClip", MemberOptions{"abName", "assetName", "func"}.doc(
                                         "Loads an audio clip asset of a bundle (the name lower-cased) and hands it "
                                         "to func; a missing asset answers null and is reported, a bundle that fails "
                                         "is logged and func is not called."))
      .method<&loadUI>("LoadUI",
                       MemberOptions{"abName", "assetName", "func"}.doc(
                           "Loads a UI template of a bundle (the name lower-cased) and hands func a new object made "
                           "from it; a missing template answers null and is reported, a bundle that fails is logged "
                           "and func is not called."))
      // The bundle reaches the callback as a plain object (null on failure).
      .method<&loadBundle>(
          "AsyncLoadAssetBundle",
          MemberOptions{"abname", "callback"}
              .withType(1, "global::System.Action<object, string>")
              .doc("Loads the bundle (\".ab\" added when missing, the case kept) with its dependencies and calls "
                   "callback with the bundle and an empty text, at once when all of them are loaded already; on "
                   "failure with null and \"error\". callback may be null."))
      .method<&ResourceManager::_NeedLoad>(
          "_NeedLoad", MemberOptions{"abName"}.doc("True when a manifest is loaded and lists the bundle name exactly."))
      .method<&ResourceManager::Clear>(
          "Clear", doc("Unloads every loaded bundle with its objects and destroys the cached textures; the manifest "
                       "and isInit stay."))
      .staticMethod<&ResourceManager::LoadBundleOrAssetError>(
          "LoadBundleOrAssetError",
          MemberOptions{"error", "resPath", "errorType"}.doc(
              "Sends the host the load-error report \"uop_load_error\" on \"pel\": \"errorInfo\" \"Version:<game "
              "version>,error:<error>\", \"filePath\" resPath, \"gameType\" and \"errorType\" as a number; the "
              "game's type and version come from GameManager.GameData (empty without)."))
      .method<&ResourceManager::CleanUp>(
          "CleanUp", doc("Ends the game's content: Clear, switches to the scene \"empty\", unloads every bundle, "
                         "releases unused assets and destroys the manager's object."));
}
