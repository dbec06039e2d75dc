// Threads and unloading: a worker thread attached to the root domain calls into a game domain
// only around each call, and unload never runs while script code of the domain is on a stack.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "scripting/runtime/domain.h"
#include "tests/scripting/runtime/script_fixture.h"
#include "tests/scripting/runtime/test_natives.h"

namespace script_tests {
namespace {

class ThreadsTest : public ScriptTest {
 protected:
  void TearDown() override {
    storedFunction() = nullptr;
    ScriptTest::TearDown();
  }
};

TEST_F(ThreadsTest, WorkerThreadCallsIntoTheDomain) {
  call<void>("StoreTripler");
  std::atomic<int> wrong{0};
  std::atomic<long> total{0};
  std::thread worker([&] {
    for (int i = 0; i < 2000; ++i) {
      int result = storedFunction()(i);
      if (result != 3 * i) ++wrong;
      total += result;
    }
  });
  // The main thread keeps calling meanwhile.
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(call<int>("Add", i, 1), i + 1);
  worker.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(total.load(), 3L * 1999 * 2000 / 2);
}

TEST_F(ThreadsTest, IdleAttachedWorkerDoesNotBlockUnload) {
  call<void>("StoreTripler");
  std::mutex mutex;
  std::condition_variable wake;
  bool called = false, release = false;
  std::thread worker([&] {
    int result = storedFunction()(7);
    std::unique_lock lock(mutex);
    called = result == 21;
    wake.notify_all();
    wake.wait(lock, [&] { return release; });
  });
  {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return called; });
  }
  // The worker is attached to Mono and alive, parked in the root domain.
  domain().unload();
  EXPECT_TRUE(domain().unloaded());
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  wake.notify_all();
  worker.join();
  EXPECT_TRUE(called);
}

TEST_F(ThreadsTest, UnloadAskedForDuringACallWaitsForItToReturn) {
  // The script asks a native to unload the very domain it runs in.
  EXPECT_EQ(call<std::string>("UnloadOwnDomain"), "pending");
  EXPECT_TRUE(domain().unloaded());
}

}  // namespace
}  // namespace script_tests
