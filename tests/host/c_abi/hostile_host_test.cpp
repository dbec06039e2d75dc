// A host that misuses the C interface: messages nested past the depth limit, handles that
// were destroyed or never made, frames stepped and modules destroyed from inside the
// module's own callback, frame times no frame can have, and calls from other threads. Each
// ends in a refusal with a log line, and the module goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "gamemodule/gamemodule.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "tests/support/log_capture.h"

namespace {

struct Callback {
  gamemodule* module = nullptr;
  int messages = 0;
  bool reenter = false;  // steps and destroys the module from inside the callback
};

void onMessage(void* user, const char*, const char*, const char* const*, const char* const*, size_t) {
  auto* callback = static_cast<Callback*>(user);
  ++callback->messages;
  if (callback->reenter) {
    gamemodule_step(callback->module, 1.0f / 60);
    gamemodule_destroy(callback->module);
  }
}

class HostileHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = gamemodule_create();
    ASSERT_NE(module_, nullptr);
    callback_.module = module_;
    gamemodule_set_message_callback(module_, &onMessage, &callback_);
    frames(2);
    log_.clear();
  }
  void TearDown() override {
    if (module_) gamemodule_destroy(module_);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module_, 1.0f / 60);
  }
  // The module still answers: a message sent now reaches the host.
  void expectAlive() {
    const int before = callback_.messages;
    kyFramework::kyNative::LogToNative("alive");
    frames(2);
    EXPECT_EQ(callback_.messages, before + 1);
  }
  std::size_t errors() const { return log_.messages(engine::LogType::Error).size(); }

  testing_support::LogCapture log_;
  gamemodule* module_ = nullptr;
  Callback callback_;
};

// A message whose "deep" member nests `depth - 1` levels of arrays or objects.
std::string nested(std::size_t depth, bool objects) {
  std::string open = objects ? "{\"a\":" : "[";
  std::string close = objects ? "}" : "]";
  std::string text = R"({"key":"deep","method":"m","deep":)";
  for (std::size_t i = 1; i < depth; ++i) text += open;
  text += "1";
  for (std::size_t i = 1; i < depth; ++i) text += close;
  return text + "}";
}

TEST_F(HostileHost, MessagesNestedPastTheLimitAreRefusedWithOneLineAndTheRestArrive) {
  int received = 0;
  kyFramework::kyNative::AddListener("deep", [&](const kyFramework::Json&) { ++received; });
  struct Case {
    std::size_t depth;
    bool accepted;
  };
  for (const Case& c : {Case{512, true}, Case{513, false}, Case{10000, false}, Case{50000, false}}) {
    for (bool objects : {false, true}) {
      log_.clear();
      const std::string text = nested(c.depth, objects);
      EXPECT_EQ(gamemodule_send_to_game(module_, text.c_str()), c.accepted ? 1 : 0) << c.depth;
      EXPECT_EQ(errors(), c.accepted ? 0u : 1u) << c.depth;
      if (!c.accepted) {
        EXPECT_TRUE(log_.contains("nested deeper than 512 levels"));
      }
    }
  }
  frames(3);
  EXPECT_EQ(received, 2);
  expectAlive();
}

TEST_F(HostileHost, TheModulesOwnObjectsDestroyedByAGameAreWholeAgainAfterTheFrame) {
  engine::Object::Destroy(kyFramework::kyNative::ins.get()->gameObject());
  engine::Object::Destroy(kyFramework::ky_update::ins.get()->gameObject());
  frames(2);
  ASSERT_TRUE(kyFramework::kyNative::ins.alive());
  ASSERT_TRUE(kyFramework::ky_update::ins.alive());
  // The host is heard again: a message reaches its listener and a reply reaches the host.
  int received = 0;
  kyFramework::kyNative::AddListener("again", [&](const kyFramework::Json&) { ++received; });
  EXPECT_EQ(gamemodule_send_to_game(module_, R"({"key":"again","method":"m"})"), 1);
  frames(3);
  EXPECT_EQ(received, 1);
  expectAlive();
}

