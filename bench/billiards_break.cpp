// The break on the standard table as the editing tools lay it out: the cue ball on the long
// axis between the head cushion and the rack, struck along that axis through its centre, run
// to rest. Each at 4, 8 and 12 m/s, with time per break, events per break and per second:
//   - DirectLoop: searched and applied one event at a time without the job, with the culled
//     search. Baseline: ExhaustiveLoop, the same with the search that evaluates every
//     candidate (the search as first written), so the ratio is what the culling saves.
//   - Break: through the physics job in batches of a frame's events, culled. Baselines:
//     DirectLoop (the cost of the batches and the worker hand-off) and ExhaustiveBreak (the
//     job with the exhaustive search).
//   - JobAgainstDirect: a direct break and one through the job in turn, timed each, with the
//     ratio of their medians and of their fastest runs.
//   - HandOff, HandOffEvents: the floor under the job's cost, one hand-off to the worker and
//     back with nothing to do, and with a batch's worth of events written there and read
//     back here (arg: events per batch); times the batches per break, against DirectLoop.
//   - JitteredBreaks: 1,000 breaks at 8 m/s, each with every rack ball moved by up to a
//     micrometre; how many came to rest within their event cap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/player.h"
#include "engine/jobs/job.h"
#include "tests/module/billiards/eight_pool_table.h"

namespace {

using namespace billiards_test;

constexpr std::size_t kEventCap = 20000;

struct Table {
  std::vector<Ball> balls;
  std::vector<Hole> holes;
  std::vector<Cushion> cushions;
  Cue cue;
  int cueBall = -1;
};

// Laid out once by the builders in a player of its own, then kept as records.
const Table& table() {
  static const Table built = [] {
    engine::Debug::SetEcho(false);
    engine::Player player;
    const EightPoolTable layout = buildEightPoolTable();
    const ovk::BilliardManagedScene managed(layout.components);
    return Table{*managed.Balls, *managed.Holes, *managed.Cushions, (*layout.components.Cues)[0]->Data(),
                 layout.cueBall};
  }();
  return built;
}

using Mode = PhysicsSolver::SearchMode;

const PhysicsSolver& solver(Mode mode = Mode::Culled) {
  static const PhysicsSolver culled(tableConstants(false), Mode::Culled);
  static const PhysicsSolver exhaustive(tableConstants(false), Mode::Exhaustive);
  return mode == Mode::Culled ? culled : exhaustive;
}

// Up to 64 events, or a frame's worth of simulated time.
PhysicsJobConstants frameBatches() { return batchOf(64, 1.0 / 60.0); }

// A job over the table's pockets and cushions; the balls come with Reset.
struct Rig {
  PhysicsScene scene;
  PhysicsJobOutput output;
  PhysicsJob job;
  explicit Rig(Mode mode = Mode::Culled)
      : scene(ovk::BilliardManagedScene(ovk::makeArray(table().balls), ovk::makeArray(table().holes),
                                        ovk::makeArray(table().cushions), ovk::makeArray<ovk::objects::Polygon>()),
              engine::Allocator::Persistent),
        output(frameBatches(), engine::Allocator::Persistent),
        job(solver(mode), scene, output, frameBatches()) {}
  ~Rig() { job.Dispose(); }

