/*
 * Loads packed fixture bundles and small archives written on the spot, and checks what comes out
 * of them, when, and for how long it lives. A bundle is opened directly or by a request that
 * completes in a later step; assets are then looked up by name and type and are made once per
 * bundle. Unloading either destroys the objects made or leaves them to be collected once nothing
 * refers to them. Loaded bundles and assets are shared state, so several tests end by checking
 * that the registries are empty. Refused archives must give no bundle and a reason.
 */
#include "engine/content/asset_bundle.h"

#include <zip.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/content/asset_store.h"
#include "tests/engine/content/content_fixtures.h"

using namespace engine;
using content_testing::fixture;

namespace {

class Bundles : public content_testing::ContentTest {
 protected:
  // A null result is only a non-fatal failure here, so callers that dereference the bundle should
  // check it first. While the bundle is loaded, a further call returns the same object.
  AssetBundle* loadCommon() {
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromFile(fixture("common.ab"), &error);
    EXPECT_NE(bundle, nullptr) << error;
    return bundle;
  }
};

TEST_F(Bundles, AsyncLoadCompletesAtTheNextFrameWithTheIndexName) {
  // Nothing is delivered inside the call itself, so a caller can still hook up to the request; the
  // bundle appears during the next step.
  auto request = AssetBundle::LoadFromFileAsync(fixture("ui/panel.ab"));
  EXPECT_FALSE(request->isDone());
  step();
  ASSERT_TRUE(request->isDone());
  ASSERT_NE(request->assetBundle(), nullptr) << request->error();
  EXPECT_EQ(request->assetBundle()->name(), "ui/panel.ab");
  EXPECT_EQ(request->assetBundle()->GetAllAssetNames(), std::vector<std::string>{"panel"});
}

TEST_F(Bundles, EveryAssetTypeDecodesWithItsData) {
  AssetBundle* bundle = loadCommon();
  ASSERT_NE(bundle, nullptr);

  auto* texture = bundle->LoadAsset<Texture2D>("frame");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
  // The file's top row is red, blue, red, blue; row 0 of the texture is the bottom row.
  EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 0, 255, 128));
  EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 255, 128));

  auto* photo = bundle->LoadAsset<Texture2D>("photo");
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->format(), TextureFormat::RGB24);
  Color32 green = photo->GetPixel32(3, 3);
  EXPECT_NEAR(green.g, 200, 3);
  EXPECT_LE(green.r, 3);

  // "frame" names both a texture and a sprite, and the requested type picks between them. The
  // sprite must point at the very texture object loaded above, not at a second decoded copy. Its
  // rectangle is the right half of the 4 × 2 image.
  auto* sprite = bundle->LoadAsset<Sprite>("frame");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->rect(), Rect(2, 0, 2, 2));
  EXPECT_EQ(sprite->pivot().x, 0.0f);
  EXPECT_EQ(sprite->pivot().y, 1.0f);

  auto* atlas = bundle->LoadAsset<SpriteAtlas>("icons");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  ASSERT_NE(atlas->GetSprite("cancel"), nullptr);
  EXPECT_EQ(atlas->GetSprite("cancel")->rect(), Rect(4, 0, 4, 4));
  EXPECT_EQ(atlas->GetSprite("cancel")->pixelsPerUnit(), 50.0f);
  // An unknown sprite name gives null and leaves the atlas usable.
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

  auto* clip = bundle->LoadAsset<AudioClip>("beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 441);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->name(), "beep");

  // Exact names first, then without regard to case.
  auto* text = bundle->LoadAsset<TextAsset>("hello");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "hello, bundle");
  // The bytes include 0 and 255, so data cut at a zero byte or converted as text would not compare
  // equal.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("blob")->bytes(), (std::vector<std::uint8_t>{0, 1, 2, 255}));
  EXPECT_EQ(bundle->LoadAsset<Font>("face")->bytes().size(), 4u);

  auto* shader = bundle->LoadAsset<Shader>("outline");
  ASSERT_NE(shader, nullptr);
  EXPECT_EQ(shader->name(), "Custom/Outline");
  auto* material = bundle->LoadAsset<Material>("glow");
  ASSERT_NE(material, nullptr);
  // References inside a material resolve to the objects the bundle already made, so the shader and
  // the texture compare equal by pointer.
  EXPECT_EQ(material->shader(), shader);
  EXPECT_EQ(material->GetFloat("_Width"), 2.5f);
  EXPECT_EQ(material->GetColor("_Color").g, 0.5f);
  EXPECT_EQ(material->GetTexture("_MainTex"), texture);
  EXPECT_TRUE(material->IsKeywordEnabled("GLOW_ON"));
  EXPECT_EQ(material->renderQueue(), 2450);
  EXPECT_FALSE(shader->hasSource()) << "data only: draws with the error shader";

  // A shader with its source and render state; settings in brackets name material floats.
  auto* tint = bundle->LoadAsset<Shader>("tint");
  ASSERT_NE(tint, nullptr);
  EXPECT_TRUE(tint->hasSource());
  EXPECT_NE(tint->fragmentSource().find("uniform vec4 _Color"), std::string::npos);
  // A setting carries either a constant or the name of a material property. Blend, cull and
  // stencil reference are constants here, while the colour mask and the stencil read mask are
  // looked up by name.
  const RenderState& state = tint->renderState();
  EXPECT_TRUE(state.blend);
  EXPECT_EQ(state.srcBlend.constant, float(BlendMode::SrcAlpha));
  EXPECT_EQ(state.dstBlend.constant, float(BlendMode::OneMinusSrcAlpha));
  EXPECT_EQ(state.zWrite.constant, 0.0f);
  EXPECT_EQ(state.cull.constant, float(CullMode::Off));
  EXPECT_EQ(state.colorMask.property, "_Mask");
  EXPECT_TRUE(state.stencil);
  EXPECT_EQ(state.stencilRef.constant, 2.0f);
  EXPECT_EQ(state.stencilComp.constant, float(CompareFunction::Equal));
  EXPECT_EQ(state.stencilReadMask.property, "_Read");
  EXPECT_EQ(state.queue, 3000);
  // A state that is not understood fails the asset with the reason.
  EXPECT_EQ(bundle->LoadAsset<Shader>("badstate"), nullptr);
  EXPECT_TRUE(log().contains("Sometimes")) << "the reason names the value";

  // A type that no asset of the name has.
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("frame"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("nothing"), nullptr);
}

