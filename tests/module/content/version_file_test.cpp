// The content version file: reading, writing and the content-path rule.

#include "module/content/version_file.h"

#include <gtest/gtest.h>

#include "module/framework/loger.h"
#include "tests/support/log_capture.h"

namespace {

// Passes literal text to VersionFile and AbConf and compares what they parse, refuse and write
// back with exact values. The fixture captures the log because a blank file and a refused path are
// also reported there, not just in the parsed result.
class VersionFiles : public ::testing::Test {
 protected:
  void SetUp() override { Loger::isDebug = true; }
  testing_support::LogCapture log;
};

TEST_F(VersionFiles, ReadsLinesByTheirPartsAndWritesThemBackInFirstAddedOrder) {
  // Each odd line has its own outcome. The second a.ab is dropped, so 12.5 stays and not 99; c.ab
  // keeps its place with size 0, since x is no number; d.ab has two parts, e.ab four and the next
  // line a blank path, so all three vanish. The comma in 1,024.5 is read as a thousands mark.
  VersionFile file(
      "7\r\na.ab|12.5|0123abcd\r\n\r\nb.ab|3|ff\r\na.ab|99|00\r\nc.ab|x|00\r\nd.ab|1\r\ne.ab|1|2|3\r\n"
      " |1|2\r\nbig/f.ab|1,024.5|aa");
  EXPECT_EQ(file.fVersion, "7");
  ASSERT_TRUE(file.dicAB);
  ASSERT_EQ(file.dicAB->size(), 4u);
  struct Expected {
    const char* path;
    float size;
    const char* md5;
  } expected[] = {{"a.ab", 12.5f, "0123abcd"}, {"b.ab", 3.0f, "ff"}, {"c.ab", 0.0f, "00"}, {"big/f.ab", 1024.5f, "aa"}};
  for (auto& e : expected) {
    const AbConf* entry = file.dicAB->find(e.path);
    ASSERT_NE(entry, nullptr) << e.path;
    EXPECT_EQ(entry->fileSize, e.size) << e.path;
    EXPECT_EQ(entry->md5, e.md5) << e.path;
  }
  EXPECT_EQ(file.ToString(), "7\na.ab|12.5|0123abcd\nb.ab|3|ff\nc.ab|0|00\nbig/f.ab|1024.5|aa\n");

  // A replaced entry keeps its place; a new one goes last; sizes as a float is written.
  file.UpdateAbConf(AbConf("b.ab", 2048.0f, "ee"));
  file.UpdateAbConf(AbConf("z.ab", 0.1f, "01"));
  EXPECT_EQ(file.ToString(), "7\na.ab|12.5|0123abcd\nb.ab|2048|ee\nc.ab|0|00\nbig/f.ab|1024.5|aa\nz.ab|0.1|01\n");
  // The version line is kept as it stands, and the raw text with it.
  VersionFile spaced(" 8 \nq|1|2");
  EXPECT_EQ(spaced.fVersion, " 8 ");
  EXPECT_EQ(spaced.vDate, " 8 \nq|1|2");
  EXPECT_EQ(VersionFile(spaced.vDate).ToString(), " 8 \nq|1|2\n");
}

TEST_F(VersionFiles, BlankTextHasNoVersionAndNoEntries) {
  for (const char* blank : {"", "  \r\n\t"}) {
    log.clear();
    VersionFile file(blank);
    EXPECT_EQ(file.fVersion, "");
    EXPECT_FALSE(file.dicAB);
    EXPECT_TRUE(log.contains("------------------ Version File error !!! --------------------"));
  }
  // An entry needs exactly three parts: a|b has two and a|b|c|d four, so path and md5 stay unset,
  // which differs from being empty.
  for (const char* line : {"", "   ", "a|b", "a|b|c|d"}) {
    AbConf entry(line);
    EXPECT_FALSE(entry.path) << line;
    EXPECT_FALSE(entry.md5) << line;
    EXPECT_EQ(entry.fileSize, 0.0f) << line;
  }
}

TEST_F(VersionFiles, PathsThatLeaveTheContentRootAreRefusedByName) {
  // A .. counts when it is a whole path segment, so ok/..name.ab is kept while sub/../../x is
  // refused.
  VersionFile file(
      "3\nok/a.ab|1|aa\n../up.ab|1|bb\n/etc/passwd|1|cc\nsub/../../x|1|dd\nC:/win.ab|1|ee\n"
      "back\\slash|1|ff\n..|1|00\nok/..name.ab|1|11\n");
  ASSERT_TRUE(file.dicAB);
  EXPECT_EQ(file.dicAB->Keys(), (std::vector<std::string>{"ok/a.ab", "ok/..name.ab"}));
  EXPECT_EQ(file.refusedPaths,
            (std::vector<std::string>{"../up.ab", "/etc/passwd", "sub/../../x", "C:/win.ab", "back\\slash", ".."}));
  EXPECT_TRUE(log.contains("Content path outside the content root refused: ../up.ab"));
}

TEST_F(VersionFiles, CompareVersionIsOneOnlyForAnotherDottedVersion) {
  // The result is no ordering: 1.2 against 3 gives 0 although they differ, because 3 has no dot.
  EXPECT_EQ(VersionFile("1\n").CompareVersion(VersionFile("1.2\n")), 1);
  EXPECT_EQ(VersionFile("1.2\n").CompareVersion(VersionFile("1.2\n")), 0);
  EXPECT_EQ(VersionFile("1.2\n").CompareVersion(VersionFile("3\n")), 0);
}

}  // namespace