  ShotLog breakWith(std::vector<Ball> balls, double speed) {
    strikeTowardRack(balls, table().cueBall, table().cue, speed, solver());
    job.Reset(balls);
    return runToRest(job, kEventCap);
  }
};

void JobBreaks(benchmark::State& state, Mode mode) {
  const double speed = static_cast<double>(state.range(0));
  Rig rig(mode);
  std::size_t events = 0, batches = 0;
  for (auto _ : state) {
    const ShotLog log = rig.breakWith(table().balls, speed);
    if (!log.atRest) state.SkipWithError("the break did not come to rest");
    events += log.events.size();
    batches += static_cast<std::size_t>(log.batches);
  }
  // Each batch is one hand-off to a worker and back.
  state.counters["batches_per_break"] = benchmark::Counter(static_cast<double>(batches) / state.iterations());
  state.counters["events_per_break"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
  state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}

void DirectBreaks(benchmark::State& state, Mode mode) {
  const double speed = static_cast<double>(state.range(0));
  const PhysicsSolver& s = solver(mode);
  std::size_t events = 0;
  for (auto _ : state) {
    TableScene scene{table().balls, table().holes, table().cushions};
    strikeTowardRack(scene.balls, table().cueBall, table().cue, speed, s);
    // Search and apply until nothing happens, as the job does without its batches.
    for (std::size_t n = 0; n < kEventCap; ++n) {
      const Event e = s.GetNextEvent(scene.view());
      ++events;
      if (e.Type == EventType::None) break;
      s.Step(scene.view(), e);
    }
  }
  state.counters["events_per_break"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
  state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}

void Break(benchmark::State& state) { JobBreaks(state, Mode::Culled); }
void ExhaustiveBreak(benchmark::State& state) { JobBreaks(state, Mode::Exhaustive); }
void DirectLoop(benchmark::State& state) { DirectBreaks(state, Mode::Culled); }
void ExhaustiveLoop(benchmark::State& state) { DirectBreaks(state, Mode::Exhaustive); }

void JitteredBreaks(benchmark::State& state) {
  Rig rig;
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> micrometre(-1e-6, 1e-6);
  int withinCap = 0, breaks = 0;
  std::size_t events = 0, most = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      std::vector<Ball> balls = table().balls;
      for (std::size_t b = 0; b < balls.size(); ++b) {
        if (static_cast<int>(b) == table().cueBall) continue;
        balls[b].Position.x += micrometre(random);
        balls[b].Position.z += micrometre(random);
      }
      const ShotLog log = rig.breakWith(std::move(balls), 8.0);
      ++breaks;
      withinCap += log.atRest ? 1 : 0;
      events += log.events.size();
      if (log.events.size() > most) most = log.events.size();
    }
  }
  state.counters["breaks"] = benchmark::Counter(breaks);
  state.counters["within_cap"] = benchmark::Counter(withinCap);
  state.counters["event_cap"] = benchmark::Counter(static_cast<double>(kEventCap));
  state.counters["events_per_break"] = benchmark::Counter(static_cast<double>(events) / breaks);
  state.counters["most_events"] = benchmark::Counter(static_cast<double>(most));
}

// One direct break, then one through the job, and again: both see the same load on a busy
// machine, so the ratio of their medians (and of their fastest runs) holds better than that
// of two benchmarks run minutes apart. The idle worker stops spinning during the direct
// break, so it is woken before the job's break, untimed: between the breaks of Break it is
// awake, and its wake-up is not what this compares.
void JobAgainstDirect(benchmark::State& state) {
  const double speed = static_cast<double>(state.range(0));
  const PhysicsSolver& s = solver();
  Rig rig;
  std::vector<double> direct, job;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TableScene scene{table().balls, table().holes, table().cushions};
    strikeTowardRack(scene.balls, table().cueBall, table().cue, speed, s);
    for (std::size_t n = 0; n < kEventCap; ++n) {
      const Event e = s.GetNextEvent(scene.view());
      if (e.Type == EventType::None) break;
      s.Step(scene.view(), e);
    }
    const auto wake = [] {};
    engine::JobSystem::RunAndWait(wake);
    const auto between = std::chrono::steady_clock::now();
    const ShotLog log = rig.breakWith(table().balls, speed);
    const auto end = std::chrono::steady_clock::now();
    if (!log.atRest || log.balls.size() != scene.balls.size()) state.SkipWithError("the breaks differ");
    direct.push_back(std::chrono::duration<double>(between - start).count());
    job.push_back(std::chrono::duration<double>(end - between).count());
  }
  std::sort(direct.begin(), direct.end());
  std::sort(job.begin(), job.end());
  const std::size_t middle = direct.size() / 2;
  state.counters["direct_ms"] = benchmark::Counter(direct[middle] * 1e3);
  state.counters["job_ms"] = benchmark::Counter(job[middle] * 1e3);
  state.counters["ratio_median"] = benchmark::Counter(job[middle] / direct[middle]);
  state.counters["ratio_fastest"] = benchmark::Counter(job.front() / direct.front());
}

