// ky_Parser (en-US first, then the current culture with its groups, else 0 and a gated
// error line) and Util_timer's marks and report.
#include <gtest/gtest.h>

#include <unicode/uloc.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "module/framework/ky_parser.h"
#include "module/framework/loger.h"
#include "module/framework/util_timer.h"
#include "module/shell/game_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using kyFramework::ky_Parser;

class ParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string before setCulture changes ICU's process-wide default, so that TearDown
    // can put the former name back.
    saved_ = uloc_getDefault();
    setCulture("en_US");
    Loger::isDebug = true;
  }
  void TearDown() override {
    setCulture(saved_);
    Loger::isDebug = false;
  }
  static void setCulture(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(name.c_str(), &status);
  }
  std::string saved_;
  testing_support::LogCapture log_;
};

TEST_F(ParserTest, ReadsEnUsThenTheCurrentCultureWithItsGroupSeparators) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks around the number, a sign, an exponent and a missing leading zero are all accepted.
  // Group widths are not checked: "1,2,3" loses its commas and gives 123.
  const Case cases[] = {
      {"3.5", 3.5}, {" 3.5 ", 3.5}, {"-2e3", -2000}, {"+7", 7}, {"1,234.5", 1234.5}, {"1,2,3", 123}, {".5", 0.5},
  };
  for (const auto& c : cases) EXPECT_EQ(ky_Parser::toDouble(c.text), c.value) << c.text;
  // Falling through to the second step is not a failure, so texts with groups leave no error line.
  EXPECT_TRUE(log_.messages(engine::LogType::Error).empty());

  // Another culture's separators are read in the second step only.
  setCulture("de_DE");
  EXPECT_EQ(ky_Parser::toDouble("1.234,5"), 1234.5);
  // The order of the steps decides this value: in German the point separates groups, so a German
  // reading first would not give 2.5.
  EXPECT_EQ(ky_Parser::toDouble("2.5"), 2.5);  // the first step reads it the en-US way
  EXPECT_EQ(ky_Parser::toDouble("-3,25"), -3.25);
  setCulture("fr_FR");
  // The three bytes are U+202F, the narrow space French uses between groups. The literal is split
  // after them because a hex escape takes in every hex digit that follows, and would swallow 234.
  EXPECT_EQ(ky_Parser::toDouble("1\xE2\x80\xAF"
                                "234,5"),
            1234.5);
  EXPECT_EQ(ky_Parser::currentCulture(), "fr_FR");
}

TEST_F(ParserTest, UnreadableTextsGiveZeroAndAnErrorLineWhileDebugIsOn) {
  for (const char* text : {"abc", "", "1.2.3", "1e", "(1)"}) {
    log_.clear();
    EXPECT_EQ(ky_Parser::toDouble(text), 0) << text;
    // One failed text gives one line, with the text appended as it came; the empty text leaves
    // nothing after the colon.
    EXPECT_EQ(log_.messages(engine::LogType::Error),
              std::vector<std::string>{std::string("Double格式转换失败:") + text});
  }
  Loger::isDebug = false;
  log_.clear();
  EXPECT_EQ(ky_Parser::toInt("abc"), 0);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(ParserTest, IntegerFormsTruncateAndSaturate) {
  // The fraction is dropped towards zero, so -2.9 below gives -2 and not -3.
  EXPECT_EQ(ky_Parser::toInt("2.9"), 2);
  EXPECT_EQ(ky_Parser::toInt("-2.9"), -2);
  EXPECT_EQ(ky_Parser::toInt("1e10"), 2147483647);
  // The smallest int is built by subtraction because 2147483648 alone does not fit an int.
  EXPECT_EQ(ky_Parser::toInt("-1e10"), -2147483647 - 1);
  EXPECT_EQ(ky_Parser::toLong("1e10"), 10000000000LL);
  EXPECT_EQ(ky_Parser::toLong("1e30"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ky_Parser::toInt("NaN"), 0);
  EXPECT_EQ(ky_Parser::toFloat("0.1"), 0.1f);
  // Unlike the integer forms, a value beyond float's range becomes infinity instead of stopping at
  // the largest number.
  EXPECT_TRUE(std::isinf(ky_Parser::toFloat("1e300")));
}

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The marks are static, so those left by another test would otherwise show up in this report.
    Util_timer::Reset();
    Loger::isDebug = true;
  }
  void TearDown() override {
    Util_timer::Reset();
    Loger::isDebug = false;
  }
  std::vector<std::string> report() {
    log_.clear();
    Util_timer::Print();
    return log_.messages(engine::LogType::Info);
  }
  testing_support::LogCapture log_;
};

