// Built-in text resources: one put in place by code wins over the folder's file of that name;
// only plain names are looked up in the folder; a file past the size bound is refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/builtin_text.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

class BuiltinTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("builtin_text_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "inner");
    std::ofstream(root_ / "inner" / "table.txt") << "from the folder";
    // A real file sits where "../outside" would lead, so a refusal of that name cannot be put down
    // to a missing file.
    std::ofstream(root_ / "outside.txt") << "outside the folder";
    engine::BuiltinText::SetFolder(root_ / "inner");
  }
  // The folder and the entries set by code are static state that outlives a test, so both are
  // cleared here, even when a test stopped halfway.
  void TearDown() override {
    engine::BuiltinText::SetFolder({});
    engine::BuiltinText::Remove("table");
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(BuiltinTextTest, ResourcesComeFromCodeFirstThenFromTheFolderByPlainName) {
  EXPECT_EQ(engine::BuiltinText::Load("table"), "from the folder");
  engine::BuiltinText::Set("table", "from code");
  EXPECT_EQ(engine::BuiltinText::Load("table"), "from code");
  engine::BuiltinText::Remove("table");
  EXPECT_EQ(engine::BuiltinText::Load("table"), "from the folder");
  // The explicit length of 7 keeps the zero byte and the x after it. Without it the string would
  // end at "table", which does load. "none" is a plain name that simply has no file.
  const std::string refused[] = {"", ".", "..", "../outside", "inner/table", std::string("table\0x", 7), "none"};
  for (const auto& name : refused)
    EXPECT_EQ(engine::BuiltinText::Load(name), std::nullopt) << name;
  engine::BuiltinText::SetFolder({});
  EXPECT_EQ(engine::BuiltinText::Load("table"), std::nullopt);
}

TEST_F(BuiltinTextTest, AFilePastTheSizeBoundIsRefusedWithALine) {
  // Growing the file to one byte past the bound tests the limit at its edge without writing the
  // content out.
  fs::resize_file(root_ / "inner" / "table.txt", engine::BuiltinText::kMaxFileBytes + 1);
  testing_support::LogCapture log;
  EXPECT_EQ(engine::BuiltinText::Load("table"), std::nullopt);
  EXPECT_TRUE(log.contains("larger than"));
}

}  // namespace
