// gamehost's command line: what each option sets, and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gamehost/gamehost_options.h"

namespace {

// Gives options in several command lines, since some belong together. The first one also serves as
// the baseline: options it leaves out are checked there for their unset state.
TEST(GamehostOptions, OptionsSetTheRunAndGamesComeInOrder) {
  auto parsed = gamehost::parse({"--fixed-step",
                                 "--fps",
                                 "30",
                                 "--seconds",
                                 "0.5",
                                 "--settle",
                                 "4",
                                 "--script-time-limit",
                                 "0.25",
                                 "--send",
                                 R"({"key":"pel","method":"nop_ping_death"})",
                                 "--user",
                                 "u",
                                 "--game-type",
                                 "pool",
                                 "--game-version",
                                 "7",
                                 "--screen-height",
                                 "2340",
                                 "--content",
                                 "/c",
                                 "--game-name",
                                 "one",
                                 "two"});
  // An ASSERT, because the optional is dereferenced on the next line; the parser's error text says
  // what went wrong.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const auto& o = *parsed.options;
  EXPECT_TRUE(o.fixedStep);
  // Exact comparison is sound for the numbers in this test: 30, 0.5 and 0.25 have exact binary
  // forms.
  EXPECT_EQ(o.framesPerSecond, 30.0f);
  EXPECT_EQ(o.seconds, 0.5f);
  EXPECT_EQ(o.settleFrames, 4);
  EXPECT_EQ(o.scriptTimeLimit, 0.25);
  EXPECT_EQ(o.sends, std::vector<std::string>{R"({"key":"pel","method":"nop_ping_death"})"});
  EXPECT_EQ(o.userId, "u");
  EXPECT_EQ(o.gameType, "pool");
  EXPECT_EQ(o.gameVersion, "7");
  EXPECT_EQ(o.screenHeight, "2340");
  EXPECT_EQ(o.streamingAssets, "/c");
  // --game-name is a switch and takes no value. The "one" after it is therefore the first game,
  // and both plain arguments end up in games in their given order.
  EXPECT_TRUE(o.gameNames);
  EXPECT_EQ(o.games, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(o.grpcServer);

  auto grpc =
      gamehost::parse({"--grpc-server", "127.0.0.1:50051", "--grpc-descriptors", "s.desc", "--grpc-plaintext", "g"});
  // A server and its descriptors are given together here; the refusals further down show that
  // neither is accepted alone.
  ASSERT_TRUE(grpc.options) << grpc.error;
  EXPECT_EQ(grpc.options->grpcServer, "127.0.0.1:50051");
  EXPECT_EQ(grpc.options->grpcDescriptors, "s.desc");
  EXPECT_TRUE(grpc.options->grpcPlaintext);

  EXPECT_FALSE(o.screenshot);
  EXPECT_FALSE(o.window);

  auto drawn =
      gamehost::parse({"--screenshot", "s.png", "--at-frame", "12", "--window", "--screen-size", "360x640", "g"});
  ASSERT_TRUE(drawn.options) << drawn.error;
  EXPECT_EQ(drawn.options->screenshot, "s.png");
  EXPECT_EQ(drawn.options->screenshotFrame, 12);
  EXPECT_TRUE(drawn.options->window);
  // "360x640" is read as width, then height.
  EXPECT_EQ(drawn.options->screenWidthPixels, 360);
  EXPECT_EQ(drawn.options->screenHeightPixels, 640);

  EXPECT_FALSE(o.builtinResources);
  auto resources = gamehost::parse({"--resources", "/r", "g"});
  ASSERT_TRUE(resources.options) << resources.error;
  EXPECT_EQ(resources.options->builtinResources, "/r");

  EXPECT_FALSE(o.allowNativeImports);
  EXPECT_FALSE(o.maxImageDecodedBytes);
  EXPECT_FALSE(o.maxTextureBytes);
  auto bounded = gamehost::parse(
      {"--allow-native-imports", "--max-image-bytes", "1048576", "--max-texture-bytes", "8589934592", "g"});
  ASSERT_TRUE(bounded.options) << bounded.error;
  EXPECT_TRUE(bounded.options->allowNativeImports);
  EXPECT_EQ(bounded.options->maxImageDecodedBytes, 1048576);
  // 8589934592 is 2 to the 33rd power, too large for 32 bits, so this fails if the limit passes
  // through a plain int on its way.
  EXPECT_EQ(bounded.options->maxTextureBytes, 8589934592LL);
}

TEST(GamehostOptions, AContentUpdateNeedsAServerAndMayRunWithoutGames) {
  // No game is named here: a content update is work enough for a run, where otherwise an empty
  // list of games is refused.
  auto parsed = gamehost::parse({"--data", "/d", "--content-server", "http://127.0.0.1:1/Hot/", "--content-key", "KEY",
                                 "--trusted-roots", "/ca.pem", "--update-content"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const auto& o = *parsed.options;
  EXPECT_EQ(o.persistentData, "/d");
  EXPECT_EQ(o.contentServer, "http://127.0.0.1:1/Hot/");
  EXPECT_EQ(o.contentKey, "KEY");
  EXPECT_EQ(o.trustedRoots, "/ca.pem");
  EXPECT_TRUE(o.updateContent);
  EXPECT_TRUE(o.games.empty());
  // Each of these lacks one thing: the server that an update needs, a server address that is not
  // empty, or the value after an option that takes one.
  for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
           {"--update-content"}, {"--content-server", "", "g"}, {"--content-key"}, {"--data"}}) {
    EXPECT_FALSE(gamehost::parse(refused).options) << refused[0];
  }
}

// Covers values out of range, such as a rate of 0 or negative seconds, and values of the wrong
// form, such as 2.5 settle frames or 1e9 bytes, where whole numbers are wanted. "inf" reads as a
// number but is no usable time limit. Other lines break a dependency: --at-frame needs
// --screenshot, and --grpc-server and --grpc-descriptors need each other. An option placed last
// without its value is refused as well, even after a valid game.
TEST(GamehostOptions, ACommandLineThatIsNotUnderstoodIsRefused) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--fps", "0", "g"},
      {"--fps", "fast", "g"},
      {"--seconds", "-1", "g"},
      {"--settle", "2.5", "g"},
      {"--script-time-limit", "-1", "g"},
      {"--script-time-limit", "inf", "g"},
      {"--send"},
      {"--unknown", "g"},
      {"g", "--user"},
      {"--grpc-server", "no-port", "--grpc-descriptors", "d", "g"},
      {"--grpc-server", "h:1", "g"},
      {"--grpc-descriptors", "d", "g"},
      {"--send"},
      {"--unknown", "g"},
      {"g", "--user"},
      {"--screenshot", "", "g"},
      {"--at-frame", "3", "g"},
      {"--screenshot", "s.png", "--at-frame", "0", "g"},
      {"--screen-size", "360", "g"},
      {"--screen-size", "0x5", "g"},
      {"--max-image-bytes", "0", "g"},
      {"--max-texture-bytes", "-5", "g"},
      {"--max-texture-bytes", "1e9", "g"},
      {"--max-image-bytes"},
  };
  for (const auto& arguments : refused) {
    auto parsed = gamehost::parse(arguments);
    // The empty command line has no first argument to print, so it gets a label of its own.
    EXPECT_FALSE(parsed.options) << (arguments.empty() ? "(nothing)" : arguments[0]);
    // A refusal must come with a text, since that is what the user is shown.
    EXPECT_FALSE(parsed.error.empty());
  }
  // Help is a result of its own: it is reported by its flag and needs no game.
  EXPECT_TRUE(gamehost::parse({"--help"}).help);
}

}  // namespace

namespace {

// The option may be repeated, and each use adds one name and answer pair.
TEST(GamehostOptions, PermissionsAreAnsweredAsTheSettingsSay) {
  auto parsed = gamehost::parse({"--permission", "android.permission.RECORD_AUDIO=granted", "--permission",
                                 "android.permission.CAMERA=denied-forever", "g"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  using engine::PermissionAnswer;
  // Compared as a vector, so the order on the command line counts too. "denied-forever" maps to
  // the answer that also stops further asking.
  EXPECT_EQ(parsed.options->permissions, (std::vector<std::pair<std::string, PermissionAnswer>>{
                                             {"android.permission.RECORD_AUDIO", PermissionAnswer::Granted},
                                             {"android.permission.CAMERA", PermissionAnswer::DeniedAndDontAskAgain}}));
  // In turn an answer that is not known, an empty permission name, and a text without the equals
  // sign that separates the two.
  for (const char* bad : {"x=maybe", "=granted", "granted"})
    EXPECT_FALSE(gamehost::parse({"--permission", bad, "g"}).options) << bad;
  // As the last argument the option has no value to read, which is refused although a game was
  // named before it.
  EXPECT_FALSE(gamehost::parse({"g", "--permission"}).options);
}

}  // namespace
