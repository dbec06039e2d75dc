// Util_File and Util_Directory on a temporary tree that plays the game's data and content
// roots: the platform's operations and failures inside, nothing written or deleted outside.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/platform/device_info.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/framework/io_exceptions.h"
#include "module/framework/util_file.h"

namespace {

namespace fs = std::filesystem;
using kyFramework::DirectoryNotFoundException;
using kyFramework::FileNotFoundException;
using kyFramework::IOException;
using kyFramework::UnauthorizedAccessException;

class FileHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("util_file_test_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    for (const char* dir : {"data", "content", "bundles", "outside"}) fs::create_directories(base_ / dir);
    engine::DeviceInfo info = engine::Device::info();
    info.persistentDataPath = path("data");
    info.streamingAssetsPath = path("content");
    engine::Device::setInfo(info);
    AssetBundleDownloadInfo::AB_PATH = "file://" + path("bundles") + "/";
  }
  void TearDown() override {
    engine::Device::resetInfo();
    AssetBundleDownloadInfo::AB_PATH.clear();
    fs::remove_all(base_);
  }
  std::string path(const std::string& relative) const { return (base_ / relative).string(); }
  std::string content(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void put(const std::string& relative, const std::string& bytes) {
    std::ofstream(path(relative), std::ios::binary) << bytes;
  }
  fs::path base_;
};

TEST_F(FileHelpers, FilesAreWrittenReadCopiedMovedAndDeleted) {
  const std::string a = path("data/a.txt");
  Util_File::WriteAllText(a, "h\xC3\xA9");
  EXPECT_EQ(content("data/a.txt"), "h\xC3\xA9");  // UTF-8, no byte-order mark
  EXPECT_TRUE(Util_File::Exists(a));
  EXPECT_FALSE(Util_File::Exists(path("data")));
  EXPECT_FALSE(Util_File::Exists(std::nullopt));
  EXPECT_EQ(Util_File::ReadAllText(a), "h\xC3\xA9");

  Util_File::WriteAllBytes(path("content/b.bin"), std::vector<std::uint8_t>{0, 1, 255});
  EXPECT_EQ(Util_File::ReadAllBytes(path("content/b.bin")), (std::vector<std::uint8_t>{0, 1, 255}));
  Util_File::WriteAllText(a, "over");
  EXPECT_EQ(content("data/a.txt"), "over");

  Util_File::Copy(a, path("bundles/c.txt"));
  EXPECT_EQ(content("bundles/c.txt"), "over");
  EXPECT_THROW(Util_File::Copy(a, path("bundles/c.txt")), IOException);
  EXPECT_THROW(Util_File::Move(a, path("bundles/c.txt")), IOException);
  Util_File::Move(a, path("data/d.txt"));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(content("data/d.txt"), "over");

  Util_File::Delete(path("data/d.txt"));
  EXPECT_FALSE(fs::exists(path("data/d.txt")));
  Util_File::Delete(path("data/d.txt"));  // a missing file is no error
  EXPECT_THROW(Util_File::Delete(path("data/no_dir/x")), DirectoryNotFoundException);
  EXPECT_THROW(Util_File::ReadAllText(path("data/missing")), FileNotFoundException);
  EXPECT_THROW(Util_File::WriteAllText(path("data/no_dir/x"), "x"), DirectoryNotFoundException);
  EXPECT_THROW(Util_File::ReadAllBytes(std::nullopt), engine::ArgumentNullException);
}

TEST_F(FileHelpers, ReadAllTextFollowsAByteOrderMark) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFok", "ok"},
      {std::string("\xFF\xFEo\0k\0", 6), "ok"},
      {std::string("\xFE\xFF\0o\0k", 6), "ok"},
      {std::string("\xFF\xFE\0\0\xE9\0\0\0", 8), "\xC3\xA9"},
      {std::string("\0\0\xFE\xFF\0\0\0o", 8), "o"},
      {"a\xFF", "a\xEF\xBF\xBD"},  // ill-formed UTF-8 reads as U+FFFD
  };
  for (const auto& c : cases) {
    put("data/t", c.bytes);
    EXPECT_EQ(Util_File::ReadAllText(path("data/t")), c.text);
  }
}

