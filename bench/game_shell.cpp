// The game shell's two hand-overs, through the C interface with fixed 1/60 s frames run as
// fast as they go: from "gameinit" to the script's "GameStart", and from "unload" to the end
// of the tear-down (the last manager, the script host, cleaned up; the memory report sent). Each repetition is one game in the same
// module; its row also shows the frames the hand-over took and the process's resident memory
// after the game ended. Each hand-over is compared with the work inside it that no shell can
// skip (see the baselines below).
//
//   bench_game_shell --benchmark_repetitions=20 --benchmark_report_aggregates_only=false
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/ratio_reporter.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/player.h"
#include "gamemodule/gamemodule.h"
#include "scripting/runtime/domain.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kGame = BENCH_GAME;

// Resident memory in bytes.
double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// One module for the whole run; the engine log tells when the hand-overs happen.
struct Shell {
  gamemodule* module = nullptr;
  std::atomic<bool> started{false};
  std::atomic<bool> cleaned{false};
  Clock::time_point startedAt;
  Clock::time_point cleanedAt;

  Shell() {
    engine::Debug::SetEcho(false);
    engine::Debug::AddHook([this](engine::LogType, const std::string& message, const std::string&) {
      if (message.rfind("GameStart of the", 0) == 0) {
        startedAt = Clock::now();
        started = true;
      } else if (message == "GameManager Clear: done") {
        cleanedAt = Clock::now();
        cleaned = true;
      }
    });
    module = gamemodule_create();
    frames(2);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module, 1.0f / 60);
  }
  // Frames until the flag is set; the count.
  int until(std::atomic<bool>& flag) {
    int count = 0;
    while (!flag && count < 1000) {
      gamemodule_step(module, 1.0f / 60);
      ++count;
    }
    return count;
  }
  void send(const std::string& json) { gamemodule_send_to_game(module, json.c_str()); }
  Clock::time_point gameinit() {
    started = false;
    auto sent = Clock::now();
    send(nlohmann::json{{"key", "gamemgr"}, {"method", "gameinit"}, {"userid", "bench"}, {"path", kGame}}.dump());
    return sent;
  }
  Clock::time_point unload() {
    cleaned = false;
    auto sent = Clock::now();
    send(R"({"key":"gamemgr","method":"unload"})");
    return sent;
  }
};

Shell& shell() {
  static Shell instance;
  return instance;
}

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void GameInitToGameStart(benchmark::State& state) {
  Shell& s = shell();
  int frames = 0;
  for (auto _ : state) {
    auto sent = s.gameinit();
    frames = s.until(s.started);
    state.SetIterationTime(seconds(sent, s.startedAt));
    state.PauseTiming();
    s.unload();
    s.until(s.cleaned);
    s.frames(3);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["resident_MB_after"] = residentBytes() / (1024.0 * 1024.0);
}

void UnloadToLastManager(benchmark::State& state) {
  Shell& s = shell();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.gameinit();
    s.until(s.started);
    s.frames(3);
    state.ResumeTiming();
    auto sent = s.unload();
    frames = s.until(s.cleaned);
    state.SetIterationTime(seconds(sent, s.cleanedAt));
    state.PauseTiming();
    s.frames(3);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["resident_MB_after"] = residentBytes() / (1024.0 * 1024.0);
}

// The baselines, the work no shell can skip: the game's two bundles read from disk and its
// assembly loaded into a script domain made beforehand; and the unload of such a domain.
struct LoadedGame {
  std::shared_ptr<scripting::Domain> domain;
  engine::AssetBundle* manifest = nullptr;
  engine::AssetBundle* code = nullptr;

  bool load() {
    manifest = engine::AssetBundle::LoadFromFile(kGame + "/ab/ab");
    code = engine::AssetBundle::LoadFromFile(kGame + "/ab/code.ab");
    auto* assembly = code ? code->LoadAsset<engine::TextAsset>("HotFixProject") : nullptr;
    if (!manifest || !assembly) return false;
    const auto& bytes = assembly->bytes();
    domain->loadAssembly(reinterpret_cast<const char*>(bytes.data()), bytes.size(), "HotFixProject.dll");
    return true;
  }
  void unloadBundles() {
    manifest->Unload(true);
    code->Unload(true);
  }
};

void BundlesAndAssemblyLoad(benchmark::State& state) {
  shell();
  for (auto _ : state) {
    LoadedGame game{scripting::Domain::create("bench")};
    auto begin = Clock::now();
    if (!game.load()) {
      state.SkipWithError("the game's bundles did not load");
      break;
    }
    state.SetIterationTime(seconds(begin, Clock::now()));
    game.domain->unload();
    game.unloadBundles();
  }
  state.counters["resident_MB_after"] = residentBytes() / (1024.0 * 1024.0);
}

void DomainUnloadAlone(benchmark::State& state) {
  shell();
  for (auto _ : state) {
    LoadedGame game{scripting::Domain::create("bench")};
    if (!game.load()) {
      state.SkipWithError("the game's bundles did not load");
      break;
    }
    auto begin = Clock::now();
    game.domain->unload();
    state.SetIterationTime(seconds(begin, Clock::now()));
    game.unloadBundles();
  }
  state.counters["resident_MB_after"] = residentBytes() / (1024.0 * 1024.0);
}

BENCHMARK(BundlesAndAssemblyLoad)->UseManualTime()->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
BENCHMARK(DomainUnloadAlone)->UseManualTime()->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
BENCHMARK(GameInitToGameStart)->UseManualTime()->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
BENCHMARK(UnloadToLastManager)->UseManualTime()->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  int result = bench_support::runWithRatios(
      argc, argv, {{"GameInitToGameStart", "BundlesAndAssemblyLoad"}, {"UnloadToLastManager", "DomainUnloadAlone"}});
  gamemodule_destroy(shell().module);
  return result;
}
