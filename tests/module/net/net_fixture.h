#pragma once
// The bridge fixture with the RPC worker held by a stepped clock: the worker runs a pass only
// when the test says so. The clock is installed once for the whole binary, before the worker
// first starts, and every test leaves the worker's tables as it found them.

#include <memory>

#include "module/net/grpc_client.h"
#include "module/net/grpc_client_thread.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/module/net/stepped_clock.h"

namespace net_testing {

inline SteppedClock& steppedClock() {
  static auto* clock = [] {
    auto made = std::make_shared<SteppedClock>();
    GrpcClientThread::setClock(made);
    return new std::shared_ptr<SteppedClock>(made);
  }();
  return **clock;
}

class NetTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    worker_ = (steppedClock(), GrpcClientThread::instance());
    ASSERT_TRUE(clock().waitAsleep());
  }
  void TearDown() override {
    // Work a test left behind would run in the next test.
    worker_->forget([](const GrpcClientThread::Action&) { return true; });
    GrpcClient::forget([](const grpc_req&) { return true; });
    BridgeTest::TearDown();
  }

  SteppedClock& clock() { return steppedClock(); }
  void runPass() { ASSERT_TRUE(clock().runPass()); }

  GrpcClientThread* worker_ = nullptr;
};

}  // namespace net_testing
