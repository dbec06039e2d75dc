// Decoding a 60-frame animated WebP and a 60-frame GIF, in frames per second, against the
// libraries' own decode loops in the same run: libwebp's animation decoder stepping through
// the frames, and giflib reading every image record (DGifSlurp), neither with our
// compositing, frame copies or limits.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <webp/demux.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "engine/image/gif_decoder.h"
#include "engine/image/webp_animation.h"
#include "tests/engine/media/image_fixtures.h"

namespace {

constexpr int kFrames = 60;
constexpr int kSize = 128;

// A gradient with a square that moves across it, so that no two frames are alike.
std::vector<std::uint8_t> MovingSquare(int frame) {
  std::vector<std::uint8_t> rgba(std::size_t(kSize * kSize) * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* p = rgba.data() + (std::size_t(y) * kSize + x) * 4;
      bool inSquare = x >= frame && x < frame + 32 && y >= 40 && y < 72;
      p[0] = inSquare ? 255 : std::uint8_t(x * 2);
      p[1] = inSquare ? 255 : std::uint8_t(y * 2);
      p[2] = std::uint8_t(frame * 4);
      p[3] = 255;
    }
  return rgba;
}

const media_fixtures::Bytes& Webp() {
  static const media_fixtures::Bytes bytes = [] {
    std::vector<media_fixtures::WebpFrameSpec> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back({MovingSquare(i), 40});
    return media_fixtures::EncodeWebpAnimation(kSize, kSize, frames, false);
  }();
  return bytes;
}

// A full first frame, then a 32×32 patch per frame with a transparent corner, disposals in
// turn.
const media_fixtures::Bytes& Gif() {
  static const media_fixtures::Bytes bytes = [] {
    media_fixtures::GifSpec spec;
    spec.width = spec.height = kSize;
    for (int i = 0; i < 256; ++i)
      spec.palette.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
    media_fixtures::GifFrameSpec first;
    first.width = first.height = kSize;
    for (int i = 0; i < kSize * kSize; ++i) first.indices.push_back(std::uint8_t(i % 251));
    first.disposal = DISPOSE_DO_NOT;
    spec.frames.push_back(first);
    for (int f = 1; f < kFrames; ++f) {
      media_fixtures::GifFrameSpec patch;
      patch.left = (f * 13) % (kSize - 32);
      patch.top = (f * 29) % (kSize - 32);
      patch.width = patch.height = 32;
      for (int i = 0; i < 32 * 32; ++i) patch.indices.push_back(std::uint8_t((i + f * 3) % 256));
      patch.indices[0] = 0;
      patch.transparent = 0;
      patch.disposal = 1 + f % 3;
      spec.frames.push_back(patch);
    }
    return media_fixtures::EncodeGif(spec);
  }();
  return bytes;
}

void WebpLibraryLoop(benchmark::State& state) {
  const auto& bytes = Webp();
  for (auto _ : state) {
    WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
      WebPAnimDecoderGetNext(decoder, &pixels, &timestamp);
      benchmark::DoNotOptimize(pixels);
    }
    WebPAnimDecoderDelete(decoder);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void WebpDecodeAnimation(benchmark::State& state) {
  const auto& bytes = Webp();
  for (auto _ : state) {
    auto decoded = engine::DecodeWebpAnimation(bytes, {}, nullptr);
    if (!decoded || decoded->frames.size() != kFrames) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void GifLibrarySlurp(benchmark::State& state) {
  struct Reader {
    const media_fixtures::Bytes* bytes;
    std::size_t offset;
  };
  for (auto _ : state) {
    Reader reader{&Gif(), 0};
    int error = 0;
    GifFileType* gif = DGifOpen(
        &reader,
        [](GifFileType* file, GifByteType* out, int wanted) -> int {
          auto* r = static_cast<Reader*>(file->UserData);
          std::size_t n = std::min(r->bytes->size() - r->offset, std::size_t(wanted));
          std::memcpy(out, r->bytes->data() + r->offset, n);
          r->offset += n;
          return int(n);
        },
        &error);
    if (!gif) {
      state.SkipWithError("open failed");
      break;
    }
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != kFrames) state.SkipWithError("slurp failed");
    benchmark::DoNotOptimize(gif->SavedImages);
    DGifCloseFile(gif, &error);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void GifDecodeComposited(benchmark::State& state) {
  const auto& bytes = Gif();
  for (auto _ : state) {
    auto decoded = engine::DecodeGif(bytes, {}, nullptr);
    if (!decoded || decoded->frames.size() != kFrames) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

BENCHMARK(WebpLibraryLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(WebpDecodeAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(GifLibrarySlurp)->Unit(benchmark::kMillisecond);
BENCHMARK(GifDecodeComposited)->Unit(benchmark::kMillisecond);

// Prints the table, then each decoder's frame rate as a fraction of its library baseline.
class FrameRateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto items = run.counters.find("items_per_second");
      if (run.run_type == Run::RT_Iteration && items != run.counters.end())
        framesPerSecond_[run.benchmark_name()] = items->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nframes per second, and the ratio to the library's own loop in this run\n");
    compare("WebpDecodeAnimation", "WebpLibraryLoop");
    compare("GifDecodeComposited", "GifLibrarySlurp");
  }

 private:
  void compare(const std::string& ours, const std::string& library) {
    if (!framesPerSecond_.count(ours) || !framesPerSecond_.count(library)) return;
    double a = framesPerSecond_[ours], b = framesPerSecond_[library];
    std::printf("  %-22s %10.0f fps   %-18s %10.0f fps   ratio %.2f\n", ours.c_str(), a,
                library.c_str(), b, a / b);
  }
  std::map<std::string, double> framesPerSecond_;
};

}  // namespace

int main(int argc, char** argv) {
  // Each decode allocates and frees megabytes of frames; without this, whether the C library
  // hands the freed heap back to the system between iterations (and faults it in again)
  // decides the figures more than the decoding does.
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FrameRateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
