// Updating content from a loopback server: 200 files of 64 KB, all changed, brought in by the
// version pipeline (server version, list, each file to ".tmp", MD5 check, move into place,
// saves every 10 files, the final list), against the baseline of downloading the same bytes
// into 200 files with plain libcurl (one handle, one connection) in the same run.

#include <unistd.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/crypto/signature.h"
#include "engine/platform/device_info.h"
#include "module/content/version_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/loger.h"
#include "module/framework/md5.h"
#include "module/framework/util.h"
#include "tests/support/net/http_test_server.h"

namespace fs = std::filesystem;
using Manager::VersionManager;

namespace {

// Times one full content update through VersionManager against a plain curl download of the same
// files. A single Site, built on first use, holds the loopback server, its answers and a temporary
// folder, and points the engine's paths and the manager's URL at them; both benchmarks share it.
// The pipeline benchmark steps a player until the update's callback reports an end, while the curl
// one loops over the site's paths. Each wipes its own output folder, with the timer paused, before
// every iteration.
constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 64 * 1024;
constexpr long kGameVersion = 7;

class RoutineHost : public engine::Behaviour {};

struct Site {
  net_testing::HttpTestServer server;
  // The process id keeps two runs at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("bench-update-" + std::to_string(::getpid()));
  std::vector<std::string> paths;
  std::string folder;

  Site() {
    folder = "/Hot/TEST/ANDROID/" + std::to_string(VersionManager::PVersion()) + "/";
    VersionFile list("2\n");
    for (int i = 0; i < kFiles; ++i) {
      std::string data(kFileBytes, '\0');
      // 7 is odd and there are fewer than 256 files, so no two files are equal: byte 0 is 0 in
      // file 0 and 7 in file 1. The b / 509 term shifts a pattern that would otherwise repeat
      // every 256 bytes.
      for (std::size_t b = 0; b < kFileBytes; ++b) data[b] = char((b * 131 + std::size_t(i) * 7 + b / 509) & 0xff);
      const std::string path = "bundles/b" + std::to_string(i) + ".ab";
      paths.push_back(path);
      const fs::path scratch = root / "scratch";
      fs::create_directories(scratch);
      // The temporary stream closes at the end of this statement, so the whole file is on disk
      // before the next line hashes it.
      std::ofstream(scratch / "f", std::ios::binary) << data;
      list.UpdateAbConf(AbConf(path, float(kFileBytes / 1024), MD5::Md5File((scratch / "f").string())));
      server.answer(folder + std::to_string(kGameVersion) + "/" + path, net_testing::Answer(200, data));
    }
    server.answer(folder + "version.txt", net_testing::Answer(200, std::to_string(kGameVersion)));
    // Registered after the loop because the text must hold all 200 entries with their MD5s.
    server.answer(folder + std::to_string(kGameVersion) + "/files.txt", net_testing::Answer(200, list.ToString()));
    engine::DeviceInfo info = engine::Device::desktopInfo();
    info.persistentDataPath = (root / "data").string();
    info.streamingAssetsPath = (root / "shipped").string();
    engine::Device::setInfo(info);
    AppConst::InitPath();
    fs::create_directories(*AppConst::StreamingAssetsABPath());
    // This list names no files, so every entry in the server's list is new to it. The name is
    // appended without a separator, so the path has to end with one.
    std::ofstream(*AppConst::StreamingAssetsABPath() + "files.txt") << "1\n";
    VersionManager::hot_url = server.url("/Hot/");
  }
  ~Site() {
    // The error_code overload reports a failed removal instead of throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Site& site() {
  static Site s;
  return s;
}

void BM_VersionPipeline(benchmark::State& state) {
  Site& s = site();
  engine::Debug::SetEcho(false);
  Loger::isDebug = false;
  engine::Player player;
  Util::routineHost =
      engine::Ref<engine::Behaviour>(engine::GameObject::Create("GameManager")->AddComponent<RoutineHost>());
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    // Without this, later iterations would find the files of the one before already in place.
    fs::remove_all(s.root / "data", ec);
    fs::create_directories(*AppConst::PersistentDataABPath());
    VersionManager::Instance().Init();
    state.ResumeTiming();
    bool ended = false, finished = false;
    VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) {
      // Two values mean progress and are ignored. One value ends the update as a success; null or
      // any other size ends it as a failure.
      if (p && p->size() == 2) return;
      ended = true;
      finished = p && p->size() == 1;
    });
    while (!ended) {
      player.step(1.0f / 60.0f);
      ++frames;
      // Frames back to back, but the loopback server's threads get the processor between them.
      std::this_thread::yield();
    }
    if (!finished) return state.SkipWithError("the update failed");
  }
  Util::routineHost = {};
  // One iteration counts 200 * 65,536 = 13,107,200 bytes.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kFiles * std::int64_t(kFileBytes));
  state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}

std::size_t toFile(char* data, std::size_t size, std::size_t count, void* file) {
  // fwrite returns whole items, while curl expects bytes; a total below what it handed over makes
  // it abort the transfer with a write error.
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// The baseline: the same files, fetched one after another with one curl handle.
void BM_PlainCurl(benchmark::State& state) {
  Site& s = site();
  // Created outside the loop so that the connection can be reused from file to file.
  CURL* easy = curl_easy_init();
  const fs::path out = s.root / "plain";
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(out, ec);
    fs::create_directories(out / "bundles");
    state.ResumeTiming();
    for (const std::string& path : s.paths) {
      const std::string url = s.server.url(s.folder + std::to_string(kGameVersion) + "/" + path);
      std::FILE* file = std::fopen((out / path).c_str(), "wb");
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, toFile);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
      const CURLcode code = curl_easy_perform(easy);
      // Closing inside the timed part counts the flush of buffered bytes as well.
      std::fclose(file);
      if (code != CURLE_OK) return state.SkipWithError(curl_easy_strerror(code));
    }
  }
  curl_easy_cleanup(easy);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kFiles * std::int64_t(kFileBytes));
}

// Wall time is used because CPU time of this thread would leave out the server's threads and any
// waiting on the socket.
BENCHMARK(BM_VersionPipeline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, {{"BM_VersionPipeline", "BM_PlainCurl"}});
}
