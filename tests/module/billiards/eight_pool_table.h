#pragma once
// The standard 8-ball table and rack as the editing tools lay them out, converted for the
// solver, and shots run to rest through the physics job. Header only: the break benchmark
// uses it too. Needs a current engine player.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/jobs/allocator.h"
#include "module/billiards/billiard_fendo_scene.h"
#include "module/billiards/billiard_managed_scene.h"
#include "module/billiards/billiard_scene_conversion.h"
#include "module/billiards/builders/eightpool/eight_pool_table_builder.h"
#include "module/billiards/builders/triangle_rack_builder.h"
#include "module/billiards/fendo/fendo_cue.h"
#include "module/billiards/solvers/physics_job.h"
#include "module/billiards/solvers/physics_job_constants.h"
#include "module/billiards/util_billiards.h"
#include "tests/module/billiards/billiards_table.h"

namespace ovk::builders {

struct TableBuilderProbe {
  static void Build(eightpool::EightPoolTableBuilder& builder) { builder.Build(); }
  static void Build(TriangleRackBuilder& builder) { builder.Build(); }
};

}  // namespace ovk::builders

namespace billiards_test {

using ovk::solvers::PhysicsJob;
using ovk::solvers::PhysicsJobConstants;
using ovk::solvers::PhysicsJobOutput;
using ovk::solvers::PhysicsScene;

// A batch of at most `events` events, ending once their times add up to minimumTime.
inline PhysicsJobConstants batchOf(int events, double minimumTime) {
  PhysicsJobConstants constants;
  constants.MaximumEventsPerStep = events;
  constants.MinimumEventTime = minimumTime;
  return constants;
}

// The components of a group object's children, in child order.
template <class T>
ovk::Array<engine::Ref<T>> componentsUnder(const std::string& group) {
  auto found = ovk::makeArray<engine::Ref<T>>();
  engine::GameObject* root = engine::GameObject::Find(group);
  if (!root) return found;
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    if (T* component = root->transform()->GetChild(i)->gameObject()->GetComponent<T>()) {
      found->push_back(engine::Ref<T>(component));
    }
  }
  return found;
}

// The rack's apex on the foot spot, a quarter of the table from the x < 0 end; the cue ball
// then lies on the long axis between the rack and the head cushion at x = 1.12.
inline constexpr float kFootSpotX = -0.56f;

struct EightPoolTable {
  ovk::BilliardFendoScene components;
  int cueBall = -1;  // index in components.Balls
};

inline EightPoolTable buildEightPoolTable() {
  using namespace ovk::builders;
  auto* table = engine::GameObject::Create("Table Builder")->AddComponent<eightpool::EightPoolTableBuilder>();
  TableBuilderProbe::Build(*table);
  auto* rack = engine::GameObject::Create("Rack Builder")->AddComponent<TriangleRackBuilder>();
  TableBuilderProbe::Build(*rack);
  const float apexX = static_cast<float>((rack->_ballRadius * 1.7320507764816284) * 4);
  engine::GameObject::Find("Balls")->transform()->setPosition({kFootSpotX - apexX, 0.0f, 0.0f});

  EightPoolTable built;
  built.components.Balls = componentsUnder<ovk::fendo::FendoBall>("Balls");
  built.components.Holes = componentsUnder<ovk::fendo::FendoHole>("Holes");
  built.components.Cushions = componentsUnder<ovk::fendo::FendoCushion>("Cushions");
  built.components.Polygons = componentsUnder<ovk::fendo::FendoPolygon>("Playing Area");
  auto* cue = engine::GameObject::Create("Cue")->AddComponent<ovk::fendo::FendoCue>();
  built.components.Cues = ovk::makeArray<engine::Ref<ovk::fendo::FendoCue>>({cue});
  built.cueBall = ovk::BilliardSceneConversion::GetIndex(built.components.Balls, 0);
  return built;
}

// Strikes the ball through its centre toward -x (toward the rack) and marks it struck.
inline void strikeTowardRack(std::vector<Ball>& balls, int index, const Cue& cue, double speed,
                             const PhysicsSolver& solver) {
  Ball& ball = balls[static_cast<std::size_t>(index)];
  solver.ResolveBallCueImpact(ball, cue, speed, -90.0, 0.0, {0.0, 0.0});
  ball.State = State::Struck;
}

struct ShotLog {
  std::vector<Event> events;
  std::vector<Ball> balls;  // at the end
  int batches = 0;
  bool atRest = false;  // ended on an event of type None
};

// Runs batches from a fresh event count until a batch ends at rest or maxEvents events were
// found.
inline ShotLog runToRest(const PhysicsJob& job, std::size_t maxEvents) {
  ShotLog log;
  job.Output.ResetEventCount();
  while (log.events.size() < maxEvents) {
    UtilBilliards::DoScheduleComplete(job);
    ++log.batches;
    const std::int32_t count = job.Output.GetEventCount();
    for (std::int32_t i = 0; i < count; ++i) log.events.push_back(job.Output.Events[i]);
    if (job.Output.GetLastEvent().Type == EventType::None) {
      log.atRest = true;
      break;
    }
  }
  log.balls = job.Scene.Balls.ToArray();
  return log;
}

}  // namespace billiards_test
