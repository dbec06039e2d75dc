// gamehost draws the sample game's screen: headless into a screenshot, and in a window under
// a virtual X display, both the same picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image/texture2d.h"
#include "tests/support/picture_check.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string output;
};

Outcome run(const std::string& command) {
  Outcome r{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  r.status = pclose(pipe);
  return r;
}

std::string sampleCommand(const fs::path& shot, const std::string& extra) {
  // One drawing thread (see tests/engine/render/render_fixture.h).
  return std::string("env LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true ") + GAMEHOST +
         " --fixed-step --seconds 0.5 --game-type hello --game-version 1" + " --screen-size 360x640 --screenshot " +
         shot.string() + " --at-frame 20 " + extra + " " + SAMPLE_GAME;
}

::testing::AssertionResult matchesSampleScreen(const fs::path& shot) {
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Texture2D picture(1, 1);
  std::string error;
  if (!picture.LoadImage(bytes.data(), bytes.size(), &error))
    return ::testing::AssertionFailure() << "no picture in " << shot << ": " << error;
  return testing_support::MatchesPicture(picture, PICTURES_DIR, "sample_screen");
}

class GamehostPictures : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("gamehost-pictures-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(GamehostPictures, TheSampleScreenDrawsHeadlessAtTheFrameAskedFor) {
  const fs::path shot = dir / "headless.png";
  Outcome r = run(sampleCommand(shot, ""));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("== screenshot " + shot.string() + " (frame 20)"), std::string::npos) << r.output;
  EXPECT_TRUE(matchesSampleScreen(shot));
}

TEST_F(GamehostPictures, TheWindowShowsTheSamePictureUnderAVirtualDisplay) {
  ASSERT_EQ(run("command -v xvfb-run").status, 0) << "xvfb-run is missing: ./run setup installs it";
  const fs::path shot = dir / "window.png";
  // The X client libraries that the window loads and unloads keep a few bytes to the end
  // with no symbol left to name them: leak checking (in sanitizer builds) is off for this run.
  Outcome r =
      run("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x800x24' " + sampleCommand(shot, "--window"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matchesSampleScreen(shot));
}

}  // namespace
