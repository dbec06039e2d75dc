// The resource manager: naming rules, the manifest, every typed loader, the load-error
// report, and releasing bundles with Clear and CleanUp.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/shader.h"
#include "engine/content/text_asset.h"
#include "tests/module/content/content_fixture.h"

using namespace engine;
using content_testing::kRoot;

namespace {

// Adds typed answer slots to the content fixture, so that a test can start many loads at once,
// step until they are answered and then inspect each result.
class ResourceLoading : public content_testing::ResourceManagerTest {
 protected:
  template <class T>
  struct Answer {
    // Tells "answered with null" apart from "not answered yet", which the value alone cannot do.
    bool called = false;
    // A Ref does not keep its object alive: alive() turns false once the engine destroys it, which
    // the Clear test relies on.
    Ref<T> value;
    int calls = 0;
  };
  template <class T>
  std::function<void(T*)> into(Answer<T>& answer) {
    // The slot is captured by reference, so an Answer must outlive the load it is passed to. Tests
    // declare it before the request and wait for the loads that will answer.
    return [&answer](T* value) {
      answer.called = true;
      ++answer.calls;
      answer.value = Ref<T>(value);
    };
  }
};

TEST_F(ResourceLoading, BundleNamesFollowTheNamingRules) {
  struct Case {
    const char* in;
    // "ab" becomes "ab.ab" because the suffix looked for is ".ab" with its dot. "ui/Icons" shows
    // that this step leaves upper case alone.
    const char* out;
  } cases[] = {{"A", "A.ab"}, {"x.ab", "x.ab"}, {"ui/Icons", "ui/Icons.ab"}, {"ab", "ab.ab"}};
  for (auto& c : cases) EXPECT_EQ(Manager::ResourceManager::GetAbName(c.in), c.out);

  // The typed loaders lower-case; AsyncLoadAssetBundle only adds the suffix.
  manager->LoadAssetSprite("UI/Icons", "ok", [](Sprite*) {});
  manager->AsyncLoadAssetBundle("UI/Icons", nullptr);
  manager->LoadScene("Game", nullptr);
  // No frame has run since the requests, so all three are still pending and their keys can be
  // read. "ui/icons.ab" and "UI/Icons.ab" are separate entries, as the table tells case apart.
  auto& pending = manager->download()->pending();
  EXPECT_TRUE(pending.ContainsKey("ui/icons.ab"));
  EXPECT_TRUE(pending.ContainsKey("UI/Icons.ab"));
  EXPECT_TRUE(pending.ContainsKey("scene/game.ab"));
}

TEST_F(ResourceLoading, TheManifestLoadsOnceAndAgainOnRequest) {
  int finished = 0;
  manager->InitABManifestData([&] { ++finished; });
  // The load needs frames to finish, so the flag must still be false right after the call.
  EXPECT_FALSE(manager->isInit);
  stepUntil([&] { return manager->isInit; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(linesWith("[ResourceManager.InitABMainfestData]Init finish"), 1);
  ASSERT_NE(manager->manifest(), nullptr);
  // The answer depends on whether the manifest lists the name, so this is asked after the manifest
  // is in.
  EXPECT_TRUE(manager->_NeedLoad("common.ab"));
  EXPECT_FALSE(manager->_NeedLoad("missing.ab"));

  // A second load clears the flag and asks the loader for "ab" again.
  manager->InitABManifestData([&] { ++finished; });
  // The flag drops at once, not when the new manifest arrives, so code that waits on isInit cannot
  // take the old state for the new one.
  EXPECT_FALSE(manager->isInit);
  EXPECT_TRUE(manager->download()->pending().ContainsKey("ab"));
  stepUntil([&] { return manager->isInit; });
  EXPECT_EQ(finished, 2);
}

TEST_F(ResourceLoading, AManifestBundleWithoutItsManifestIsALoadError) {
  AssetBundleDownloadInfo::AB_PATH = NO_MANIFEST_ROOT;
  bool finished = false;
  manager->InitABManifestData([&] { finished = true; });
  // isInit stays false on this path, so waiting for it would run into the frame limit. An empty
  // pending table marks the end instead.
  stepUntil([&] { return manager->download()->pending().empty(); });
  steps(2);
  EXPECT_FALSE(manager->isInit);
  EXPECT_FALSE(finished);
  EXPECT_EQ(linesWith("Init finish"), 0);
  EXPECT_EQ(linesWith("Load assetbundle error:  => "), 1);
  auto reports = loadErrors();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(value(reports[0], "errorType"), "1");
  EXPECT_EQ(value(reports[0], "filePath"), "ab");
}

TEST_F(ResourceLoading, EveryTypedLoaderAnswersWithItsAsset) {
  initManifest();
  Answer<TextAsset> code;
  Answer<Shader> shader;
  Answer<Sprite> sprite, fromAtlas, missingFromAtlas;
  Answer<SpriteAtlas> atlas;
  Answer<AudioClip> clip;
  Answer<GameObject> ui;
  // An empty optional is itself a possible answer, so a separate flag records that the callback
  // ran.
  std::optional<std::string> scene;
  bool sceneAnswered = false;

  // The requests mix names with and without suffix and in upper and lower case. They start
  // together, so several loaders wait on ui/icons.ab at the same time.
  manager->LoadAsset<TextAsset>("code.ab", "HotFixProject", into(code));
  manager->LoadAsset<Shader>("Common", "glow", into(shader));
  manager->LoadAssetSprite("UI/Icons", "ok", into(sprite));
  manager->LoadAssetSprite("ui/icons", "atlas", "cancel", into(fromAtlas));
  manager->LoadAssetSprite("ui/icons", "atlas", "nothing", into(missingFromAtlas));
  manager->LoadAssetSprites("ui/icons", "atlas", into(atlas));
  manager->LoadClip("sound", "click", into(clip));
  manager->LoadUI("ui/icons", "Panel", into(ui));
  manager->LoadScene("Game", [&](const std::optional<std::string>& name) {
    sceneAnswered = true;
    scene = name;
  });
  stepUntil([&] {
    return code.called && shader.called && sprite.called && fromAtlas.called && missingFromAtlas.called &&
           atlas.called && clip.called && ui.called && sceneAnswered;
  });

  ASSERT_TRUE(code.value.alive());
  EXPECT_EQ(code.value->bytes(), (std::vector<std::uint8_t>{77, 90, 144, 0}));
  ASSERT_TRUE(shader.value.alive());
  EXPECT_EQ(shader.value->name(), "Custom/Glow");
  ASSERT_TRUE(sprite.value.alive());
  EXPECT_EQ(sprite.value->rect(), Rect(4, 0, 4, 4));
  // Its texture lives in the dependency common.ab, loaded first.
  ASSERT_NE(sprite.value->texture(), nullptr);
  // Pixel (5, 1) lies inside the sprite's rect, which covers x from 4 up to 8 and y from 0 up to
  // 4. Its colour proves that the texture reference reached the right image.
  EXPECT_EQ(sprite.value->texture()->GetPixel32(5, 1), Color32(0, 128, 255, 255));
  ASSERT_TRUE(fromAtlas.value.alive());
  EXPECT_EQ(fromAtlas.value->name(), "cancel");
  // A name the atlas lacks is answered with null, and the empty error list at the end shows that
  // it is not reported as a load error.
  EXPECT_FALSE(missingFromAtlas.value.alive());
  ASSERT_TRUE(atlas.value.alive());
  EXPECT_EQ(atlas.value->spriteCount(), 2);
  ASSERT_TRUE(clip.value.alive());
  EXPECT_EQ(clip.value->samples(), 100);
  ASSERT_TRUE(ui.value.alive());
  // The "(Clone)" suffix shows that LoadUI hands out an instance, not the template stored in the
  // bundle.
  EXPECT_EQ(ui.value->name(), "Panel(Clone)");
  EXPECT_NE(ui.value->transform()->Find("Label"), nullptr);
  EXPECT_EQ(scene, std::optional<std::string>("Game"));
  EXPECT_TRUE(presentBundle(*manager->loadedBundles(), "scene/game.ab"));
  EXPECT_TRUE(loadErrors().empty());
}

TEST_F(ResourceLoading, AMissingAssetIsReportedOnceAndAnsweredWithNone) {
  initManifest();
  Answer<TextAsset> text;
  Answer<GameObject> ui;
  manager->LoadAsset<TextAsset>("code", "NoSuchAsset", into(text));
  // Waiting here before the second request fixes the order of the two reports, so reports[0]
  // belongs to code.ab.
  stepUntil([&] { return text.called; });
  manager->LoadUI("ui/icons", "ok", into(ui));  // a sprite, not a template
  stepUntil([&] { return ui.called; });
  steps(2);
  EXPECT_FALSE(text.value.alive());
  EXPECT_FALSE(ui.value.alive());
  auto reports = loadErrors();
  // One report for each failed request: a second report for either would make the count three.
  ASSERT_EQ(reports.size(), 2u);
  // No game-init data: empty game type and version.
  EXPECT_EQ(value(reports[0], "errorInfo"), "Version:,error:AssetBundle loadAsset error");
  EXPECT_EQ(value(reports[0], "filePath"), "code.ab");
  EXPECT_EQ(value(reports[0], "gameType"), "");
  EXPECT_EQ(value(reports[0], "errorType"), "1");
  EXPECT_EQ(value(reports[1], "filePath"), "ui/icons.ab");
  EXPECT_EQ(linesWith("[ResourceManager.load_finish]bundleName=code.ab,assetName=NoSuchAsset"), 1);
  EXPECT_EQ(linesWith("[ResourceManager.loadui_finish]bundleName=ui/icons.ab,assetName=ok"), 1);
}

TEST_F(ResourceLoading, OnAFailingBundleOnlyTheGenericLoaderAnswers) {
  initManifest();
  Answer<TextAsset> asset;
  Answer<Sprite> sprite, atlasSprite;
  Answer<SpriteAtlas> atlas;
  Answer<AudioClip> clip;
  Answer<GameObject> ui;
  int sceneAnswers = 0;
  std::vector<std::string> order;
  std::vector<std::string> bundleAnswers;
  // This callback looks at the log while it runs, which shows whether the failure line was written
  // before or after the caller was told. The result must be "answered first".
  manager->LoadAsset<TextAsset>("Nowhere", "x", [&](TextAsset* a) {
    asset.called = true;
    asset.value = a;
    order.push_back(log().contains("加载AssetBundle失败：nowhere") ? "logged first" : "answered first");
  });
  manager->LoadAssetSprite("nowhere", "x", into(sprite));
  manager->LoadAssetSprite("nowhere", "x", "y", into(atlasSprite));
  manager->LoadAssetSprites("nowhere", "x", into(atlas));
  manager->LoadClip("nowhere", "x", into(clip));
  manager->LoadUI("nowhere", "x", into(ui));
  manager->LoadScene("Nowhere", [&](const std::optional<std::string>&) { ++sceneAnswers; });
  manager->AsyncLoadAssetBundle("nowhere", [&](AssetBundle* bundle, const std::string& error) {
    bundleAnswers.push_back(std::string(bundle ? "bundle" : "null") + "," + error);
  });
  // The wait covers just the two requests that are answered on failure; waiting for the others
  // would run into the frame limit.
  stepUntil([&] { return asset.called && !bundleAnswers.empty(); });
  // Five further frames give the silent loaders a chance to call back, so the zero below means
  // more than "not yet".
  steps(5);
  EXPECT_EQ(order, std::vector<std::string>{"answered first"});
  EXPECT_FALSE(asset.value.alive());
  EXPECT_EQ(bundleAnswers, std::vector<std::string>{"null,error"});
  // The others log and never call back.
  EXPECT_EQ(sprite.calls + atlasSprite.calls + atlas.calls + clip.calls + ui.calls + sceneAnswers, 0);
  EXPECT_TRUE(log().contains("加载AssetBundle失败：nowhere"));
  EXPECT_TRUE(log().contains("Can not load audioClip. Have not this ab:nowhere"));
  EXPECT_TRUE(log().contains("Resource.LoadUI error:nowhere.x\nerror"));
  std::vector<std::string> warnings = log().messages(LogType::Warning);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "error"), 4);  // both sprite forms, the atlas, the scene
}

TEST_F(ResourceLoading, ClearUnloadsBundlesWithTheirAssetsAndCleanUpEndsTheManager) {
  initManifest();
  Answer<Sprite> sprite;
  manager->LoadAssetSprite("ui/icons", "ok", into(sprite));
  stepUntil([&] { return sprite.called; });
  ASSERT_TRUE(sprite.value.alive());
  // Taken before Clear, because FindLoaded could not supply the bundle afterwards.
  Ref<AssetBundle> icons = AssetBundle::FindLoaded("ui/icons.ab");
  ASSERT_TRUE(icons.alive());

  manager->Clear();
  EXPECT_FALSE(icons.alive());
  // Unloading takes the loaded assets along, so a sprite still held by a caller is dead after
  // Clear.
  EXPECT_FALSE(sprite.value.alive());
  EXPECT_TRUE(manager->loadedBundles()->empty());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_TRUE(manager->isInit);             // the flag and the loader stay
  EXPECT_EQ(manager->manifest(), nullptr);  // it went with the bundle "ab"

  // Loaded again after Clear, then released by CleanUp with every other bundle.
  initManifest();
  // A new slot is needed: in the old one called is already true, and the wait would end before the
  // sprite is loaded.
  Answer<Sprite> again;
  manager->LoadAssetSprite("ui/icons", "ok", into(again));
  stepUntil([&] { return again.called; });
  ASSERT_TRUE(again.value.alive());
  Ref<GameObject> object = entry;
  manager->CleanUp();
  EXPECT_TRUE(log().contains("Fendo ResourceManager CleanUp"));
  // The static instance is dropped within the call, while the entry object goes away during the
  // next frame.
  EXPECT_EQ(Manager::ResourceManager::Instance(), nullptr);
  EXPECT_FALSE(again.value.alive());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // Destruction is deferred, so one frame has to pass before the object can be seen as gone.
  step();
  EXPECT_FALSE(object.alive());
}

TEST_F(ResourceLoading, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
  auto* second = GameObject::Create("Another")->AddComponent<Manager::ResourceManager>();
  Ref<Manager::ResourceManager> handle = second;
  // The second manager also needs a frame to disappear, and the static instance must still point
  // to the first one afterwards.
  step();
  EXPECT_FALSE(handle.alive());
  EXPECT_EQ(Manager::ResourceManager::Instance(), manager);
  // Being in the kept scene is what lets the first manager's object outlast a change of scene.
  EXPECT_EQ(entry->scene(), kKeptScene);
}

}  // namespace