TEST_F(Bundles, AnAssetIsMadeOnceAndUnloadingWithObjectsDestroysIt) {
  AssetBundle* bundle = loadCommon();
  Ref<Texture2D> texture = bundle->LoadAsset<Texture2D>("frame");
  Ref<Sprite> sprite = bundle->LoadAsset<Sprite>("frame");
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("frame"), texture.get());
  // Raw pointers would dangle after Unload(true). Handles can still be asked whether their object
  // is alive, so take them before unloading.
  Ref<AssetBundle> handle = bundle;

  bundle->Unload(true);
  EXPECT_FALSE(handle.alive());
  EXPECT_FALSE(texture.alive());
  EXPECT_FALSE(sprite.alive());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // It can be loaded again afterwards.
  EXPECT_NE(loadCommon(), nullptr);
}

TEST_F(Bundles, UnloadingWithoutObjectsLeavesThemUntilNothingRefersToThem) {
  AssetBundle* bundle = loadCommon();
  Ref<Sprite> sprite = bundle->LoadAsset<Sprite>("frame");
  Ref<Texture2D> texture = sprite->textureRef();
  bundle->Unload(false);
  ASSERT_TRUE(sprite.alive());
  // A surviving asset must let go of its bundle, since the bundle object is gone and a kept
  // pointer would dangle.
  EXPECT_EQ(sprite->ownerBundle(), nullptr);

  // The sprite's handle keeps it; the sprite keeps its texture.
  texture.reset();
  // The texture has no handle of its own in the test any more, yet nothing is freed: it is reached
  // through the sprite, which is held by a handle.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
  EXPECT_TRUE(sprite->textureRef().alive());
  sprite.reset();
  // One call frees both the sprite and the texture that only the sprite still referred to, so the
  // count is 2 and the store ends up empty.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
  EXPECT_EQ(AssetStore::current().count(), 0u);
}

