// The tween engine's cost per tween per frame, each against a bare loop in the same run that
// writes the same transforms from precomputed values: 10,000 and 64,000 property tweens on
// local positions (goal: at most 3 times the bare loop), and 10,000 ready-made moves of the
// UI animation runner. The table's items per second give ns per tween per frame
// (1e9 / items_per_second). Two floors under the property tweens: the reads of the cache
// lines their steps reach, without any work, and the clocks writing transforms from a plain
// list, without the tween objects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/framework/ky_update.h"
#include "module/shell/game_manager.h"
#include "module/ui/tween/ky_tween_data.h"
#include "module/ui/tween/ky_ui_animation.h"

namespace {

using engine::Transform;
using engine::Vector3;

constexpr int kFew = 10000;
constexpr int kMany = 64000;
constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
  explicit Scene(int count) {
    engine::Debug::SetEcho(false);
    Manager::GameManager::TEST = false;
    engine::GameObject::Create("scheduler")->AddComponent<kyFramework::ky_update>();
    for (int i = 0; i < count; ++i) targets.push_back(engine::GameObject::Create("t")->transform());
    player.step(kFrame);  // Start
  }
  engine::Player player;
  std::vector<Transform*> targets;
};

Vector3 fromOf(int i) { return Vector3(float(i), 0.0f, 0.0f); }
Vector3 toOf(int i) { return Vector3(float(i), 10.0f, -5.0f); }

// Writes each transform the value a tween would, computed before the loop.
void BareLoop(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene(count);
  std::vector<Vector3> values;
  for (int i = 0; i < count; ++i) values.push_back(fromOf(i) + (toOf(i) - fromOf(i)) * 0.5f);
  for (auto _ : state) {
    for (std::size_t i = 0; i < scene.targets.size(); ++i) scene.targets[i]->setLocalPosition(values[i]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// A local-position tween on each target, merged into the scheduler's table.
std::vector<std::shared_ptr<kyFramework::ky_tweenDataVector3>> playTweens(Scene& scene) {
  std::vector<std::shared_ptr<kyFramework::ky_tweenDataVector3>> tweens;
  for (std::size_t i = 0; i < scene.targets.size(); ++i) {
    auto data = std::make_shared<kyFramework::ky_tweenDataVector3>(fromOf(int(i)), toOf(int(i)));
    data->SetCommonData(std::make_shared<kyFramework::ky_tweenCommonData>(1.0e9f));
    data->transform = scene.targets[i];
    data->CreateTween_LocalPos();
    data->Play();
    tweens.push_back(std::move(data));
  }
  scene.player.step(kFrame);  // merged
  return tweens;
}

void PropertyTweens(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene(count);
  auto tweens = playTweens(scene);
  for (auto _ : state) scene.player.step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}

// The memory floor under PropertyTweens: the same tweens, and per tween one read from each
// cache line its step reaches (the clock, the data object's first line and its values, the
// logic, the target's life token and the transform) in the walk's order, from addresses
// gathered beforehand and without any work.
void PropertyTweenReads(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene(count);
  auto tweens = playTweens(scene);
  struct Chain {
    const kyFramework::ky_tweener* clock;
    const kyFramework::ky_tweenDataVector3* data;
    const void* logic;
    const engine::LifeToken* token;
    const Transform* transform;
  };
  std::vector<Chain> chains;
  for (const auto& [key, list] : kyFramework::ky_update::ins->event_tweeners.dict_main) {
    const kyFramework::ky_tweener* clock = list[0].get();
    // A property tween's clock names its data object as what its step reads first.
    const auto* data = static_cast<const kyFramework::ky_tweenDataVector3*>(
        static_cast<const kyFramework::ky_tweenDataBase*>(clock->prefetchHint()));
    chains.push_back({clock, data, data->Tweener().get(), data->transform.identity(), data->transform.unsafeGet()});
  }
  for (auto _ : state) {
    std::uintptr_t sum = 0;
    for (const Chain& c : chains)
      sum += std::uintptr_t(c.clock->isPlaying) + std::uintptr_t(c.data->transform.unsafeGet()) +
             std::uintptr_t(c.data->fromData.x) + *static_cast<const std::uintptr_t*>(c.logic) +
             std::uintptr_t(c.token->alive) + std::uintptr_t(c.transform->localPosition().x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The floor under PropertyTweens: the same tween clocks advanced from a plain list, each
// update writing its transform from the tween's start and difference, without the table,
// the data object, the logic object or the target's liveness test.
void ClocksWritingTransforms(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene(count);
  struct Target {
    Transform* transform;
    Vector3 from, difference;
  };
  std::vector<Target> targets;
  targets.reserve(std::size_t(count));
  std::vector<std::shared_ptr<kyFramework::ky_tweener>> clocks;
  for (int i = 0; i < count; ++i) {
    targets.push_back({scene.targets[std::size_t(i)], fromOf(i), toOf(i) - fromOf(i)});
    auto clock = kyFramework::makeTweener();
    clock->duration = 1.0e9f;
    clock->PlayForwards();
    clock->event_update = [c = clock.get(), target = &targets.back()] {
      target->transform->setLocalPosition(target->from + target->difference * c->TweenValue());
    };
    clocks.push_back(std::move(clock));
  }
  for (auto _ : state)
    for (auto& clock : clocks) clock->tweenUpdate(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}

void UiAnimationMoves(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene(count);
  for (int i = 0; i < count; ++i) kyFramework::ky_uiAnimation::MoveTo(scene.targets[std::size_t(i)], toOf(i), 1.0e9f);
  scene.player.step(kFrame);  // the runner starts
  for (auto _ : state) scene.player.step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BareLoop)->Arg(kFew)->Arg(kMany);
BENCHMARK(PropertyTweens)->Arg(kFew)->Arg(kMany);
BENCHMARK(PropertyTweenReads)->Arg(kFew)->Arg(kMany);
BENCHMARK(ClocksWritingTransforms)->Arg(kFew)->Arg(kMany);
BENCHMARK(UiAnimationMoves)->Arg(kFew);

}  // namespace

int main(int argc, char** argv) {
  const std::string few = std::to_string(kFew), many = std::to_string(kMany);
  return bench_support::runWithRatios(argc, argv,
                                      {{"PropertyTweens/" + few, "BareLoop/" + few},
                                       {"PropertyTweens/" + many, "BareLoop/" + many},
                                       {"PropertyTweenReads/" + few, "BareLoop/" + few},
                                       {"PropertyTweenReads/" + many, "BareLoop/" + many},
                                       {"ClocksWritingTransforms/" + few, "BareLoop/" + few},
                                       {"ClocksWritingTransforms/" + many, "BareLoop/" + many},
                                       {"UiAnimationMoves/" + few, "BareLoop/" + few}});
}
