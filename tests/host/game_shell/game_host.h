#pragma once
// The host side of the game-shell tests: a module made through the C interface, every message
// it sends kept in order, and frames run until one arrives.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamemodule/gamemodule.h"
#include "tests/support/log_capture.h"

namespace game_shell_test {

const std::string kGames = GAMES_ROOT;

struct Received {
  std::string key;
  std::string method;
  std::vector<std::pair<std::string, std::string>> entries;

  std::string value(const std::string& name) const {
    for (const auto& [n, v] : entries)
      if (n == name) return v;
    return "(absent)";
  }
  // The host log: one entry whose name starts "uLog", "uWarn" or "uError".
  bool logs(const std::string& name, const std::string& text) const {
    return key == "pel" && method == "uop_navite_log" && !entries.empty() && entries[0].first == name &&
           entries[0].second == text;
  }
};

inline void record(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
                   size_t count) {
  Received message{key, method, {}};
  for (size_t i = 0; i < count; ++i) message.entries.emplace_back(names[i], values[i]);
  static_cast<std::vector<Received>*>(user)->push_back(std::move(message));
}

class GameHostTest : public ::testing::Test {
 protected:
  // What the module is made with.
  virtual gamemodule_settings settings() const { return gamemodule_default_settings(); }

  void SetUp() override {
    const gamemodule_settings made = settings();
    module_ = gamemodule_create_with(&made);
    ASSERT_NE(module_, nullptr);
    gamemodule_set_message_callback(module_, &record, &inbox_);
  }
  void TearDown() override { gamemodule_destroy(module_); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module_, 1.0f / 60);
  }
  void send(const std::string& json) { ASSERT_EQ(gamemodule_send_to_game(module_, json.c_str()), 1) << json; }
  // Frames until a message satisfies the test; its index, or -1 after a bound. Bundles load
  // on worker threads, which a loaded machine can hold up for longer than the frames take:
  // past the frame bound, frames go on a little slower until some seconds have passed.
  int until(const std::function<bool(const Received&)>& test, int maxFrames = 120) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frame = 0; frame <= maxFrames || std::chrono::steady_clock::now() < deadline; ++frame) {
      for (std::size_t i = 0; i < inbox_.size(); ++i)
        if (test(inbox_[i])) return int(i);
      frames(1);
      if (frame >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
  }
  int index(const std::function<bool(const Received&)>& test) const {
    for (std::size_t i = 0; i < inbox_.size(); ++i)
      if (test(inbox_[i])) return int(i);
    return -1;
  }
  static std::function<bool(const Received&)> is(const std::string& key, const std::string& method) {
    return [=](const Received& m) { return m.key == key && m.method == method; };
  }
  std::string gameinit(const std::string& game) { return gameinitAt(kGames + "/" + game); }
  std::string gameinitAt(const std::string& path) {
    return nlohmann::json{
        {"key", "gamemgr"}, {"method", "gameinit"}, {"userid", "u-7"}, {"gameType", "test"}, {"path", path}}
        .dump();
  }
  // The engine log lines, in order, that contain one of the texts; each text once.
  std::vector<std::string> linesAmong(const std::vector<std::string>& texts) {
    std::vector<std::string> seen;
    for (const auto& entry : log_.entries())
      for (const auto& text : texts)
        if (entry.message.find(text) != std::string::npos) seen.push_back(text);
    return seen;
  }

  testing_support::LogCapture log_;
  gamemodule* module_ = nullptr;
  std::vector<Received> inbox_;
};

}  // namespace game_shell_test
