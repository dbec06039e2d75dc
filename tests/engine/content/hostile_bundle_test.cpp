// Bundles made to hurt: object trees nested far deeper than any real template, inline in
// the index or in their own file, and small files of textures that would decode to
// gigabytes. They are refused with the bundle named; the native stack never meets the trees,
// and no pixel of the textures is decoded.
#include <gtest/gtest.h>

#include <zip.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/content/asset_store.h"
#include "engine/content/content_service.h"
#include "engine/core/exception.h"
#include "engine/image/image_codec.h"
#include "engine/image/image_limits.h"
#include "engine/image/texture2d.h"
#include "engine/content/game_object_template.h"
#include "tests/engine/content/content_fixtures.h"
#include "tests/engine/media/image_fixtures.h"

namespace {

using engine::AssetBundle;
using engine::Bytes;

// A zip archive of the given files, in memory.
std::shared_ptr<const Bytes> archive(const std::map<std::string, std::string>& files) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close gives up the archive's reference to this source. The extra reference taken here
  // keeps the buffer alive so that the finished bytes can be read back; zip_source_free drops it
  // at the end.
  zip_source_keep(buffer);
  zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (const auto& [name, text] : files)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), ZIP_FL_OVERWRITE);
  // The archive is written into the buffer only now, reading the texts of `files` in place, so the
  // reading below must follow it.
  zip_close(zip);
  auto bytes = std::make_shared<Bytes>();
  zip_source_open(buffer);
  // Seeking to the end tells the size, and seeking back is needed before the read, which would
  // otherwise start at the end and give nothing.
  zip_source_seek(buffer, 0, SEEK_END);
  bytes->resize(std::size_t(zip_source_tell(buffer)));
  zip_source_seek(buffer, 0, SEEK_SET);
  zip_source_read(buffer, bytes->data(), bytes->size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

// An object tree `levels` objects deep.
std::string tree(int levels) {
  // Built with loops, so the test needs no deep recursion of its own. One level gives
  // {"name":"n","children":[{"name":"leaf"}]}: each level opens an object and an array, and the
  // second loop closes them in reverse order.
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name":"n","children":[)";
  text += R"({"name":"leaf"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

std::string index(const std::string& asset) { return R"({"format":1,"name":"deep.ab","assets":[)" + asset + "]}"; }

class HostileBundles : public content_testing::ContentTest {};

// The tree is part of the index itself, so the whole bundle is refused: without a readable index
// there is nothing to load.
TEST_F(HostileBundles, ATemplateNestedPastTheLimitInTheIndexRefusesTheBundle) {
  std::string error;
  AssetBundle* bundle = AssetBundle::LoadFromMemory(
      archive({{"bundle.json", index(R"({"name":"deep","type":"template","data":)" + tree(100000) + "}")}}), &error);
  EXPECT_EQ(bundle, nullptr);
  EXPECT_NE(error.find("bundle.json: nested deeper than 512 levels"), std::string::npos) << error;
}

// With the tree in a file of its own the index stays readable, so the bundle loads and only the
// one asset fails, with its reason in the log. The 200-level tree holds 401 nested objects and
// arrays, still under 512.
TEST_F(HostileBundles, ATemplateFileNestedPastTheLimitIsRefusedWithItsBundleNamed) {
  std::string error;
  AssetBundle* bundle = AssetBundle::LoadFromMemory(
      archive({{"bundle.json", index(R"({"name":"deep","type":"template","file":"deep.json"},)"
                                     R"({"name":"fine","type":"template","file":"fine.json"})")},
               {"deep.json", tree(100000)},
               {"fine.json", tree(200)}}),
      &error);
  ASSERT_NE(bundle, nullptr) << error;
  EXPECT_EQ(bundle->LoadAsset<engine::GameObjectTemplate>("deep"), nullptr);
  EXPECT_TRUE(log().contains("nested deeper than 512 levels"));
  EXPECT_TRUE(log().contains("deep.ab"));
  // A deep but ordinary tree still builds.
  auto* fine = bundle->LoadAsset<engine::GameObjectTemplate>("fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_NE(fine->Instantiate(nullptr), nullptr);
  bundle->Unload(true);
}

// The start of a PNG file declaring a width × height canvas: its signature and header chunk,
// and nothing after them.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  // Literals that contain zero bytes need an explicit length, or they would end at the first zero.
  // The header chunk states a length of 13: four bytes each for width and height, then the five
  // that follow. The sizes go out highest byte first, so 8192 becomes 00 00 20 00.
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char((value >> shift) & 0xFF);
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// A complete image that really decodes, unlike the bare header above. At four bytes a pixel, a
// side of 4 decodes to 64 bytes, the unit the limits below are counted in.
std::string smallPng(int side) {
  const std::vector<std::uint8_t> rgba(std::size_t(side * side * 4), 0x80);
  const std::vector<std::uint8_t> png = engine::EncodePng(side, side, rgba.data());
  return {png.begin(), png.end()};
}

std::string indexNamed(const std::string& bundle, const std::string& assets) {
  return R"({"format":1,"name":")" + bundle + R"(","assets":[)" + assets + "]}";
}

class TextureBudget : public HostileBundles {
 protected:
  // The limit is static and would carry over into later tests, so the default is put back before
  // the engine goes down.
  void TearDown() override {
    engine::ContentService::SetTextureMemoryLimit(engine::ContentService::kDefaultTextureMemoryLimit);
    HostileBundles::TearDown();
  }
};

TEST_F(TextureBudget, ASmallBundleOfHugeTexturesIsRefusedByNameBeforeAnyIsDecoded) {
  // 40 files of a few bytes each, as textures and as sprites, each declaring 8192 × 8192.
  std::map<std::string, std::string> files;
  std::string assets;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "t" + std::to_string(i);
    files[name + ".png"] = pngHeader(8192, 8192);
    // Sprites alternate with textures so that both kinds must be counted. Each file stands for
    // 8192 × 8192 × 4 = 268435456 bytes, and 40 of them make the 10737418240 in the message, ten
    // times the limit.
    assets += std::string(i ? "," : "") + R"({"name":")" + name + R"(","type":")" + (i % 2 ? "sprite" : "texture") +
              R"(","file":")" + name + R"(.png"})";
  }
  files["bundle.json"] = indexNamed("huge.ab", assets);
  std::string error;
  EXPECT_EQ(AssetBundle::LoadFromMemory(archive(files), &error), nullptr);
  EXPECT_NE(error.find("the bundle \"huge.ab\" holds textures that decode to 10737418240 bytes"), std::string::npos)
      << error;
  EXPECT_NE(error.find("limit of 1073741824"), std::string::npos) << error;
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(TextureBudget, TheLoadedBundlesShareOneLimitAndAnUnloadGivesItsShareBack) {
  const std::int64_t fourByFour = 4 * 4 * 4;
  // The limit is 192 bytes. Bundle a takes 128 and b takes 64, which leaves 0 for c.
  engine::ContentService::SetTextureMemoryLimit(3 * fourByFour);
  auto bundleOf = [](const std::string& name, int textures) {
    std::map<std::string, std::string> files;
    std::string assets;
    for (int i = 0; i < textures; ++i) {
      const std::string file = "t" + std::to_string(i) + ".png";
      files[file] = smallPng(4);
      assets += std::string(i ? "," : "") + R"({"name":"t)" + std::to_string(i) + R"(","type":"texture","file":")" +
                file + R"("})";
    }
    // A file with no size in its header counts nothing and never decodes.
    files["odd.png"] = "not an image";
    assets += R"(,{"name":"odd","type":"texture","file":"odd.png"})";
    files["bundle.json"] = indexNamed(name, assets);
    return archive(files);
  };
  std::string error;
  AssetBundle* a = AssetBundle::LoadFromMemory(bundleOf("a.ab", 2), &error);
  ASSERT_NE(a, nullptr) << error;
  AssetBundle* b = AssetBundle::LoadFromMemory(bundleOf("b.ab", 1), &error);
  ASSERT_NE(b, nullptr) << error;
  // Nothing is left of the limit at this point, yet the load succeeds, because it answers the
  // loaded bundle and does not count its textures a second time.
  EXPECT_EQ(AssetBundle::LoadFromMemory(bundleOf("b.ab", 1), &error), b);  // counted once

  EXPECT_EQ(AssetBundle::LoadFromMemory(bundleOf("c.ab", 1), &error), nullptr);
  EXPECT_NE(error.find("the bundle \"c.ab\" holds textures that decode to 64 bytes, beyond the 0 bytes"),
            std::string::npos)
      << error;

  // Unloading a returns its 128 bytes, so the same archive that was just refused now fits.
  a->Unload(true);
  error.clear();
  AssetBundle* c = AssetBundle::LoadFromMemory(bundleOf("c.ab", 1), &error);
  ASSERT_NE(c, nullptr) << error;
  auto* texture = c->LoadAsset<engine::Texture2D>("t0");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  // The odd file did not stop its bundle from loading; it fails only when asked for, with the
  // reason in the log.
  EXPECT_EQ(c->LoadAsset<engine::Texture2D>("odd"), nullptr);
  EXPECT_TRUE(log().contains("not a PNG or JPEG file with its size in its header"));

  // A refused limit must leave the earlier one in force, which the next line reads back.
  EXPECT_THROW(engine::ContentService::SetTextureMemoryLimit(0), engine::ArgumentOutOfRangeException);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), 3 * fourByFour);
}

