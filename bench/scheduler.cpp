// The frame scheduler's per-frame cost per entry, against a bare loop that calls the same
// callables: 64,000 keyed tweeners (goal: at most 3 times the bare loop) and 10,000 update
// callbacks (goal: at most 2 times). The tweener clocks advanced without the table show
// what the clock itself adds. Also the cost of starting a tweener when the pool has one to
// hand out, against starting one that must be allocated.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/framework/ky_update.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_update;

constexpr int kTweeners = 64000;
constexpr int kUpdates = 10000;
constexpr int kStarts = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The callables of every benchmark: each adds what it is given to a slot of its own.
std::vector<std::function<void(float)>> makeCallables(int count, std::vector<float>& slots) {
  slots.assign(std::size_t(count), 0.0f);
  std::vector<std::function<void(float)>> callables;
  callables.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    float* slot = &slots[std::size_t(i)];
    callables.emplace_back([slot](float v) { benchmark::DoNotOptimize(*slot += v); });
  }
  return callables;
}

std::vector<Key> makeKeys(int count, const char* prefix) {
  std::vector<Key> keys;
  keys.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) keys.emplace_back(prefix + std::to_string(i));
  return keys;
}

struct Scene {
  Scene() {
    engine::Debug::SetEcho(false);
    engine::GameObject::Create("scheduler")->AddComponent<ky_update>();
    player.step(kFrame);  // Start
  }
  engine::Player player;
};

void BareLoop(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<float> slots;
  auto callables = makeCallables(count, slots);
  float value = 0.5f;
  for (auto _ : state) {
    for (auto& callable : callables) callable(value);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void SchedulerTweeners(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene;
  std::vector<float> slots;
  auto callables = makeCallables(count, slots);
  auto keys = makeKeys(count, "tween");
  for (int i = 0; i < count; ++i) ky_update::Tweener(keys[std::size_t(i)], callables[std::size_t(i)], 1.0e9f);
  scene.player.step(kFrame);  // merged
  for (auto _ : state) scene.player.step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}

void SchedulerUpdates(benchmark::State& state) {
  Scene scene;
  std::vector<float> slots;
  auto callables = makeCallables(kUpdates, slots);
  auto keys = makeKeys(kUpdates, "update");
  for (int i = 0; i < kUpdates; ++i) ky_update::doUpdate(keys[std::size_t(i)], callables[std::size_t(i)]);
  scene.player.step(kFrame);  // merged
  for (auto _ : state) scene.player.step(kFrame);
  state.SetItemsProcessed(state.iterations() * kUpdates);
}

// The same tweener clocks advanced from a plain list, without the scheduler's table: what
// the clock itself costs on top of the bare loop.
void TweenerClocksAlone(benchmark::State& state) {
  std::vector<float> slots;
  auto callables = makeCallables(kTweeners, slots);
  std::vector<std::shared_ptr<kyFramework::ky_tweener>> tweeners;
  for (int i = 0; i < kTweeners; ++i) {
    auto tweener = kyFramework::makeTweener();
    tweener->duration = 1.0e9f;
    tweener->PlayForwards();
    tweener->event_update = [t = tweener.get(), &callable = callables[std::size_t(i)]] { callable(t->TweenValue()); };
    tweeners.push_back(std::move(tweener));
  }
  for (auto _ : state)
    for (auto& tweener : tweeners) tweener->tweenUpdate(kFrame);
  state.SetItemsProcessed(state.iterations() * kTweeners);
}

// kStarts tweeners started under keys of their own; between iterations they are merged,
// removed and merged again, which pools them, and the allocating case then empties the pool.
void TweenerStart(benchmark::State& state, bool fromPool) {
  Scene scene;
  std::vector<float> slots;
  auto callables = makeCallables(1, slots);
  auto keys = makeKeys(kStarts, "start");
  auto recycle = [&] {
    scene.player.step(kFrame);
    for (const Key& key : keys) ky_update::ClearTweener(key);
    scene.player.step(kFrame);
    if (!fromPool) ky_update::ins->tweener_pool.clear();
  };
  for (const Key& key : keys) ky_update::Tweener(key, callables[0], 1.0f);
  recycle();
  for (auto _ : state) {
    for (const Key& key : keys) benchmark::DoNotOptimize(ky_update::Tweener(key, callables[0], 1.0f));
    state.PauseTiming();
    recycle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStarts);
}

BENCHMARK(BareLoop)->Arg(kTweeners)->Arg(kUpdates);
BENCHMARK(TweenerClocksAlone);
BENCHMARK(SchedulerTweeners)->Arg(kTweeners);
BENCHMARK(SchedulerUpdates);
BENCHMARK_CAPTURE(TweenerStart, pooled, true);
BENCHMARK_CAPTURE(TweenerStart, allocated, false);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(
      argc, argv,
      {{"SchedulerTweeners/" + std::to_string(kTweeners), "BareLoop/" + std::to_string(kTweeners)},
       {"TweenerClocksAlone", "BareLoop/" + std::to_string(kTweeners)},
       {"SchedulerUpdates", "BareLoop/" + std::to_string(kUpdates)},
       {"TweenerStart/pooled", "TweenerStart/allocated"}});
}
