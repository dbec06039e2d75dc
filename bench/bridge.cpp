// Messages per second through the bridge: host texts in through SendToGame to a listener,
// and sends out through SendToNative to the recording host and to a real JVM over JNI. Each
// figure is also given as a ratio ("x_parse_dump") to parsing and dumping the same JSON
// alone, measured first in the same run.
#include <jni.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/debug.h"
#include "host/jni_host.h"
#include "host/module_host.h"
#include "host/recording_host.h"
#include "module/framework/ky_native.h"
#include "module/framework/native_android.h"

namespace {

constexpr int kBatch = 1000;  // messages per frame
double baselineNsPerMessage = 0.0;

const std::string kMessage =
    R"({"key":"grpc","method":"Login","msg":"CgRsb2dpbhIKMTIzNDU2Nzg5MBoMc2Vzc2lvbi10b2tlbg==",)"
    R"("ip":"10.0.0.1","port":"443","Uid":"123456789","tz":"Asia/Shanghai"})";

kyFramework::StringMap messageMap() {
  kyFramework::StringMap map;
  auto parsed = kyFramework::Json::parse(kMessage);
  for (const auto& [name, value] : parsed.items()) map.Set(name, value.get<std::string>());
  return map;
}

// Sets the ratio counter from the wall time the loop took.
struct RatioTimer {
  explicit RatioTimer(benchmark::State& s) : state(s) {}
  ~RatioTimer() {
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    double perMessage = spent.count() / (double(state.iterations()) * kBatch);
    if (baselineNsPerMessage == 0.0) baselineNsPerMessage = perMessage;
    state.counters["x_parse_dump"] = perMessage / baselineNsPerMessage;
    state.SetItemsProcessed(state.iterations() * kBatch);
  }
  benchmark::State& state;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

void ParseAndDumpAlone(benchmark::State& state) {
  baselineNsPerMessage = 0.0;
  RatioTimer timer(state);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      auto parsed = kyFramework::Json::parse(kMessage);
      benchmark::DoNotOptimize(kyFramework::dumpCompact(parsed));
    }
  }
}

// A module with the given far end, started and past its start-up messages.
struct Module {
  explicit Module(std::shared_ptr<kyFramework::NativeHost> outgoing) : host(std::move(outgoing)) {
    engine::Debug::SetEcho(false);
    host.step(0.016f);
    host.step(0.016f);
  }
  host::ModuleHost host;
};

// One batch of sends, and the two frames that take them out.
void sendBatch(Module& module, const kyFramework::StringMap& map) {
  for (int i = 0; i < kBatch; ++i) kyFramework::kyNative::SendToNative("grpc", "Login", &map);
  module.host.step(0.016f);
  module.host.step(0.016f);
}

void SendToGameToAListener(benchmark::State& state) {
  Module module(std::make_shared<host::RecordingHost>());
  long received = 0;
  kyFramework::kyNative::AddListener("grpc",
                                     [&](const kyFramework::Json& m) { received += static_cast<long>(m.size()); });
  RatioTimer timer(state);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) module.host.SendToGame(kMessage);
    module.host.step(0.016f);
    module.host.step(0.016f);
  }
  benchmark::DoNotOptimize(received);
}

void SendToNativeToTheRecordingHost(benchmark::State& state) {
  auto recording = std::make_shared<host::RecordingHost>();
  Module module(recording);
  const kyFramework::StringMap map = messageMap();
  RatioTimer timer(state);
  for (auto _ : state) {
    sendBatch(module, map);
    recording->clear();
  }
}

JavaVM* startJvm(JNIEnv** env) {
  static JavaVM* vm = nullptr;
  static JNIEnv* mainEnv = nullptr;
  if (!vm) {
    std::string classPath = std::string("-Djava.class.path=") + HOST_JAVA_CLASS_PATH;
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    void* raw = nullptr;
    if (JNI_CreateJavaVM(&vm, &raw, &args) != JNI_OK) return nullptr;
    mainEnv = static_cast<JNIEnv*>(raw);
  }
  *env = mainEnv;
  return vm;
}

void SendToNativeThroughJni(benchmark::State& state) {
  JNIEnv* env = nullptr;
  JavaVM* vm = startJvm(&env);
  if (!vm) {
    state.SkipWithError("the JVM did not start");
    return;
  }
  Module module(std::make_shared<host::JniHost>(vm, env, kyFramework::native_android::JAVA_CLASS));
  const kyFramework::StringMap map = messageMap();
  RatioTimer timer(state);
  for (auto _ : state) sendBatch(module, map);
}

}  // namespace

BENCHMARK(ParseAndDumpAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(SendToGameToAListener)->Unit(benchmark::kMillisecond);
BENCHMARK(SendToNativeToTheRecordingHost)->Unit(benchmark::kMillisecond);
BENCHMARK(SendToNativeThroughJni)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
