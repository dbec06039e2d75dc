// Decoding a 60-frame animated WebP and a 60-frame GIF, in frames per second, against the
// libraries' own decode loops in the same run: libwebp's animation decoder stepping through
// the frames, and giflib reading every image record (DGifSlurp), neither with our
// compositing, frame copies, limits, textures or frame cache. Ours are measured twice: the
// engine's decoders alone, and the image loader's whole path from a file URL to its frame
// list (with and without the frame info, which adds the PNG frame cache).
#include <gif_lib.h>
#include <benchmark/benchmark.h>
#include <webp/demux.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/image/gif_decoder.h"
#include "engine/image/webp_animation.h"
#include "module/content/texture_manage.h"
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
    for (int i = 0; i < 256; ++i) spec.palette.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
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

// The image loader's whole path over a file URL: the fetch, decoding, textures, and with
// frame info the PNG frame cache and trimming, a frame step at a time.
class LoaderBench {
 public:
  LoaderBench() {
    engine::Debug::SetEcho(false);
    folder_ = std::filesystem::temp_directory_path() / ("image_decode_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    manager_ = engine::GameObject::Create("GameEntrance")->AddComponent<TextureManage>();
  }
  ~LoaderBench() {
    TextureManage::Clear();
    TextureManage::_instance.reset();
    std::filesystem::remove_all(folder_);
  }
  std::string file(const std::string& name, const media_fixtures::Bytes& bytes) {
    auto path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return "file://" + path.string();
  }
  // One load to its answer; the frames it kept are destroyed again. False when it failed.
  bool load(const std::string& url, bool withInfo) {
    std::shared_ptr<TextureManage::FrameList> list;
    bool answered = false;
    auto action = [&](std::shared_ptr<TextureManage::FrameList> l) { list = std::move(l), answered = true; };
    if (withInfo)
      manager_->GetTextureListDataWithFrameInfo(url, action, [](int, int, int) {});
    else
      manager_->GetTextureListData(url, action);
    for (int i = 0; i < 100 && !answered; ++i) player_.step(0.016f);
    TextureManage::Clear();
    if (!list) return false;
    for (auto& entry : *list) engine::Object::DestroyImmediate(entry.first);
    player_.step(0.016f);  // lets the asset store free them
    return true;
  }

 private:
  engine::Player player_;
  std::filesystem::path folder_;
  TextureManage* manager_;
};

void LoaderPath(benchmark::State& state, bool gif, bool withInfo) {
  LoaderBench bench;
  std::string url = gif ? bench.file("a.gif", Gif()) : bench.file("a.webp", Webp());
  for (auto _ : state)
    if (!bench.load(url, withInfo)) state.SkipWithError("load failed");
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void WebpTextureList(benchmark::State& state) { LoaderPath(state, false, false); }
void WebpTextureListWithFrameInfo(benchmark::State& state) { LoaderPath(state, false, true); }
void GifTextureList(benchmark::State& state) { LoaderPath(state, true, false); }
void GifTextureListWithFrameInfo(benchmark::State& state) { LoaderPath(state, true, true); }

BENCHMARK(WebpLibraryLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(WebpDecodeAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(GifLibrarySlurp)->Unit(benchmark::kMillisecond);
BENCHMARK(GifDecodeComposited)->Unit(benchmark::kMillisecond);
BENCHMARK(WebpTextureList)->Unit(benchmark::kMillisecond);
BENCHMARK(WebpTextureListWithFrameInfo)->Unit(benchmark::kMillisecond);
BENCHMARK(GifTextureList)->Unit(benchmark::kMillisecond);
BENCHMARK(GifTextureListWithFrameInfo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Each decode allocates and frees megabytes of frames; without this, whether the C library
  // hands the freed heap back to the system between iterations (and faults it in again)
  // decides the figures more than the decoding does.
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  // Every benchmark decodes the same 60 frames per iteration, so the time ratios are the
  // inverse of the frame-rate ratios.
  return bench_support::runWithRatios(argc, argv,
                                      {{"WebpDecodeAnimation", "WebpLibraryLoop"},
                                       {"WebpTextureList", "WebpLibraryLoop"},
                                       {"WebpTextureListWithFrameInfo", "WebpLibraryLoop"},
                                       {"GifDecodeComposited", "GifLibrarySlurp"},
                                       {"GifTextureList", "GifLibrarySlurp"},
                                       {"GifTextureListWithFrameInfo", "GifLibrarySlurp"}});
}
