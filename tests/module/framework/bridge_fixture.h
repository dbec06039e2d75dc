#pragma once
// A fresh player whose start scene carries the scheduler and the bridge, as the module's
// start scene does, with a recording host at the far end. The start-up messages are past
// when a test begins.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "host/recording_host.h"
#include "module/framework/failure_report.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/framework/native_android.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class BridgeTest : public EngineTest {
 protected:
  void SetUp() override {
    kyFramework::native_android::SetHost(host_);
    scheduler_ = engine::GameObject::Create("ky_update")->AddComponent<kyFramework::ky_update>();
    bridge_ = engine::GameObject::Create("kyNative")->AddComponent<kyFramework::kyNative>();
    steps(2);
    host_->clear();
    log().clear();
  }

  void TearDown() override {
    EngineTest::TearDown();
    kyFramework::kyNative::Clear();
    kyFramework::native_android::SetHost(nullptr);
    kyFramework::installFailureReport(nullptr);
    Loger::isDebug = false;
  }

  host::RecordingHost& host() { return *host_; }
  std::vector<host::HostMessage> sent(const std::string& key, const std::string& method) {
    return host_->messages(key, method);
  }
  // The host log entries sent so far, each as its one (or two) name and value pairs.
  std::vector<host::HostMessage> hostLog() { return sent("pel", "uop_navite_log"); }

  std::shared_ptr<host::RecordingHost> host_ = std::make_shared<host::RecordingHost>();
  kyFramework::ky_update* scheduler_ = nullptr;
  kyFramework::kyNative* bridge_ = nullptr;
};

}  // namespace testing_support