TEST_F(TextureBudget, AJpegWhoseFrameHeaderSitsFarIntoItsFileIsStillCounted) {
  // Two application segments of 64 KiB each push the frame header past where headers are
  // usually read.
  const std::vector<std::uint8_t> rgba(4 * 4 * 4, 0x80);
  const std::vector<std::uint8_t> plain = engine::EncodeJpeg(4, 4, rgba.data());
  // The new segments go straight after the two bytes that start a JPEG, and the rest of the image
  // follows them unchanged. A segment's length field counts its own two bytes, so 0xFFFF leaves
  // 0xFFFF - 2 for the filling. The frame header thus moves back by 2 × 65537 = 131074 bytes.
  std::string jpeg(plain.begin(), plain.begin() + 2);
  for (int i = 0; i < 2; ++i) jpeg += std::string("\xFF\xE1\xFF\xFF", 4) + std::string(0xFFFF - 2, 'x');
  jpeg.append(plain.begin() + 2, plain.end());
  auto bundle = archive({{"bundle.json", indexNamed("far.ab", R"({"name":"t","type":"texture","file":"t.jpg"})")},
                         {"t.jpg", jpeg}});
  // One byte less than the 64 needed refuses the bundle and exactly 64 admits it, so the limit
  // itself is still allowed.
  engine::ContentService::SetTextureMemoryLimit(4 * 4 * 4 - 1);
  std::string error;
  EXPECT_EQ(AssetBundle::LoadFromMemory(bundle, &error), nullptr);
  EXPECT_NE(error.find("decode to 64 bytes"), std::string::npos) << error;
  engine::ContentService::SetTextureMemoryLimit(4 * 4 * 4);
  AssetBundle* loaded = AssetBundle::LoadFromMemory(bundle, &error);
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_NE(loaded->LoadAsset<engine::Texture2D>("t"), nullptr);
}

