// Loading content bundles: a manifest of 200 bundles (10 shared ones that every other bundle
// depends on two of) holding 2,000 small text assets, loaded with every asset
//   - through the resource manager (manifest, dependencies, frame pumping),
//   - directly through the engine (each bundle file, then all its assets),
// against the baseline of reading the same asset bytes from 2,000 plain files. Counters give
// bundles and assets per second and the heap in use with everything loaded.
//
// The bundles are packed once per run with the abpack tool built beside this benchmark.

#include <malloc.h>
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/ratio_reporter.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/file_bytes.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"

namespace fs = std::filesystem;

namespace {

// The first kShared of these are the shared bundles, so 190 have dependencies. The payload comes
// to 200 * 10 * 256 = 512,000 bytes.
constexpr int kBundles = 200;
constexpr int kShared = 10;
constexpr int kAssetsPerBundle = 10;
constexpr int kAssetBytes = 256;

struct Corpus {
  fs::path root;   // the bundles and the manifest "ab"
  fs::path plain;  // the same asset bytes as plain files
  std::vector<std::string> bundles;
  std::vector<std::string> plainFiles;
  // Stays empty when packing succeeded; each benchmark tests it first and skips with this text
  // otherwise.
  std::string error;
};

// Index 3 gives "shared/s3.ab" and index 10 gives "b/b10.ab". The manifest, the bundle list and
// the plain file paths all take their names from here, so they agree.
std::string bundleName(int i) {
  return i < kShared ? "shared/s" + std::to_string(i) + ".ab" : "b/b" + std::to_string(i) + ".ab";
}

// The text starts with its own indices, so no two assets hold the same bytes, and is padded to
// exactly kAssetBytes. "bundle 3 asset 7 " is 17 characters, so its padding starts at 'a' + 17, an
// 'r'.
std::string payload(int bundle, int asset) {
  std::string text = "bundle " + std::to_string(bundle) + " asset " + std::to_string(asset) + " ";
  while (text.size() < kAssetBytes) text += char('a' + (text.size() % 26));
  return text;
}

const Corpus& corpus() {
  // Built on the first call and kept for the whole process, so the benchmarks share one set of
  // files and packing happens outside their timed loops.
  static Corpus c = [] {
    Corpus c;
    // The process id keeps runs going on at the same time out of each other's directories.
    fs::path base = fs::temp_directory_path() / ("bench-bundles-" + std::to_string(::getpid()));
    c.root = base / "ab";
    c.plain = base / "plain";
    fs::create_directories(c.root);
    nlohmann::ordered_json description{{"bundles", nlohmann::ordered_json::array()}};
    for (int i = 0; i < kBundles; ++i) {
      nlohmann::ordered_json bundle{{"name", bundleName(i)}, {"assets", nlohmann::ordered_json::array()}};
      // The two offsets differ by 3 modulo 10, so the dependencies are always distinct: bundle 17
      // gets s7 and s0.
      if (i >= kShared) bundle["dependencies"] = {bundleName(i % kShared), bundleName((i + 3) % kShared)};
      for (int a = 0; a < kAssetsPerBundle; ++a) {
        std::string text = payload(i, a);
        bundle["assets"].push_back(
            {{"name", "t" + std::to_string(a)}, {"type", "text"}, {"generate", {{"text", text}}}});
        // The bundle's name becomes a directory here, as in plain/b/b10.ab/t0.txt.
        fs::path file = c.plain / bundleName(i) / ("t" + std::to_string(a) + ".txt");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        c.plainFiles.push_back(file.string());
      }
      description["bundles"].push_back(bundle);
      c.bundles.push_back(bundleName(i));
    }
    fs::path descriptionFile = base / "bundles.json";
    // The temporary stream closes at the end of this statement, so the description is on disk
    // before abpack reads it.
    std::ofstream(descriptionFile) << description.dump(1);
    // Goes from the running binary up two levels, so <build>/bench/x finds <build>/tools/abpack
    // whatever the working directory.
    fs::path abpack = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "abpack";
    std::string command =
        abpack.string() + " " + descriptionFile.string() + " " + base.string() + " " + c.root.string();
    if (!fs::exists(abpack) || std::system(command.c_str()) != 0) c.error = "cannot pack with " + abpack.string();
    return c;
  }();
  return c;
}

// Counts bytes in allocated blocks, not free memory the allocator holds on to. Callers subtract a
// reading taken before loading.
double heapInUse() { return double(mallinfo2().uordblks); }

void setCounters(benchmark::State& state, double peakHeap) {
  // This flag multiplies by the iteration count and divides by the time, so the value passed is
  // that of one iteration.
  state.counters["bundles/s"] = benchmark::Counter(double(kBundles), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["assets/s"] =
      benchmark::Counter(double(kBundles * kAssetsPerBundle), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_heap_MB"] = peakHeap / (1024.0 * 1024.0);
}

void BM_ResourceManager(benchmark::State& state) {
  const Corpus& c = corpus();
  if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
  engine::Debug::SetEcho(false);
  double peak = 0;
  for (auto _ : state) {
    const double before = heapInUse();
    engine::Player player;
    AssetBundleDownloadInfo::AB_PATH = c.root.string() + "/";
    auto* manager = engine::GameObject::Create("entry")->AddComponent<Manager::ResourceManager>();
    // Initialisation finishes over later frames, so the player is stepped until isInit is set
    // before any bundle is requested.
    manager->InitABManifestData(nullptr);
    while (!manager->isInit) player.step(1.0f / 60.0f);
    // The callbacks capture these locals by reference, so the stepping loop below has to see every
    // answer before they go out of scope. A null bundle counts as answered too: a failed load ends
    // the wait and shows up as a short asset total.
    int answered = 0;
    std::size_t assets = 0;
    for (const std::string& name : c.bundles)
      manager->AsyncLoadAssetBundle(name, [&](engine::AssetBundle* bundle, const std::string&) {
        ++answered;
        if (bundle) assets += bundle->LoadAllAssets().size();
      });
    while (answered < kBundles) player.step(1.0f / 60.0f);
    if (assets != std::size_t(kBundles * kAssetsPerBundle)) return state.SkipWithError("assets missing");
    // Read before Clear, while everything is still loaded.
    peak = std::max(peak, heapInUse() - before);
    manager->Clear();
  }
  // AB_PATH is static and would otherwise keep pointing at this corpus after the benchmark.
  AssetBundleDownloadInfo::AB_PATH.clear();
  setCounters(state, peak);
}

void BM_EngineBundles(benchmark::State& state) {
  const Corpus& c = corpus();
  if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
  double peak = 0;
  for (auto _ : state) {
    const double before = heapInUse();
    engine::Player player;
    std::size_t assets = 0;
    // The corpus lists the shared bundles first, so dependencies are loaded before the bundles
    // that need them.
    for (const std::string& name : c.bundles)
      if (auto* bundle = engine::AssetBundle::LoadFromFile((c.root / name).string()))
        assets += bundle->LoadAllAssets().size();
    if (assets != std::size_t(kBundles * kAssetsPerBundle)) return state.SkipWithError("assets missing");
    peak = std::max(peak, heapInUse() - before);
    // Runs inside the timed loop, so unloading is part of the figure.
    engine::AssetBundle::UnloadAllAssetBundles(true);
  }
  setCounters(state, peak);
}

// The baseline: the same asset bytes, one plain file each.
void BM_PlainFiles(benchmark::State& state) {
  const Corpus& c = corpus();
  if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
  double peak = 0;
  for (auto _ : state) {
    const double before = heapInUse();
    // Declared inside the loop so that all the buffers are alive at the heap reading and freed
    // before the next iteration.
    std::vector<std::vector<std::uint8_t>> files(c.plainFiles.size());
    std::string error;
    for (std::size_t i = 0; i < files.size(); ++i) engine::ReadFileBytes(c.plainFiles[i], files[i], error);
    peak = std::max(peak, heapInUse() - before);
    benchmark::DoNotOptimize(files.data());
  }
  setCounters(state, peak);
}

BENCHMARK(BM_ResourceManager)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineBundles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Each pair names a benchmark and then the baseline it is divided by.
  int result = bench_support::runWithRatios(
      argc, argv, {{"BM_ResourceManager", "BM_PlainFiles"}, {"BM_EngineBundles", "BM_PlainFiles"}});
  // With an error code, a failed removal neither throws nor changes the exit status.
  std::error_code ec;
  // The parent of root is the per-process directory, so this also removes the plain files and the
  // description.
  if (!corpus().root.empty()) fs::remove_all(corpus().root.parent_path(), ec);
  return result;
}
