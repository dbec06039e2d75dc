// gamehost run with a content update before (no) games, against a content server on loopback.

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/module/content/version_fixture.h"
#include "tests/support/net/http_test_server.h"

namespace {

using namespace version_testing;

// The merged text a run printed and its exit status; status is -1 when the program did not exit on
// its own, for example when a signal ended it.
struct Outcome {
  int status = 0;
  std::string output;
};

// Runs the binary through the shell, so arguments are split at spaces and must not hold shell
// characters. The 2>&1 merges standard error into the one pipe that popen can read.
Outcome gamehost(const std::string& arguments) {
  Outcome run;
  FILE* pipe = ::popen((std::string(GAMEHOST_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  // Reading to the end of the pipe comes first, so the child cannot block on a full pipe; pclose
  // then waits for it and yields a wait status, which needs decoding.
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(GamehostContentUpdate, TheUpdateRunsBeforeTheGamesAndItsOutcomeSetsTheExitStatus) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() / ("gamehost-update-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  net_testing::HttpTestServer server;
  ContentServer site(server);
  TestKey key;
  // The sizes 30000 and 1000 add up to 31000, and 31000 / 1024 = 30.27, which is the "30.3 KB"
  // total expected in the progress output below.
  const Files files{{"a.ab", content("a", 2, 30000)}, {"ui/b.ab", content("b", 2, 1000)}};
  site.publish(4, "2", files, &key);
  // The shipped list, where the module looks for it under the host's content root.
  const std::string common = "--fixed-step --data " + (root / "data").string() + " --content " +
                             (root / "shipped").string() + " --content-server " + site.hotUrl();
  std::filesystem::create_directories(root / "shipped/ANDROID/ab");
  // The shipped list is version "1" with no files in it, so both published files have to be
  // fetched.
  std::ofstream(root / "shipped/ANDROID/ab/files.txt") << listOf("1", {});

  // A key that cannot be used is refused with status 2, apart from the status 1 of an update that
  // was tried and failed.
  Outcome refused = gamehost(common + " --content-key nonsense --update-content");
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_NE(refused.output.find("--content-key"), std::string::npos);

  Outcome updated = gamehost(common + " --content-key " + key.publicBase64 + " --update-content");
  EXPECT_EQ(updated.status, 0) << updated.output;
  EXPECT_NE(updated.output.find("== content updated"), std::string::npos) << updated.output;
  EXPECT_NE(updated.output.find(" of 30.3 KB"), std::string::npos) << updated.output;  // progress
  EXPECT_EQ(site.fileRequests(), 2);

  // The data folder from the run before is kept, so this run finds the content current and exits 0
  // even without --content-key.
  Outcome again = gamehost(common + " --update-content");
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("== content up to date"), std::string::npos) << again.output;

  // With the server gone even content that was just up to date counts as failed, because the check
  // itself cannot be made.
  server.stop();
  Outcome gone = gamehost(common + " --update-content");
  EXPECT_EQ(gone.status, 1) << gone.output;
  EXPECT_NE(gone.output.find("== content failed"), std::string::npos) << gone.output;
  std::filesystem::remove_all(root);
}

}  // namespace
