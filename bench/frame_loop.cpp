// Cost of the player's Update pass per component, against a plain loop that makes the same
// virtual call over the same objects. The ratio of the two is the figure to watch. Also the
// cost of destroying objects, per object, at two counts: it should not grow with the count.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"

namespace {

constexpr int kComponents = 10000;

class Counter : public engine::Behaviour {
 public:
  void Update() override { benchmark::DoNotOptimize(++count); }
  long count = 0;
};

void PlayerUpdatePass(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Player player;
  for (int i = 0; i < kComponents; ++i) engine::GameObject::Create("c")->AddComponent<Counter>();
  player.step(0.016f);  // Start everything first
  for (auto _ : state) player.step(0.016f);
  state.SetItemsProcessed(state.iterations() * kComponents);
}

void PlainVirtualLoop(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Player player;
  std::vector<engine::Behaviour*> objects;
  for (int i = 0; i < kComponents; ++i) objects.push_back(engine::GameObject::Create("c")->AddComponent<Counter>());
  for (auto _ : state) {
    for (auto* o : objects) o->Update();
    for (auto* o : objects) o->LateUpdate();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}

// Destroys `range(0)` objects in one frame, from the newest to the oldest.
void DestroyObjects(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Player player;
  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < count; ++i) objects.push_back(engine::GameObject::Create("d"));
    player.step(0.016f);
    state.ResumeTiming();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) engine::Object::Destroy(*it);
    player.step(0.016f);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(PlainVirtualLoop);
BENCHMARK(PlayerUpdatePass);
BENCHMARK(DestroyObjects)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
