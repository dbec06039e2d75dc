// What a call across the script boundary costs, per call, against the same call made from
// native code to native code in the same run: script to native (bound internal calls) and
// native to script (unmanaged thunks; mono_runtime_invoke where structs travel), for a call
// without arguments, with a text and with two 3D vectors. Each loop makes 1000 calls; the
// ratios at the end compare each row with its native-to-native baseline; the engine buffer
// rows (a script writing and reading NativeArray entries) compare with a bare script-to-native
// call; a script's finally and catch blocks compare with the same body without them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/scripts/bench_natives.h"
#include "engine/core/debug.h"
#include "scripting/binding/binding.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/script_time_limit.h"

namespace {

constexpr int kCallsPerLoop = 1000;
const std::string kText = "eleven char";
const engine::Vector3 kA{1, 2, 3};
const engine::Vector3 kB{4, 5, 6};

struct ScriptWorld {
  std::shared_ptr<scripting::Domain> domain;
  MonoClass* loops = nullptr;

  ScriptWorld() {
    engine::Debug::SetEcho(false);
    // The thunk benchmarks measure thunks: under a script time limit the main thread calls
    // through mono_runtime_invoke instead, which NativeToScriptVoidUnderTimeLimit measures.
    scripting::ScriptTimeLimit::setSeconds(0);
    std::ifstream in(BENCH_SCRIPT_ASSEMBLY, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    domain = scripting::Domain::create("bench");
    domain->loadAssembly(bytes, "BenchScripts.dll");
    loops = domain->findClass("Bench.Loops");
  }
  MonoMethod* method(const char* name, int params) { return scripting::findMethod(loops, name, params); }
};

ScriptWorld& world() {
  static ScriptWorld instance;
  return instance;
}

// The baselines call through pointers the optimiser cannot see through, as a call into a
// bound native cannot be inlined either.
void (*volatile emptyFn)() = &bench_natives::empty;
void (*volatile textFn)(const std::string&) = &bench_natives::takeText;
void (*volatile vectorsFn)(const engine::Vector3&, const engine::Vector3&) = &bench_natives::takeVectors;

void perCall(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kCallsPerLoop); }

// ---- native to native

void NativeVoid(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) emptyFn();
  perCall(state);
}

void NativeText(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) textFn(kText);
  perCall(state);
}

void NativeVectors(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) vectorsFn(kA, kB);
  perCall(state);
}

// ---- script to native: the loop runs in the script

void ScriptToNativeVoid(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(int)> loop(world().method("CallEmpty", 1));
  for (auto _ : state) loop.invokeStatic(kCallsPerLoop);
  perCall(state);
}

void ScriptToNativeText(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(int, std::string)> loop(world().method("CallText", 2));
  for (auto _ : state) loop.invokeStatic(kCallsPerLoop, kText);
  perCall(state);
}

void ScriptToNativeVectors(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(int)> loop(world().method("CallVectors", 1));
  for (auto _ : state) loop.invokeStatic(kCallsPerLoop);
  perCall(state);
}

// ---- engine buffer entries written and read by the script, 1000 per loop

void ScriptLoop(benchmark::State& state, const char* name) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(int)> loop(world().method(name, 1));
  for (auto _ : state) loop.invokeStatic(kCallsPerLoop);
  perCall(state);
}
void ScriptBufferWriteInt(benchmark::State& state) { ScriptLoop(state, "WriteInts"); }
void ScriptBufferReadInt(benchmark::State& state) { ScriptLoop(state, "ReadInts"); }
void ScriptBufferWriteEvent(benchmark::State& state) { ScriptLoop(state, "WriteEvents"); }
// An output's AddEvent, with a ResetEventCount every eight: member calls that read the
// record's buffer fields.
void ScriptOutputAddEvent(benchmark::State& state) { ScriptLoop(state, "AddEvents"); }

// ---- a script's own blocks, 1000 per loop: bare, left through a finally block, and an
// exception thrown and caught

void ScriptPlainBodies(benchmark::State& state) { ScriptLoop(state, "PlainBodies"); }
void ScriptFinallyBlocks(benchmark::State& state) { ScriptLoop(state, "FinallyBlocks"); }
void ScriptCaughtExceptions(benchmark::State& state) { ScriptLoop(state, "CaughtExceptions"); }

// ---- native to script: callbacks through thunks, inside the domain

void NativeToScriptVoid(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void()> callback(world().method("Empty", 0));
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) callback.invokeStatic();
  perCall(state);
}