const std::string kGroup(31, '=');
const std::string kRuler(36, '=');

TEST_F(TimerTest, GroupsKeysByStartTimeAndReportsTheLongestOfEach) {
  EXPECT_EQ(report(), (std::vector<std::string>{kRuler, "total_time:0", kRuler}));

  Util_timer::mark_start("load", 1);
  Util_timer::mark_start("parse", 1);
  Util_timer::mark_start("load", 9);  // the first start stays
  Util_timer::mark_start("draw", 5);
  Util_timer::mark_end("parse", 2);
  Util_timer::mark_end("load", 2.5);
  Util_timer::mark_end("load", 3);  // the latest end wins
  Util_timer::mark_end("never started", 4);
  Util_timer::mark_start("back", 7);
  Util_timer::mark_end("back", 6.5);  // a negative duration counts as 0
  // Groups are ordered by start time, and ends are listed in the order their keys were started, so
  // load precedes parse although parse ended first. The first group lasts max(3 - 1, 2 - 1) = 2.
  // draw has no end and counts 0, back gives 6.5 - 7 = -0.5 and counts 0, so the total is 2 + 0 +
  // 0 = 2. The end without a start leaves no trace.
  const std::vector<std::string> expected = {kGroup,
                                             "== start:1",
                                             "== end load:3",
                                             "== end parse:2",
                                             kGroup,
                                             "== start:5",
                                             kGroup,
                                             "== start:7",
                                             "== end back:6.5",
                                             kRuler,
                                             "load,parse,:2\ndraw,:0\nback,:0\ntotal_time:2",
                                             kRuler};
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(report(), expected);  // printing changes nothing

  Loger::isDebug = false;
  EXPECT_TRUE(report().empty());
  Loger::isDebug = true;
  Util_timer::Reset();
  EXPECT_EQ(report(), (std::vector<std::string>{kRuler, "total_time:0", kRuler}));
}

TEST_F(TimerTest, TwoGroupsWithTheSameTextStopTheReportAfterTheSecond) {
  Util_timer::mark_start("a,b", 1);
  Util_timer::mark_start("a", 2);
  Util_timer::mark_start("b", 2);
  Util_timer::mark_start("c", 3);
  log_.clear();
  // A group's text is its keys, each followed by a comma. The key "a,b" at 1 gives "a,b," and so
  // do the keys a and b at 2, so the second group collides with the first. Its heading is already
  // written by then, while the group at 3 and the totals are not.
  EXPECT_THROW(Util_timer::Print(), engine::ArgumentException);
  EXPECT_EQ(log_.messages(engine::LogType::Info),
            (std::vector<std::string>{kGroup, "== start:1", kGroup, "== start:2"}));
}

}  // namespace

namespace {

class StartUpCulture : public testing_support::EngineTest {};

// The game manager makes "en-US" the current culture, so "," groups read in the second step.
TEST_F(StartUpCulture, TheGameManagerMakesEnUsTheCurrentCulture) {
  const std::string saved = uloc_getDefault();
  UErrorCode status = U_ZERO_ERROR;
  // Starting from German means that the en_US found below must come from the game manager. No
  // frame is stepped, so adding the component is enough.
  uloc_setDefault("de_DE", &status);
  engine::GameObject::Create("GameEntrance")->AddComponent<Manager::GameManager>();
  EXPECT_EQ(ky_Parser::currentCulture(), "en_US");
  EXPECT_EQ(ky_Parser::toDouble("1,234.5"), 1234.5);
  uloc_setDefault(saved.c_str(), &status);
}

}  // namespace
