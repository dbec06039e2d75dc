// gamehost tells the truth about a game: each way a game can fail to start (or throw out of
// its entry) is named on standard error with exit status 1; a sound start exits 0 and shows
// the game's own log lines, one each, with the engine's lines and stacks only when asked;
// --until ends a game early once a text appears.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

std::string game(const std::string& name) { return std::string(GAMEHOST_GAMES) + "/" + name; }

// The short defaults come before the test's own arguments. A test that passes --seconds again
// depends on the later value winning, as the "within 0.2 s" message in the --until test shows.
ProgramRun gamehost(const std::string& arguments) {
  return testing_support::runProgram(std::string(GAMEHOST) + " --fixed-step --seconds 0.5 " + arguments);
}

// rfind with position 0 can match only at the very start of the text; any later line is found by
// the newline before it. A start that ends in a newline pins the whole line: "[game info] x\n"
// does not match "[game info] x y".
bool hasLineStartingWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
}

// One way to fail: the command-line arguments that bring it about and the text it must leave. The
// name becomes part of the test's name, so it may hold only letters and digits.
struct FailureCase {
  const char* name;
  std::string arguments;
  std::string cause;  // what standard error names
};

// A folder that exists but holds no game.
const fs::path emptyFolder = fs::temp_directory_path() / ("gamehost-empty-" + std::to_string(::getpid()));

class GamehostFailures : public ::testing::TestWithParam<FailureCase> {
 protected:
  // Made and removed around each case, so the folder is present and empty when the NoManifest case
  // runs and does not turn into a second missing-folder case.
  void SetUp() override { fs::create_directories(emptyFolder); }
  void TearDown() override { fs::remove_all(emptyFolder); }
};

// Output and errors are checked apart: the cause has to be on standard error, while the closing
// "== done" belongs to standard output.
TEST_P(GamehostFailures, NamesTheCauseAndExitsWithOne) {
  const FailureCase& c = GetParam();
  ProgramRun run = gamehost(c.arguments);
  EXPECT_EQ(run.status, 1) << run.output << run.errors;
  // A substring is enough here, so the causes in the table may stop before details that follow
  // them in the message.
  EXPECT_NE(run.errors.find(c.cause), std::string::npos) << run.errors;
  // The module is ended all the same.
  EXPECT_NE(run.output.find("== done"), std::string::npos) << run.output;
}