TEST_F(TextureBudget, ATextureFileWhoseHeaderDecodesPastTheImageLimitIsRefusedWithItsBundleNamed) {
  const auto huge = media_fixtures::ClaimingSize(engine::ImageFormat::Png, 1024, 1024);
  AssetBundle* bundle = AssetBundle::LoadFromMemory(
      archive({{"bundle.json", indexNamed("claims.ab", R"({"name":"huge","type":"texture","file":"huge.png"},)"
                                                       R"({"name":"fine","type":"texture","file":"fine.png"})")},
               {"huge.png", std::string(huge.begin(), huge.end())},
               {"fine.png", smallPng(4)}}));
  ASSERT_NE(bundle, nullptr);
  // This limit applies to a single image when it is decoded, separately from the budget shared by
  // bundles. It is set after the bundle was loaded and ends with the scope. The huge image needs
  // 1024 × 1024 × 4 = 4194304 bytes against 1048576, while the 64 bytes of the other fit.
  media_fixtures::ScopedDecodedImageLimit limit(1 << 20);
  EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("huge"), nullptr);
  EXPECT_TRUE(
      log().contains("The asset \"huge\" of the bundle \"claims.ab\" could not be loaded: PNG: image would "
                     "decode to 4194304 bytes (1024x1024), beyond the limit of 1048576 bytes"));
  EXPECT_NE(bundle->LoadAsset<engine::Texture2D>("fine"), nullptr);
  bundle->Unload(true);
}