TEST_F(Bundles, LoadingALoadedBundleAgainAnswersTheLoadedOne) {
  AssetBundle* first = loadCommon();
  EXPECT_EQ(loadCommon(), first);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(Bundles, AssetsLoadAsynchronouslyOneFrameLater) {
  AssetBundle* bundle = loadCommon();
  // Three requests wait in the same frame and one step completes them all. Asking for a type the
  // name does not have is no error: that request is done as well, with a null asset.
  auto one = bundle->LoadAssetAsync("icons", AssetType::of<SpriteAtlas>());
  auto none = bundle->LoadAssetAsync("icons", AssetType::of<AudioClip>());
  auto all = bundle->LoadAllAssetsAsync(AssetType::of<Texture2D>());
  EXPECT_FALSE(one->isDone());
  step();
  ASSERT_TRUE(one->isDone() && none->isDone() && all->isDone());
  EXPECT_NE(dynamic_cast<SpriteAtlas*>(one->asset()), nullptr);
  EXPECT_EQ(none->asset(), nullptr);
  EXPECT_EQ(all->allAssets().size(), 2u);  // frame and photo; sub-textures are not entries
}

TEST_F(Bundles, AnAsyncAssetLoadFromAnUnloadedBundleGivesNone) {
  AssetBundle* bundle = loadCommon();
  // The request outlives its bundle. Unloading comes before the step that would have made the
  // asset, and the request must still complete, or whoever waits on it would wait forever.
  auto request = bundle->LoadAssetAsync("frame");
  bundle->Unload(true);
  step();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->asset(), nullptr);
}

// Returns void because the ASSERT macros need it; a fatal failure leaves only this function, not
// the calling test. zip_source_buffer does not copy the bodies, so `entries` must live until
// zip_close, which does the writing.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (auto& [name, body] : entries) {
    zip_source_t* s = zip_source_buffer(z, body.data(), body.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_RAW), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

TEST_F(Bundles, DamagedOrUnsafeArchivesAreRefusedWithTheirReason) {
  const auto dir = std::filesystem::temp_directory_path() / ("bundles-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string index =
      R"({"format": 1, "name": "x.ab", "assets": [{"name": "t", "type": "text", "file": "t.txt"}]})";
  // The index is valid and its file is present in both archives, so the extra entry alone must
  // cause the refusal, even though no asset names it.
  writeZip((dir / "escape.ab").string(), {{"bundle.json", index}, {"t.txt", "a"}, {"../outside.txt", "b"}});
  writeZip((dir / "absolute.ab").string(), {{"bundle.json", index}, {"t.txt", "a"}, {"/etc/passwd", "b"}});
  writeZip((dir / "noindex.ab").string(), {{"t.txt", "a"}});
  // Here the archive's entry names are ordinary and the path that climbs out stands in the index,
  // which a different check has to catch.
  writeZip((dir / "badfile.ab").string(),
           {{"bundle.json",
             R"({"format": 1, "name": "y.ab", "assets": [{"name": "t", "type": "text", "file": "../t.txt"}]})"}});
  writeZip((dir / "badtype.ab").string(),
           {{"bundle.json", R"({"format": 1, "name": "z.ab", "assets": [{"name": "t", "type": "movie"}]})"}});

  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {fixture("broken.ab"), "not a bundle archive"},
      {fixture("missing.ab"), "file not found"},
      {(dir / "escape.ab").string(), "unsafe entry name"},
      {(dir / "absolute.ab").string(), "unsafe entry name"},
      {(dir / "noindex.ab").string(), "bundle.json"},
      {(dir / "badfile.ab").string(), "names a file that is not in the bundle"},
      {(dir / "badtype.ab").string(), "unknown asset type"},
  };
  // Failures arrive through the request like successes do: it becomes done with a null bundle and
  // an error text. Only a fragment of the reason is compared, so the wording around it may change.
  for (auto& c : cases) {
    auto request = AssetBundle::LoadFromFileAsync(c.path);
    stepUntil(*request);
    EXPECT_EQ(request->assetBundle(), nullptr) << c.path;
    EXPECT_NE(request->error().find(c.reason), std::string::npos) << c.path << ": " << request->error();
  }
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  std::filesystem::remove_all(dir);
}

// The check works on whole path segments. A dot within a name, as in "a.b/c", is fine, but a
// segment that is empty, "." or ".." is refused, so "a//b" and "a/" fail. Backslashes and drive
// prefixes fail on every platform.
TEST(SafeRelativePaths, RefuseEverythingThatLeavesTheRoot) {
  for (const char* good : {"a", "ui/icons.ab", "scene/game.ab", "a.b/c"}) EXPECT_TRUE(IsSafeRelativePath(good)) << good;
  for (const char* bad : {"", "/abs", "../x", "a/../b", "a/./b", "a//b", "a/", "C:x", "a\\b", ".."})
    EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
}

}  // namespace
