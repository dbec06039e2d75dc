/*
 * Checks how a manifest turns direct dependencies into a complete load order. The first test
 * builds a graph by hand with add; the second reads the manifest that was packed as an asset into
 * the bundle "ab" and compares it with the fixtures.
 */
#include "engine/content/asset_bundle_manifest.h"

#include <gtest/gtest.h>

#include "engine/content/asset_bundle.h"
#include "tests/engine/content/content_fixtures.h"

using engine::AssetBundleManifest;
using Names = std::vector<std::string>;

namespace {

class Manifests : public content_testing::ContentTest {};

TEST_F(Manifests, AllDependenciesAreDepthFirstDependenciesFirstWithoutRepeats) {
  AssetBundleManifest m;
  // app needs ui and game; both need common; common needs base; loop and back form a cycle.
  m.add("app.ab", {"ui.ab", "game.ab"});
  m.add("ui.ab", {"common.ab"});
  m.add("game.ab", {"common.ab", "sound.ab"});
  m.add("common.ab", {"base.ab"});
  m.add("base.ab", {});
  m.add("sound.ab", {});
  m.add("loop.ab", {"back.ab"});
  m.add("back.ab", {"loop.ab", "base.ab"});

  // For app.ab the walk goes through ui.ab to common.ab and base.ab, giving base, common, ui; then
  // game.ab adds sound.ab and itself, as common.ab is already listed. For loop.ab the way back to
  // the start is skipped, so the walk ends and the bundle is not its own dependency. An unknown
  // bundle gives an empty list.
  struct Case {
    const char* bundle;
    Names all;
  } cases[] = {
      {"app.ab", {"base.ab", "common.ab", "ui.ab", "sound.ab", "game.ab"}},
      {"game.ab", {"base.ab", "common.ab", "sound.ab"}},
      {"base.ab", {}},
      {"unknown.ab", {}},
      {"loop.ab", {"base.ab", "back.ab"}},
  };
  for (auto& c : cases) EXPECT_EQ(m.GetAllDependencies(c.bundle), c.all) << c.bundle;
  EXPECT_EQ(m.GetDirectDependencies("game.ab"), (Names{"common.ab", "sound.ab"}));
  EXPECT_EQ(m.GetAllAssetBundles().front(), "app.ab");
}

TEST_F(Manifests, ThePackerWritesEveryBundleWithTheDependenciesItsReferencesNeed) {
  std::string error;
  auto* bundle = engine::AssetBundle::LoadFromFile(content_testing::fixture("ab"), &error);
  ASSERT_NE(bundle, nullptr) << error;
  EXPECT_EQ(bundle->name(), "ab");
  auto* manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetAllAssetBundles(), (Names{"common.ab", "ui/panel.ab", "scene/game.ab"}));
  EXPECT_EQ(manifest->GetAllDependencies("ui/panel.ab"), Names{"common.ab"});
  EXPECT_EQ(manifest->GetAllDependencies("common.ab"), Names{});
}

}  // namespace
