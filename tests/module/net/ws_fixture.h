#pragma once
// The bridge fixture for the WebSocket clients: frames stepped with a short real pause until
// what the test waits for has happened, since the servers answer from threads of their own.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/net_io.h"
#include "tests/module/framework/bridge_fixture.h"

namespace net_testing {

class WsTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Loger::isDebug = true;
  }
  // Steps frames until the condition holds (at most about five seconds).
  bool until(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
      if (done()) return true;
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Steps frames for a while, for what must not happen.
  void settle(int frames = 50) {
    for (int i = 0; i < frames; ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

}  // namespace net_testing