// One hand-off to the spinning worker and back, with no work: what a batch pays at least.
void HandOff(benchmark::State& state) {
  int calls = 0;
  const auto work = [&calls] { ++calls; };
  for (auto _ : state) engine::JobSystem::RunAndWait(work);
  benchmark::DoNotOptimize(calls);
}

// The same with the events of a batch written on the worker into an output and read back
// here, as the job and the caller do: the cache lines that cross between the two threads.
void HandOffEvents(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  PhysicsJobOutput output(frameBatches(), engine::Allocator::Persistent);
  const auto batch = [&] {
    output.ResetEventCount();
    for (std::int32_t i = 0; i < count; ++i) {
      Event e;
      e.Time = 1e-4 * i;
      e.BallIndex = i;
      output.AddEvent(e);
    }
  };
  std::vector<Event> log;
  log.reserve(static_cast<std::size_t>(count));
  for (auto _ : state) {
    engine::JobSystem::RunAndWait(batch);
    log.clear();
    for (std::int32_t i = 0; i < output.GetEventCount(); ++i) log.push_back(output.Events[i]);
    benchmark::DoNotOptimize(log.data());
  }
  output.Dispose();
}

BENCHMARK(Break)->ArgName("mps")->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DirectLoop)->ArgName("mps")->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExhaustiveBreak)->ArgName("mps")->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExhaustiveLoop)->ArgName("mps")->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JobAgainstDirect)->ArgName("mps")->Arg(4)->Arg(8)->Arg(12)->Iterations(2000)->UseRealTime();
BENCHMARK(HandOff)->UseRealTime();
BENCHMARK(HandOffEvents)->Arg(17)->UseRealTime();
BENCHMARK(JitteredBreaks)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The usual table, then for each speed the speed-up of the culled search over the exhaustive
// one (direct and through the job) and the job's time per break against the direct loop's.
class BreakRatios : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (const auto batches = run.counters.find("batches_per_break"); batches != run.counters.end()) {
        batches_[name] = batches->second.value;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nratios (time per break, in this run)\n");
    for (const char* speed : {"mps:4", "mps:8", "mps:12"}) {
      ratio("ExhaustiveLoop", "DirectLoop", speed, "speed-up of the culled search, direct");
      ratio("ExhaustiveBreak", "Break", speed, "speed-up of the culled search, through the job");
      ratio("Break", "DirectLoop", speed, "the job against the direct loop");
      floor(speed);
    }
  }

 private:
  void ratio(const char* over, const char* under, const char* speed, const char* what) {
    const std::string a = std::string(over) + "/" + speed, b = std::string(under) + "/" + speed;
    if (!seconds_.count(a) || !seconds_.count(b)) return;
    std::printf("  %-24s %8.2f x %-20s (%s)\n", a.c_str(), seconds_[a] / seconds_[b], b.c_str(), what);
  }

  // The hand-offs of a break alone, with their events, against the direct loop's break.
  void floor(const char* speed) {
    const std::string job = std::string("Break/") + speed, direct = std::string("DirectLoop/") + speed;
    const std::string handOff = "HandOffEvents/17";
    if (!batches_.count(job) || !seconds_.count(direct) || !seconds_.count(handOff)) return;
    std::printf("  %-24s %8.2f x %-20s (%.0f hand-offs with events, the floor under the job's cost)\n",
                ("1 + " + handOff).c_str(), 1.0 + batches_[job] * seconds_[handOff] / seconds_[direct],
                direct.c_str(), batches_[job]);
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, double> batches_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BreakRatios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
