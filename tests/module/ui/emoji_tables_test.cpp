// The emoji tables tool: an emoji description file to the table EmojiText reads and the
// records as JSON, written under the data folder's Resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/builtin_text.h"
#include "module/ui/emoji_text.h"
#include "tools/downlowdimg/emoji_tables.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a data folder of its own, named after the process id so that test processes
// running side by side do not share files.
class EmojiTables : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("emoji_tables_" + std::to_string(::getpid()));
    // The folder must exist before a description is written, because an ofstream creates a file
    // but no directories.
    fs::create_directories(folder / "Resources");
  }
  // The dictionary and the built-in text are static and outlive the test object, so both are
  // dropped here; otherwise a later test could read this one's emojis.
  void TearDown() override {
    fs::remove_all(folder);
    EmojiText::m_EmojiIndexDict.reset();
    engine::BuiltinText::Remove("emoji");
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // tool runs. Opening truncates, so a second call replaces the earlier description.
  void description(const std::string& xml) { std::ofstream(folder / "Resources" / "EmojiXml.xml") << xml; }
  // A file that is not there reads as an empty string, so a missing output shows up as a failed
  // comparison.
  std::string read(const char* name) {
    std::ifstream in(folder / "Resources" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder;
};

// The fractions are powers of two, exact in binary, which lets the test compare floats with plain
// equality. The digit in cat2 stays part of the key and its frame count is still 1.
const char* const kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <emoji><emojiFileNames>smile</emojiFileNames><rectX>0.25</rectX><rectY>0.5</rectY><textTag>s</textTag><rectWidth>0.25</rectWidth><rectHeight>0.25</rectHeight></emoji>
  <emoji><emojiFileNames>cat2</emojiFileNames><rectX>0</rectX><rectY>0</rectY><textTag>c</textTag><rectWidth>0.125</rectWidth><rectHeight>0.125</rectHeight></emoji>
</root>
)";

// The table is what EmojiText reads: its cells come back as written.
TEST_F(EmojiTables, WritesATableEmojiTextReadsAndTheRecordsAsJson) {
  description(kDescription);
  const downlowdimg::EmojiTables tables = downlowdimg::WriteEmojiTables(folder.string());
  ASSERT_EQ(tables.infolist.size(), 2u);
  EXPECT_EQ(tables.infolist[0].key, "[smile]");
  // The record's size is width times height, 0.25 x 0.25 = 0.0625, while the table's Size column
  // holds the side, 0.25.
  EXPECT_EQ(tables.infolist[0].size, "0.0625");
  EXPECT_EQ(read("emoji1.txt"),
            "Name\tKey\tFrames\tX\tY\tSize\ns\t[smile]\t1\t0.25\t0.5\t0.25\nc\t[cat2]\t1\t0\t0\t0.125");
  EXPECT_EQ(
      read("emoji.txt"),
      R"([{"key":"[smile]","x":"0.25","y":"0.5","size":"0.0625"},{"key":"[cat2]","x":"0","y":"0","size":"0.015625"}])");

  engine::BuiltinText::Set("emoji", read("emoji1.txt"));
  EmojiText::LoadEmojiTable();
  // Two entries for three lines: the header row is not taken for an emoji.
  ASSERT_EQ(EmojiText::m_EmojiIndexDict->Count(), 2);
  const EmojiText::EmojiInfo& smile = EmojiText::m_EmojiIndexDict->at("[smile]");
  EXPECT_EQ(smile.x, 0.25f);
  EXPECT_EQ(smile.y, 0.5f);
  EXPECT_EQ(smile.size, 0.25f);
}

// A description it cannot read is refused naming what is wrong; an entity is never expanded
// from outside the file.
TEST_F(EmojiTables, RefusesADescriptionItCannotRead) {
  struct Case {
    std::string xml;
    // A fragment the error message has to contain.
    std::string named;
  };
  const Case cases[] = {
      {"", "as XML"},
      {"<top><other/></top>", "root"},
      {"<root><emoji><emojiFileNames>a</emojiFileNames></emoji></root>", "rectX"},
      {"<root><emoji><emojiFileNames>a</emojiFileNames><rectX>0</rectX><rectY>0</rectY><textTag>t</textTag>"
       "<rectWidth>wide</rectWidth><rectHeight>1</rectHeight></emoji></root>",
       "rectWidth"},
  };
  for (const Case& c : cases) {
    description(c.xml);
    try {
      downlowdimg::WriteEmojiTables(folder.string());
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.xml;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
  // The entity's target really exists, so a parser that followed it would bring its text into the
  // key.
  std::ofstream(folder / "secret.txt") << "hidden";
  description("<!DOCTYPE root [<!ENTITY x SYSTEM \"" + (folder / "secret.txt").string() +
              "\">]><root><emoji><emojiFileNames>&x;</emojiFileNames><rectX>0</rectX><rectY>0</rectY>"
              "<textTag>t</textTag><rectWidth>1</rectWidth><rectHeight>1</rectHeight></emoji></root>");
  const downlowdimg::EmojiTables tables = downlowdimg::WriteEmojiTables(folder.string());
  // The description is accepted and yields its record; only the entity's content stays out.
  ASSERT_EQ(tables.infolist.size(), 1u);
  EXPECT_EQ(tables.infolist[0].key.find("hidden"), std::string::npos);
}

}  // namespace
