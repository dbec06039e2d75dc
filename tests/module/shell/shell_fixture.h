#pragma once
// The module's start scene on a fresh player with a recording host, and a script host that
// plays a game without an interpreter: its code is the text asset "HotFixProject" of
// "code.ab" (the text "broken" fails to load), and its entry methods are test functions.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/player.h"
#include "host/recording_host.h"
#include "module/shell/script_host.h"
#include "tests/support/engine_fixture.h"

namespace shell_testing {

inline const std::string kGames = SHELL_GAMES;

class FakeScriptHost : public Manager::ScriptHost {
 public:
  // What the game's methods do, by name; a method without an entry is missing.
  std::map<std::string, std::function<void()>> methods;
  // Every operation in order: "Init", "InitCode", "lookup HotfixUpdate", "GameStart",
  // "CleanUp", ...
  std::vector<std::string> calls;
  // The frame in which the code became ready.
  int readyFrame = -1;
  // The domain exists; as in the real host, a CleanUp during a script call takes it away
  // only when the outermost call returns.
  bool live = true;
  bool unloadPending = false;
  int depth = 0;

  void Init() override;
  void Clear() override { startInit_ = false; }
  bool isInit() const override { return init_; }
  bool isStartInit() const override { return startInit_; }
  std::optional<std::string> loadError() const override { return error_; }
  void InitCode() override;
  MethodHandle GetHotfixFunc(const std::string& className, const std::string& methodName) override;
  bool Invoke(const std::string& className, const std::string& methodName) override;
  void CleanUp() override;

  int count(const std::string& call) const;

 private:
  void leaveCall();
  bool init_ = false;
  bool startInit_ = false;
  std::optional<std::string> error_;
};

class ShellTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  host::RecordingHost& host() { return *host_; }
  // The host log entries so far.
  std::vector<host::HostMessage> hostLog() { return host_->messages("pel", "uop_navite_log"); }
  // The host log texts whose entry name is `name` (for example "uLogGameEntrace.on_gameinit").
  std::vector<std::string> hostLog(const std::string& name);
  // Sends a game-control message the way the host does and runs the frames that deliver it.
  void send(const std::string& json, int frames = 3);
  // A "gameinit" for the packed game of that name, through "path".
  void gameinit(const std::string& game, int frames = 3);
  // Frames until the condition holds; fails the test after a bound.
  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 30) {
    for (int i = 0; i < maxFrames && !done(); ++i) step();
    ASSERT_TRUE(done());
  }
  // Starts the packed game "game_a" and runs until "GameStart" was called.
  void startGame();
  int linesWith(const std::string& text);

  std::shared_ptr<host::RecordingHost> host_ = std::make_shared<host::RecordingHost>();
  FakeScriptHost scripts;
};

}  // namespace shell_testing
