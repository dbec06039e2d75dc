// What the structural check of a script image adds to loading it: the check alone on the
// small cycle test assembly and on the facade (which every new domain loads from bytes, so
// every domain pays its check), against a domain created with the cycle assembly loaded and
// then unloaded, the load a game makes, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "scripting/runtime/cli_image_check.h"
#include "scripting/runtime/domain.h"

namespace {

std::vector<char> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<char>& cycleScripts() {
  static const std::vector<char> bytes = readFile(BENCH_CYCLE_SCRIPTS);
  return bytes;
}

const std::vector<char>& facade() {
  static const std::vector<char> bytes = readFile(BENCH_FACADE);
  return bytes;
}

void DomainWithCycleScripts(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  for (auto _ : state) {
    auto domain = scripting::Domain::create("bench");
    domain->loadAssembly(cycleScripts(), "CycleScripts.dll");
    domain->unload();
  }
}

void CheckCycleScripts(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scripting::cliImageProblem(cycleScripts().data(), cycleScripts().size()));
}

void CheckFacade(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scripting::cliImageProblem(facade().data(), facade().size()));
}

BENCHMARK(DomainWithCycleScripts)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckCycleScripts)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckFacade)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  int status = bench_support::runWithRatios(
      argc, argv, {{"CheckCycleScripts", "DomainWithCycleScripts"}, {"CheckFacade", "DomainWithCycleScripts"}});
  // Mono leaves the process without flushing what is still buffered.
  std::fflush(stdout);
  return status;
}
