/*
 * Checks that log calls reach the registered hooks with their level, message and stack, also when
 * a hook logs itself or several threads log at once. LogCapture collects the entries that the
 * tests compare.
 */
#include "engine/core/debug.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/exception.h"
#include "tests/support/log_capture.h"

using engine::Debug;
using engine::LogType;

TEST(Debug, HookReceivesEveryLevelAndExceptionStack) {
  testing_support::LogCapture log;
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogException(engine::ArgumentException("bad key", "at Caller.Method"));
  auto entries = log.entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].type, LogType::Info);
  EXPECT_EQ(entries[1].type, LogType::Warning);
  EXPECT_EQ(entries[2].type, LogType::Error);
  EXPECT_EQ(entries[3].message, "bad key");
  EXPECT_EQ(entries[3].stack, "at Caller.Method");
}

TEST(Debug, HookMayLogAndManyThreadsMayLogAtOnce) {
  testing_support::LogCapture log;
  bool inner = false;
  // The hook logs from inside a log call, so hooks must not run under a lock that a nested call
  // would wait for. The flag limits it to one extra message.
  auto id = Debug::AddHook([&](LogType, const std::string& m, const std::string&) {
    if (m == "outer" && !inner) {
      inner = true;
      Debug::Log("from hook");
    }
  });
  Debug::Log("outer");
  Debug::RemoveHook(id);
  EXPECT_TRUE(log.contains("from hook"));

  log.clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Debug::Log("x");
    });
  for (auto& t : threads) t.join();
  // 8 threads times 200 messages: none may be lost or doubled.
  EXPECT_EQ(log.entries().size(), 1600u);
}
