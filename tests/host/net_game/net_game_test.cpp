// A C# test game that uses every networking client, run through the C interface as an app
// runs it: RPC answered by the desktop host's channels against a gRPC server, the worker
// thread, both WebSocket clients and the HTTP client against servers on loopback. Then 200
// games in a row end with all of that still in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamemodule/gamemodule.h"
#include "host/gamehost/host_channels.h"
#include "tests/host/gamehost/grpc_test_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/net/http_test_server.h"
#include "tests/support/net/ws_test_server.h"

namespace {

struct Received {
  std::string key;
  std::string method;
  std::vector<std::pair<std::string, std::string>> entries;
  std::string text() const { return entries.empty() ? "" : entries[0].second; }
};

// The app: keeps what the module sends and lets its channels answer.
struct App {
  std::vector<Received> inbox;
  gamehost::HostChannels* channels = nullptr;
};

void record(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
            size_t count) {
  auto* app = static_cast<App*>(user);
  Received message{key, method, {}};
  for (size_t i = 0; i < count; ++i) message.entries.emplace_back(names[i], values[i]);
  app->channels->onMessage(message.key, message.method, message.entries);
  app->inbox.push_back(std::move(message));
}

class NetGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_.answer("/news", {200, "fresh", "text/plain"});
    channels_ = std::make_unique<gamehost::HostChannels>(
        gamehost::HostChannels::GrpcServer{grpc_.address(), GREETER_DESCRIPTORS, true});
    app_.channels = channels_.get();
    module_ = gamemodule_create();
    ASSERT_NE(module_, nullptr);
    gamemodule_set_message_callback(module_, &record, &app_);
  }
  void TearDown() override {
    gamemodule_destroy(module_);
    channels_.reset();
  }

  void frame() {
    for (const auto& answer : channels_->takeAnswers()) gamemodule_send_to_game(module_, answer.c_str());
    gamemodule_step(module_, 1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Frames until the module has sent `method` on "test"; its text, or "(none)".
  std::string until(const std::string& method, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      for (const auto& m : app_.inbox)
        if (m.key == "test" && m.method == method) return m.text();
      frame();
    }
    return "(none)";
  }
  void start() {
    app_.inbox.clear();
    std::string init = nlohmann::json{{"key", "gamemgr"}, {"method", "gameinit"}, {"userid", "u-1"},
                                      {"path", NET_GAME}, {"ws", ws_.url()},      {"http", http_.url("/news")}}
                           .dump();
    ASSERT_EQ(gamemodule_send_to_game(module_, init.c_str()), 1);
  }
  void unload() {
    ASSERT_EQ(gamemodule_send_to_game(module_, R"({"key":"gamemgr","method":"unload"})"), 1);
    for (int i = 0; i < 10; ++i) frame();
  }

  gamehost_testing::GrpcTestServer grpc_;
  net_testing::WsTestServer ws_;
  net_testing::HttpTestServer http_;
  testing_support::LogCapture log_;
  std::unique_ptr<gamehost::HostChannels> channels_;
  App app_;
  gamemodule* module_ = nullptr;
};

TEST_F(NetGameTest, TheGameHearsFromEveryClient) {
  for (int i = 0; i < 2; ++i) frame();
  start();
  ASSERT_EQ(until("started"), "yes");
  EXPECT_EQ(until("rpc"), R"({"message":"hello game"})");
  EXPECT_EQ(until("work"), "made on the worker");
  EXPECT_EQ(until("ws"), "from game");
  EXPECT_EQ(until("ws2"), "from two");
  EXPECT_EQ(until("http"), "200 fresh");
  // The RPC carried the module's header fields as call metadata.
  auto calls = grpc_.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].find("pkg")->second, "com.brellwick.tessaplume");
  unload();
  EXPECT_EQ(until("cleared"), "yes");
}

TEST_F(NetGameTest, TwoHundredGamesEndWithTheirWorkInFlight) {
  for (int i = 0; i < 2; ++i) frame();
  for (int game = 0; game < 200; ++game) {
    start();
    ASSERT_EQ(until("started"), "yes") << "game " << game;
    unload();
  }
  // Nothing of the ended games stays open: each game's connection object closed with its
  // game, the process-wide client keeps one connection.
  for (int i = 0; i < 3000 && ws_.openConnections() > 1; ++i) frame();
  EXPECT_LE(ws_.openConnections(), 1);
  // The last game still hears its own answers.
  start();
  ASSERT_EQ(until("started"), "yes");
  EXPECT_EQ(until("ws2"), "from two");
  EXPECT_EQ(until("http"), "200 fresh");
  for (const auto& m : app_.inbox) {
    if (m.key == "pel" && !m.entries.empty()) {
      EXPECT_EQ(m.entries[0].first.rfind("uError", 0), std::string::npos) << m.text();
    }
  }
  unload();
}

}  // namespace
