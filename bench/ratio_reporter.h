#pragma once
// A console reporter that, after the usual table, prints chosen benchmarks as ratios to a
// baseline measured in the same run (medians stand for a benchmark run with repetitions).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // (benchmark, baseline) pairs, by the names the table shows (function/args).
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      perIteration_[name] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nratios (time per iteration against its baseline in this run)\n");
    for (const auto& [name, baseline] : ratios_) {
      if (!perIteration_.count(name) || !perIteration_.count(baseline)) continue;
      std::printf("  %-40s %8.2f x %s\n", name.c_str(), perIteration_[name] / perIteration_[baseline],
                  baseline.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> ratios_;
  std::map<std::string, double> perIteration_;
};

// Runs the registered benchmarks with the reporter; the body of main.
inline int runWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
