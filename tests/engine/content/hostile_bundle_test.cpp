// Bundles made to hurt: object trees nested far deeper than any real template, inline in
// the index or in their own file. They are refused with the bundle named; the native stack
// never meets them.
#include <gtest/gtest.h>

#include <zip.h>

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/content/game_object_template.h"
#include "tests/engine/content/content_fixtures.h"

namespace {

using engine::AssetBundle;
using engine::Bytes;

// A zip archive of the given files, in memory.
std::shared_ptr<const Bytes> archive(const std::map<std::string, std::string>& files) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (const auto& [name, text] : files)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), ZIP_FL_OVERWRITE);
  zip_close(zip);
  auto bytes = std::make_shared<Bytes>();
  zip_source_open(buffer);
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
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name":"n","children":[)";
  text += R"({"name":"leaf"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

std::string index(const std::string& asset) { return R"({"format":1,"name":"deep.ab","assets":[)" + asset + "]}"; }

class HostileBundles : public content_testing::ContentTest {};

TEST_F(HostileBundles, ATemplateNestedPastTheLimitInTheIndexRefusesTheBundle) {
  std::string error;
  AssetBundle* bundle = AssetBundle::LoadFromMemory(
      archive({{"bundle.json", index(R"({"name":"deep","type":"template","data":)" + tree(100000) + "}")}}), &error);
  EXPECT_EQ(bundle, nullptr);
  EXPECT_NE(error.find("bundle.json: nested deeper than 512 levels"), std::string::npos) << error;
}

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

}  // namespace
