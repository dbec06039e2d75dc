// The cost per call of the module's queues as they grow: host messages sent in one frame
// (through SendToGame to a listener, and out again through SendToNative to the recording
// host), and delayed calls queued in one frame. Each size is given per call and as a ratio
// ("x_per_call_at_1000") to the same queue holding 1,000 calls, measured first in this run:
// a queue whose cost per call stays flat keeps that ratio near 1 at 200,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/debug.h"
#include "host/module_host.h"
#include "host/recording_host.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"

namespace {

const std::string kMessage = R"({"key":"echo","method":"ping","msg":"a short message","n":"1"})";

// The time per call at 1,000 calls, per benchmark.
std::map<std::string, double> baselineNsPerCall;

struct PerCallTimer {
  PerCallTimer(benchmark::State& s, std::string name) : state(s), name(std::move(name)) {}
  ~PerCallTimer() {
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double calls = double(state.iterations()) * double(state.range(0));
    const double perCall = spent.count() / calls;
    if (state.range(0) == 1000) baselineNsPerCall[name] = perCall;
    state.counters["ns_per_call"] = perCall;
    if (baselineNsPerCall.count(name)) state.counters["x_per_call_at_1000"] = perCall / baselineNsPerCall[name];
    state.SetItemsProcessed(std::int64_t(calls));
  }
  benchmark::State& state;
  std::string name;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct Module {
  Module() {
    engine::Debug::SetEcho(false);
    host.step(0.016f);
    host.step(0.016f);
    recording->clear();
  }
  std::shared_ptr<host::RecordingHost> recording = std::make_shared<host::RecordingHost>();
  host::ModuleHost host{recording};
};

// N host messages in one frame, each answered by the listener with a message to the host;
// the frames that take both out.
void HostMessagesInOneFrame(benchmark::State& state) {
  Module module;
  const int count = int(state.range(0));
  kyFramework::kyNative::AddListener(
      "echo", [](const kyFramework::Json&) { kyFramework::kyNative::SendToNative("echo", "pong"); });
  PerCallTimer timer(state, "host");
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) module.host.SendToGame(kMessage);
    for (int frame = 0; frame < 4; ++frame) module.host.step(0.016f);
    if (module.recording->count() != std::size_t(count)) state.SkipWithError("messages were lost");
    module.recording->clear();
  }
}

// N delayed calls queued in one frame, half due at once and half a frame later, and the
// frames that run them.
void DelayedCallsInOneFrame(benchmark::State& state) {
  Module module;
  const int count = int(state.range(0));
  long ran = 0;
  PerCallTimer timer(state, "later");
  for (auto _ : state) {
    for (int i = 0; i < count; ++i)
      kyFramework::ky_update::doLater(
          "bench", [&ran] { ++ran; }, (i & 1) ? 0.016f : 0.0f);
    for (int frame = 0; frame < 4; ++frame) module.host.step(0.016f);
  }
  if (ran != long(state.iterations()) * count) state.SkipWithError("delayed calls were lost");
}

}  // namespace

BENCHMARK(HostMessagesInOneFrame)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(DelayedCallsInOneFrame)->Arg(1000)->Arg(80000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