TEST_F(TextureBudget, TexturesLeftAliveByAnUnloadWithoutObjectsCountUntilTheyAreGone) {
  // Room for three 4 × 4 textures; each load of the bundle makes two.
  engine::ContentService::SetTextureMemoryLimit(3 * 4 * 4 * 4);
  auto bundle = archive({{"bundle.json", indexNamed("two.ab", R"({"name":"a","type":"texture","file":"a.png"},)"
                                                              R"({"name":"b","type":"texture","file":"b.png"})")},
                         {"a.png", smallPng(4)},
                         {"b.png", smallPng(4)}});
  // Makes both textures and unloads the bundle without them, so they live on with no bundle and no
  // handle. An empty result means the load was refused. The raw pointers returned do not keep the
  // textures from being collected.
  auto loadBoth = [&](std::string& error) -> std::vector<engine::Texture2D*> {
    AssetBundle* loaded = AssetBundle::LoadFromMemory(bundle, &error);
    if (!loaded) return {};
    auto textures = loaded->LoadAllAssets<engine::Texture2D>();
    loaded->Unload(false);
    return textures;
  };
  std::string error;
  std::vector<engine::Texture2D*> first = loadBoth(error);
  ASSERT_EQ(first.size(), 2u) << error;
  // The two living textures leave room for one: the bundle's two no longer fit, however
  // often it is tried.
  for (int i = 0; i < 3; ++i) {
    // Each refused try must leave the count as it was. If one held on to its 128 bytes, the next
    // message would name less than 64 bytes of room.
    EXPECT_TRUE(loadBoth(error).empty());
    EXPECT_NE(error.find("decode to 128 bytes, beyond the 64 bytes"), std::string::npos) << error;
  }
  // A texture destroyed gives its room back; so do those UnloadUnusedAssets frees.
  engine::Object::DestroyImmediate(first[0]);
  // With one texture destroyed, 64 bytes are in use and 128 are free, just enough for two more.
  // That fills the limit, so the following try finds 0 bytes.
  std::vector<engine::Texture2D*> second = loadBoth(error);
  ASSERT_EQ(second.size(), 2u) << error;
  EXPECT_TRUE(loadBoth(error).empty());
  EXPECT_NE(error.find("beyond the 0 bytes"), std::string::npos) << error;
  // Three textures are alive here, one from the first load and two from the second, and nothing
  // refers to them.
  EXPECT_GE(engine::Resources::UnloadUnusedAssets(), 3);
  ASSERT_EQ(loadBoth(error).size(), 2u) << error;
  // A bundle unloaded with its objects, or before it made any, gives its whole share back.
  engine::Resources::UnloadUnusedAssets();
  // The first round makes the textures and destroys them with the bundle; the second unloads
  // before any was made. A round that kept its 128 bytes would leave 64, too little for the next
  // load, and the load after the loop checks the second round in the same way.
  for (bool withObjects : {true, false}) {
    AssetBundle* loaded = AssetBundle::LoadFromMemory(bundle, &error);
    ASSERT_NE(loaded, nullptr) << error;  // nothing of the round before holds room
    if (withObjects) loaded->LoadAllAssets<engine::Texture2D>();
    loaded->Unload(withObjects);
  }
  EXPECT_EQ(loadBoth(error).size(), 2u) << error;
}

}  // namespace