// The wording separates two stages: "did not start" covers everything up to and including
// GameStart, while "failed" is for GameClear, which throws after a sound start. Games are numbered
// from 1 in command-line order, so in SecondGameFails the sound game is 1 and the broken one is
// named as game 2. The last argument turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    EveryCause, GamehostFailures,
    ::testing::Values(
        FailureCase{"MissingFolder", game("nowhere"),
                    "game 1 did not start: the game folder \"" + game("nowhere") + "\" does not exist"},
        FailureCase{"RefusedGameName", "--content " + game("") + " --game-name ../sound",
                    "game 1 did not start: the game name \"../sound\" leaves the shipped content"},
        FailureCase{"NoManifest", emptyFolder.string(), "game 1 did not start: the bundle manifest did not load"},
        FailureCase{"UnreadableCode", game("code_broken"),
                    "game 1 did not start: the game-script assembly did not load"},
        FailureCase{"NoEntryClass", game("no_entry"),
                    "game 1 did not start: the game-script assembly has no entry class HotFixProject.Game"},
        FailureCase{"NoGameStart", game("no_start"),
                    "game 1 did not start: the entry class HotFixProject.Game has no static method GameStart()"},
        FailureCase{"GameStartThrows", game("throws_start"),
                    "game 1 did not start: HotFixProject.Game.GameStart threw: the board is missing"},
        FailureCase{"GameClearThrows", game("throws_clear"),
                    "game 1 failed: HotFixProject.Game.GameClear threw: the score cannot be saved"},
        FailureCase{"GameStartRunsForEver", "--script-time-limit 1 " + game("loops_start"),
                    "game 1 did not start: the script call ran longer than 1 s and was stopped"},
        FailureCase{"SecondGameFails", game("sound") + " " + game("no_entry"),
                    "game 2 did not start: the game-script assembly has no entry class"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(GamehostOutcomes, AProgramWithoutItsFacadeAssemblyNamesItAndExitsWithOne) {
  // A copy of gamehost in a folder of its own finds no facade beside it.
  const fs::path folder = fs::temp_directory_path() / ("gamehost-alone-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps parallel runs from copying over each other's binary.
  fs::create_directories(folder);
  // Only the executable is copied. The sample game is still given by its usual path, so the facade
  // is the one piece that this run lacks.
  fs::copy_file(GAMEHOST, folder / "gamehost", fs::copy_options::overwrite_existing);
  ProgramRun run =
      testing_support::runProgram((folder / "gamehost").string() + " --fixed-step --seconds 0.5 " + SAMPLE_GAME);
  // Removed before the checks, so a failed expectation leaves no copy behind; the run's texts are
  // already held in memory.
  fs::remove_all(folder);
  EXPECT_EQ(run.status, 1) << run.output << run.errors;
  // The message nests its causes, from the game down to the assembly and then to the missing
  // facade file, and the whole chain is expected.
  EXPECT_NE(run.errors.find("game 1 did not start: the game-script assembly did not load: the facade assembly "
                            "Facade.dll is missing"),
            std::string::npos)
      << run.errors;
}

// Runs the sample twice, with and without --engine-log, to show that the option alone decides
// whether engine lines appear.
TEST(GamehostOutcomes, TheSampleGameStartsWithExitZeroAndNoErrorLevelLine) {
  ProgramRun run = gamehost(SAMPLE_GAME);
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  // The host's own complaints carry the "gamehost:" prefix; other text on standard error does not
  // fail this check.
  EXPECT_EQ(run.errors.find("gamehost:"), std::string::npos) << run.errors;
  EXPECT_TRUE(hasLineStartingWith(run.output, "[game info] HelloGame starts\n")) << run.output;
  // The start's own error-level engine lines (the content paths) stay out of the default view.
  EXPECT_EQ(run.output.find("error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("uError"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[engine "), std::string::npos) << run.output;

  // The same start with the engine's lines shown: the error-level ones that the default view held
  // back now appear, and the exit status is still 0.
  ProgramRun engine = gamehost("--engine-log " + std::string(SAMPLE_GAME));
  ASSERT_EQ(engine.status, 0) << engine.errors;
  EXPECT_TRUE(hasLineStartingWith(engine.output, "[engine info] GameManager Clear: the game ends\n")) << engine.output;
  EXPECT_TRUE(hasLineStartingWith(engine.output, "[engine error] ")) << engine.output;
}

// The sum behind the expected figure: 32*32 + 24*24 + 8*8 = 1024 + 576 + 64 = 1664 pixels, at 4
// bytes each 6656 bytes, which is past the limit of 4000 given here. Changing the sample's icons
// changes this number.
TEST(GamehostOutcomes, ATextureLimitGivenOnTheCommandLineRefusesTheBundlePastItAndTheHostHearsWhich) {
  // The sample's icon bundle holds 32x32, 24x24 and 8x8 textures: 6,656 bytes decoded.
  ProgramRun run = gamehost("--max-texture-bytes 4000 " + std::string(SAMPLE_GAME));
  // Refusing a bundle is not a failed run: the game starts, the host receives the load error as a
  // message and the status stays 0.
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  EXPECT_NE(run.output.find("<- pel uop_load_error  errorInfo: Version:,error:Failed to load the bundle: the bundle "
                            "\"ui/icons.ab\" holds textures that decode to 6656 bytes, beyond the 4000 bytes"),
            std::string::npos)
      << run.output;
}

// Plays the same game four times and varies only the log options, so a difference in the output
// comes from the option under test.
TEST(GamehostOutcomes, TheGamesLogLinesShowOneEachFromTheLevelAskedForWithStacksOnRequest) {
  ProgramRun run = gamehost(game("sound"));
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  EXPECT_TRUE(hasLineStartingWith(run.output, "[game info] the test game starts\n")) << run.output;
  EXPECT_TRUE(hasLineStartingWith(run.output, "[game warning] the test game warns\n")) << run.output;
  EXPECT_TRUE(hasLineStartingWith(run.output, "[game error] the test game reports an error\n")) << run.output;
  EXPECT_TRUE(hasLineStartingWith(run.output, "[game info] the test game ends\n")) << run.output;
  // The one-argument log carries the script's stack; it shows only on request.
  EXPECT_EQ(run.output.find("HotFixProject.Game"), std::string::npos) << run.output;

  ProgramRun stacks = gamehost("--log-stacks " + game("sound"));
  ASSERT_EQ(stacks.status, 0) << stacks.errors;
  // The position of the log line is kept, and the searches after it begin there, so an indented
  // line printed earlier cannot satisfy them.
  const auto line = stacks.output.find("[game info] the test game starts\n");
  ASSERT_NE(line, std::string::npos) << stacks.output;
  // The first run of four spaces after the log line must sit right behind that line's newline,
  // which means the very next line is the indented stack. A line in between, or no stack at all,
  // breaks the equality.
  EXPECT_EQ(stacks.output.find("    ", line), stacks.output.find('\n', line) + 1) << stacks.output;
  EXPECT_NE(stacks.output.find("GameStart", line), std::string::npos) << stacks.output;

  // The level is a threshold: info lines are dropped while the warning itself still shows.
  ProgramRun warnings = gamehost("--log-level warning " + game("sound"));
  ASSERT_EQ(warnings.status, 0) << warnings.errors;
  EXPECT_EQ(warnings.output.find("[game info]"), std::string::npos) << warnings.output;
  EXPECT_NE(warnings.output.find("[game warning] the test game warns"), std::string::npos) << warnings.output;

  // The search is for the bare "[game " prefix, so a game line of whatever level would fail it.
  ProgramRun none = gamehost("--log-level none " + game("sound"));
  ASSERT_EQ(none.status, 0) << none.errors;
  EXPECT_EQ(none.output.find("[game "), std::string::npos) << none.output;
}

TEST(GamehostOutcomes, UntilEndsTheGameOnceTheTextAppearsAndFailsWhenItNeverDoes) {
  // The sample game says "one second later" after a second: ended at its start, it never does.
  ProgramRun early = gamehost("--seconds 5 --until \"GameStart: run\" " + std::string(SAMPLE_GAME));
  // An early end is a success: status 0 means that the text was seen, although most of the 5
  // seconds were never played.
  ASSERT_EQ(early.status, 0) << early.output << early.errors;
  // The line due after one second is the proof that the game was cut short; it would have appeared
  // well within the 5 seconds.
  EXPECT_EQ(early.output.find("one second later"), std::string::npos) << early.output;
  // Ending early still goes through GameClear, so the game gets its chance to clean up.
  EXPECT_NE(early.output.find("GameClear: letting go"), std::string::npos) << early.output;

  // A log line ends it as well.
  ProgramRun logged = gamehost("--seconds 5 --until \"the test game warns\" " + game("sound"));
  // Here the awaited text comes from the game's log and not from a message, and the run ends with
  // status 0 just the same.
  EXPECT_EQ(logged.status, 0) << logged.output << logged.errors;

  // The text is one that the sample does not print, so the time runs out. The short limit keeps
  // the test quick and is repeated in the message, together with the number of the game.
  ProgramRun never = gamehost("--seconds 0.2 --until \"never said\" " + std::string(SAMPLE_GAME));
  EXPECT_EQ(never.status, 1) << never.output;
  EXPECT_NE(never.errors.find("\"never said\" did not appear in game 1 within 0.2 s"), std::string::npos)
      << never.errors;
}

// Takes the device output on purpose, and must pass on machines with and without a sound device.
// The check is therefore on the game's own text about the click and not on sound being heard.
TEST(GamehostOutcomes, TheDeviceAudioOutputRunsTheGameWhereverThereIsADeviceOrNot) {
  ProgramRun run = gamehost("--audio device " + std::string(SAMPLE_GAME));
  EXPECT_EQ(run.status, 0) << run.output << run.errors;
  EXPECT_NE(run.output.find("a click sound plays"), std::string::npos) << run.output;
}

}  // namespace
