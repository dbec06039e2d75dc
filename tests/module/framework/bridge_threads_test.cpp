// The bridge's sends from other threads than the frames' (the RPC and socket workers answer
// the host directly): each message reaches the host whole and once, in the order its thread
// sent it, while the frames run and while the host is swapped. This suite also runs under
// ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/exception.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using kyFramework::kyNative;
using kyFramework::native_android;
using kyFramework::StringMap;

constexpr int kThreads = 4;
constexpr int kSendsEach = 200;

void sendNumbered(int thread, int n) {
  StringMap map;
  map.Set("thread", std::to_string(thread));
  map.Set("n", std::to_string(n));
  native_android::SendToJava("grpc", "reply", &map);
}

// The numbers each thread's messages carried, in arrival order.
std::map<std::string, std::vector<int>> byThread(const std::vector<host::HostMessage>& messages) {
  std::map<std::string, std::vector<int>> numbers;
  for (const auto& message : messages) {
    EXPECT_EQ(message.entries.size(), 2u);
    numbers[*message.find("thread")].push_back(std::stoi(*message.find("n")));
  }
  return numbers;
}

class BridgeThreads : public testing_support::BridgeTest {};

TEST_F(BridgeThreads, SendsFromOtherThreadsArriveWholeInTheirOrderWhileFramesRun) {
  std::atomic<bool> go{false};
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([t, &go] {
      while (!go.load()) std::this_thread::yield();
      for (int n = 0; n < kSendsEach; ++n) sendNumbered(t, n);
    });
  }
  go.store(true);
  // The frames' own sends go through the scheduler's queue meanwhile.
  for (int frame = 0; frame < 50; ++frame) {
    kyNative::SendToNative("pel", "frame");
    step();
  }
  for (auto& sender : senders) sender.join();
  step();

  const auto numbers = byThread(sent("grpc", "reply"));
  ASSERT_EQ(numbers.size(), std::size_t(kThreads));
  std::vector<int> expected(kSendsEach);
  for (int n = 0; n < kSendsEach; ++n) expected[n] = n;
  for (const auto& [thread, received] : numbers) EXPECT_EQ(received, expected) << "thread " << thread;
  EXPECT_EQ(sent("pel", "frame").size(), 50u);
}

TEST_F(BridgeThreads, AHostSwappedWhileOthersSendGetsEachMessageOnceOrTheSendIsRefused) {
  auto first = std::make_shared<host::RecordingHost>();
  auto second = std::make_shared<host::RecordingHost>();
  std::atomic<int> refused{0};
  std::atomic<bool> done{false};
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([t, &refused] {
      for (int n = 0; n < kSendsEach; ++n) {
        try {
          sendNumbered(t, n);
        } catch (const engine::InvalidOperationException&) {
          ++refused;  // no host at that moment
        }
      }
    });
  }
  std::thread swapper([&] {
    for (int i = 0; !done.load(); ++i) {
      native_android::SetHost(i % 3 == 0 ? first : i % 3 == 1 ? second : nullptr);
      std::this_thread::yield();
    }
  });
  for (auto& sender : senders) sender.join();
  done.store(true);
  swapper.join();

  const std::size_t delivered = first->count() + second->count() + host().count();
  EXPECT_EQ(delivered + std::size_t(refused.load()), std::size_t(kThreads * kSendsEach));
  // Within one host, each thread's messages keep their order.
  for (const auto* sink : {first.get(), second.get(), &host()}) {
    for (const auto& [thread, received] : byThread(sink->messages("grpc", "reply"))) {
      for (std::size_t i = 1; i < received.size(); ++i) EXPECT_LT(received[i - 1], received[i]) << "thread " << thread;
    }
  }
}

}  // namespace