TEST_F(HostileHost, DestroyedAndMadeUpHandlesAreRefusedNeverUsed) {
  int made_up_storage[64] = {};
  gamemodule* made_up = reinterpret_cast<gamemodule*>(made_up_storage);
  gamemodule* destroyed = module_;
  gamemodule_destroy(destroyed);
  module_ = nullptr;
  for (gamemodule* handle : {destroyed, made_up}) {
    log_.clear();
    EXPECT_EQ(gamemodule_send_to_game(handle, R"({"key":"pel"})"), 0);
    gamemodule_step(handle, 1.0f / 60);
    gamemodule_set_screen_size(handle, 100, 100);
    EXPECT_EQ(gamemodule_draw(handle), 0);
    EXPECT_EQ(gamemodule_save_screenshot(handle, "never.png"), 0);
    gamemodule_set_message_callback(handle, &onMessage, &callback_);
    gamemodule_set_content_server(handle, "http://127.0.0.1:1/Hot/");
    EXPECT_EQ(gamemodule_set_content_key(handle, ""), 0);
    gamemodule_set_trusted_roots(handle, "");
    EXPECT_EQ(gamemodule_update_content(handle), 0);
    EXPECT_EQ(gamemodule_content_state(handle, nullptr, nullptr), GAMEMODULE_CONTENT_IDLE);
    gamemodule_destroy(handle);
    EXPECT_GE(errors(), 10u);
    EXPECT_TRUE(log_.contains("refused a handle that is not a live module"));
  }
  // A new module, perhaps at the old address, is a live one again.
  module_ = gamemodule_create();
  ASSERT_NE(module_, nullptr);
  callback_.module = module_;
  gamemodule_set_message_callback(module_, &onMessage, &callback_);
  frames(2);
  expectAlive();
}

TEST_F(HostileHost, AFrameSteppedFromTheCallbackAndADestroyAfterItAreBothRefused) {
  callback_.reenter = true;
  kyFramework::kyNative::LogToNative("reenter");
  frames(2);
  callback_.reenter = false;
  EXPECT_TRUE(log_.contains("step: refused from inside the module's own frame"));
  EXPECT_TRUE(log_.contains("gamemodule_destroy: refused from inside the module's own frame"));
  expectAlive();
}

TEST_F(HostileHost, FrameTimesThatNoFrameCanHaveAreRefusedAndHugeOnesStayCheap) {
  const float refused[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), -1.0f, -1e-6f};
  for (float dt : refused) {
    log_.clear();
    gamemodule_step(module_, dt);
    EXPECT_TRUE(log_.contains("refused a frame time that is negative or not finite")) << dt;
  }
  // Finite but absurd frame times run: each costs a bounded frame (this test would
  // otherwise mix sound for hours).
  log_.clear();
  for (float dt : {86400.0f, 1e30f, std::numeric_limits<float>::max(), 0.0f}) gamemodule_step(module_, dt);
  EXPECT_EQ(errors(), 0u);
  expectAlive();
}

TEST_F(HostileHost, MessagesFromOtherThreadsArriveWholeAndInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 400;
  std::map<int, std::vector<int>> received;  // by thread, the numbers in arrival order
  kyFramework::kyNative::AddListener("feed", [&](const kyFramework::Json& message) {
    received[message.at("thread").get<int>()].push_back(message.at("n").get<int>());
  });
  std::atomic<int> running{kThreads};
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([this, t, &running] {
      for (int n = 0; n < kPerThread; ++n) {
        const std::string text =
            R"({"key":"feed","thread":)" + std::to_string(t) + R"(,"n":)" + std::to_string(n) + "}";
        EXPECT_EQ(gamemodule_send_to_game(module_, text.c_str()), 1);
      }
      // A refused text is refused on the sender's thread too.
      EXPECT_EQ(gamemodule_send_to_game(module_, "{not json"), 0);
      --running;
    });
  }
  // The frames keep running on the module's thread, with its own messages among the others
  // (at least one, even when the senders were done before this thread got to run).
  int own = 0;
  do {
    const std::string text = R"({"key":"feed","thread":-1,"n":)" + std::to_string(own++) + "}";
    gamemodule_send_to_game(module_, text.c_str());
    frames(1);
  } while (running > 0);
  for (auto& sender : senders) sender.join();
  frames(3);
  ASSERT_EQ(received.size(), std::size_t(kThreads + 1));
  for (const auto& [thread, numbers] : received) {
    std::vector<int> inOrder(thread < 0 ? own : kPerThread);
    for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = int(i);
    EXPECT_EQ(numbers, inOrder) << "thread " << thread;
  }
}

TEST_F(HostileHost, EveryOtherCallFromAnotherThreadIsRefused) {
  std::thread([this] {
    gamemodule_step(module_, 1.0f / 60);
    gamemodule_set_screen_size(module_, 320, 200);
    EXPECT_EQ(gamemodule_draw(module_), 0);
    EXPECT_EQ(gamemodule_save_screenshot(module_, "never.png"), 0);
    EXPECT_EQ(gamemodule_update_content(module_), 0);
    gamemodule_destroy(module_);
  }).join();
  const auto lines = log_.messages(engine::LogType::Error);
  EXPECT_EQ(lines.size(), 6u);
  for (const auto& line : lines)
    EXPECT_NE(line.find("refused from a thread other than the one that made the module"), std::string::npos) << line;
  expectAlive();
}

}  // namespace