TEST_F(FileHelpers, DirectoriesAreMadeListedMovedAndDeleted) {
  Util_Directory::CreateDirectory(path("data/x/y/z"));
  Util_Directory::CreateDirectory(path("data/x/y/z"));  // existing: no error
  EXPECT_TRUE(Util_Directory::Exists(path("data/x/y/z")));
  put("data/x/b.txt", "b");
  put("data/x/a.txt", "a");
  EXPECT_EQ(Util_Directory::GetFiles(path("data/x")),
            (std::vector<std::string>{path("data/x/a.txt"), path("data/x/b.txt")}));
  EXPECT_EQ(Util_Directory::GetFiles(path("data/x") + "/"),
            (std::vector<std::string>{path("data/x/a.txt"), path("data/x/b.txt")}));
  EXPECT_EQ(Util_Directory::GetDirectories(path("data/x")), (std::vector<std::string>{path("data/x/y")}));
  EXPECT_THROW(Util_Directory::GetFiles(path("data/none")), DirectoryNotFoundException);

  EXPECT_THROW(Util_Directory::Delete(path("data/x/y")), IOException);  // not empty
  Util_Directory::Delete(path("data/x/y/z"));
  EXPECT_FALSE(fs::exists(path("data/x/y/z")));
  Util_Directory::Move(path("data/x"), path("content/moved"));
  EXPECT_TRUE(fs::exists(path("content/moved/a.txt")));
  Util_Directory::Delete(path("content/moved"), true);
  EXPECT_FALSE(fs::exists(path("content/moved")));
  EXPECT_THROW(Util_Directory::Delete(path("content/moved"), true), DirectoryNotFoundException);
}

// Scripts come from downloadable content: they change nothing outside the game's roots,
// however the path is written.
TEST_F(FileHelpers, NothingOutsideTheGameRootsIsWrittenMovedOrDeleted) {
  put("outside/keep.txt", "keep");
  fs::create_directories(path("outside/dir/sub"));
  fs::create_symlink(path("outside"), path("data/link"));
  const std::string escapes[] = {
      path("outside/keep.txt"),
      path("data/../outside/keep.txt"),
      path("data/link/keep.txt"),
      "relative.txt",
      path("data"),  // a root itself
  };
  const std::function<void(const std::string&)> changes[] = {
      [](const std::string& p) { Util_File::WriteAllText(p, "x"); },
      [](const std::string& p) { Util_File::WriteAllBytes(p, std::vector<std::uint8_t>{1}); },
      [](const std::string& p) { Util_File::Delete(p); },
      [this](const std::string& p) { Util_File::Copy(path("content/src"), p); },
      [this](const std::string& p) { Util_File::Move(p, path("data/taken")); },
      [](const std::string& p) { Util_Directory::Delete(p + "/../dir", true); },
      [](const std::string& p) { Util_Directory::CreateDirectory(p + ".d"); },
      [this](const std::string& p) { Util_Directory::Move(path("content/dir"), p + ".d"); },
  };
  put("content/src", "src");
  fs::create_directories(path("content/dir"));
  for (const auto& escape : escapes)
    for (const auto& change : changes) EXPECT_THROW(change(escape), UnauthorizedAccessException) << escape;
  EXPECT_THROW(Util_Directory::Delete(path("data/link"), true), UnauthorizedAccessException);
  EXPECT_THROW(Util_Directory::Delete(path("data"), true), UnauthorizedAccessException);

  EXPECT_EQ(content("outside/keep.txt"), "keep");
  EXPECT_TRUE(fs::exists(path("outside/dir/sub")));
  EXPECT_TRUE(fs::exists(path("content/src")));
  EXPECT_TRUE(fs::exists(path("content/dir")));
  EXPECT_FALSE(fs::exists("relative.txt"));
  // Reading is not limited.
  EXPECT_EQ(Util_File::ReadAllText(path("outside/keep.txt")), "keep");
  EXPECT_TRUE(Util_Directory::Exists(path("outside/dir")));
}

}  // namespace