void NativeToScriptText(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(std::string)> callback(world().method("TakeText", 1));
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) callback.invokeStatic(kText);
  perCall(state);
}

void NativeToScriptVectors(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  scripting::Thunk<void(engine::Vector3, engine::Vector3)> callback(world().method("TakeVectors", 2));
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) callback.invokeStatic(kA, kB);
  perCall(state);
}

// The same void callback entering and leaving the domain on each call, as a component's
// per-frame call or a worker's call does.
void NativeToScriptVoidWithDomainSwitch(benchmark::State& state) {
  scripting::Thunk<void()> callback;
  {
    scripting::DomainScope scope(*world().domain);
    callback = scripting::Thunk<void()>(world().method("Empty", 0));
  }
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) {
      scripting::DomainScope scope(*world().domain);
      callback.invokeStatic();
    }
  perCall(state);
}

// mono_runtime_invoke for comparison with the thunk.
void NativeToScriptVoidByInvoke(benchmark::State& state) {
  scripting::DomainScope scope(*world().domain);
  MonoMethod* target = world().method("Empty", 0);
  for (auto _ : state)
    for (int i = 0; i < kCallsPerLoop; ++i) scripting::invoke(target, nullptr, nullptr);
  perCall(state);
}

// The void callback through a Thunk while a script time limit is set, as the frames' thread
// calls scripts by default.
void NativeToScriptVoidUnderTimeLimit(benchmark::State& state) {
  scripting::ScriptTimeLimit::setSeconds(scripting::ScriptTimeLimit::kDefaultSeconds);
  {
    scripting::DomainScope scope(*world().domain);
    scripting::Thunk<void()> callback(world().method("Empty", 0));
    for (auto _ : state)
      for (int i = 0; i < kCallsPerLoop; ++i) callback.invokeStatic();
  }
  scripting::ScriptTimeLimit::setSeconds(0);
  perCall(state);
}

BENCHMARK(NativeVoid);
BENCHMARK(ScriptToNativeVoid);
BENCHMARK(NativeToScriptVoid);
BENCHMARK(NativeToScriptVoidWithDomainSwitch);
BENCHMARK(NativeToScriptVoidByInvoke);
BENCHMARK(NativeToScriptVoidUnderTimeLimit);
BENCHMARK(NativeText);
BENCHMARK(ScriptToNativeText);
BENCHMARK(NativeToScriptText);
BENCHMARK(NativeVectors);
BENCHMARK(ScriptToNativeVectors);
BENCHMARK(NativeToScriptVectors);
BENCHMARK(ScriptBufferWriteInt);
BENCHMARK(ScriptBufferReadInt);
BENCHMARK(ScriptBufferWriteEvent);
BENCHMARK(ScriptOutputAddEvent);
BENCHMARK(ScriptPlainBodies);
BENCHMARK(ScriptFinallyBlocks);
BENCHMARK(ScriptCaughtExceptions);

}  // namespace

int main(int argc, char** argv) {
  int status = bench_support::runWithRatios(argc, argv,
                                            {{"ScriptToNativeVoid", "NativeVoid"},
                                             {"NativeToScriptVoid", "NativeVoid"},
                                             {"NativeToScriptVoidWithDomainSwitch", "NativeVoid"},
                                             {"NativeToScriptVoidByInvoke", "NativeVoid"},
                                             {"NativeToScriptVoidUnderTimeLimit", "NativeVoid"},
                                             {"NativeToScriptVoidUnderTimeLimit", "NativeToScriptVoid"},
                                             {"ScriptToNativeText", "NativeText"},
                                             {"NativeToScriptText", "NativeText"},
                                             {"ScriptToNativeVectors", "NativeVectors"},
                                             {"NativeToScriptVectors", "NativeVectors"},
                                             {"ScriptBufferWriteInt", "ScriptToNativeVoid"},
                                             {"ScriptBufferReadInt", "ScriptToNativeVoid"},
                                             {"ScriptBufferWriteEvent", "ScriptToNativeVoid"},
                                             {"ScriptOutputAddEvent", "ScriptToNativeVoid"},
                                             {"ScriptFinallyBlocks", "ScriptPlainBodies"},
                                             {"ScriptCaughtExceptions", "ScriptPlainBodies"}});
  // Mono leaves the process without flushing what is still buffered.
  std::fflush(stdout);
  return status;
}
