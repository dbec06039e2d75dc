// A 1,000-point drag on a 1024 x 1024 canvas, against a bare loop in the same run that writes
// the same disc pixels (the same dots, in the same order) into a plain float colour array:
//   FingerDrag       the finger canvas through its toucher: every point a dot and a stroke
//                    segment, the undo record of each pixel and the changed pixels copied to
//                    the texture;
//   FingerDragFrames the same drag at ten points per frame, each frame drawn (one GPU upload
//                    of the canvas per frame);
//   BoardDrag        the shared drawing board's brush (width 10) at the same points, which
//                    reads and writes the whole texture at each point.
// Items per second give points per second (1e9 / items_per_second ns per point).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/image/sprite_renderer.h"
#include "engine/input/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "module/ui/draw/drawable.h"
#include "module/ui/draw/drawer.h"
#include "module/ui/draw/drawer_toucher.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSize = 1024;
constexpr int kPoints = 1000;
constexpr int kPointsPerFrame = 10;
constexpr int kPen = 10;
const Color kInk{0.2f, 0.3f, 0.9f, 1.0f};

// The drag: back and forth across the canvas while climbing, 6 pixels a point.
Vector2 start() { return {-450.0f, -250.0f}; }
Vector2 delta(int i) { return {(i / 150) % 2 == 0 ? 6.0f : -6.0f, 0.5f}; }

// The canvas pixels the drag paints, in painting order: per point the dot at the pen, then
// the stroke segment's dots every half radius.
std::vector<std::size_t> dragPixels() {
  auto* go = engine::GameObject::Create("offsets", true);
  kyFramework::Drawer offsets(go->AddComponent<engine::Image>(), kSize, kSize);
  const auto& disc = offsets.DiscOffsets(kPen);
  std::vector<std::size_t> out;
  auto dot = [&](Vector2 c) {
    const int x0 = int(c.x), y0 = int(c.y);
    for (auto& p : disc) {
      const int x = x0 + p.x + kSize / 2, y = y0 + p.y + kSize / 2;
      if (x >= 1 && x < kSize && y >= 1 && y < kSize) out.push_back(std::size_t(x) + std::size_t(y) * kSize);
    }
  };
  Vector2 pen = start();
  for (int i = 0; i < kPoints; ++i) {
    const Vector2 d = delta(i);
    dot(pen);
    const float len = d.magnitude(), step = kPen * 0.5f;
    if (len > step) {
      Vector2 pos = pen;
      float sum = 0;
      do {
        pos = pos + d / len * step;
        dot(pos);
        sum += step;
      } while (sum < len);
    }
    pen = pen + d;
  }
  return out;
}

struct Scene {
  Scene() {
    engine::Debug::SetEcho(false);
    engine::Screen::setResolution(kSize, kSize);
    root = engine::GameObject::Create("Canvas", true);
    root->AddComponent<engine::Canvas>();
  }
  engine::Player player;
  engine::GameObject* root = nullptr;
};

void BareDiscs(benchmark::State& state) {
  Scene scene;
  const std::vector<std::size_t> pixels = dragPixels();
  std::vector<Color> canvas(std::size_t(kSize) * kSize);
  for (auto _ : state) {
    for (std::size_t index : pixels) canvas[index] = kInk;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.counters["pixels"] = double(pixels.size());
}

std::shared_ptr<kyFramework::Drawer> fingerCanvas(Scene& scene) {
  auto* go = engine::GameObject::Create("finger", true);
  go->transform()->SetParent(scene.root->transform(), false);
  auto drawer = std::make_shared<kyFramework::Drawer>(go->AddComponent<engine::Image>(), kSize, kSize);
  drawer->InitToucher(kPen, kInk);
  return drawer;
}

void drag(kyFramework::DrawerToucher& toucher, int from, int to) {
  for (int i = from; i < to; ++i) toucher.on_touch_move(delta(i));
}

void FingerDrag(benchmark::State& state) {
  Scene scene;
  auto drawer = fingerCanvas(scene);
  auto& toucher = *drawer->toucher;
  for (auto _ : state) {
    toucher.on_touch_down({375.0f, 375.0f});
    toucher.on_touch_move(start());  // the pen goes to the drag's start without painting much
    drag(toucher, 0, kPoints);
    toucher.on_touch_end({0, 0});
    state.PauseTiming();
    drawer->Clear(true);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void FingerDragFrames(benchmark::State& state) {
  Scene scene;
  auto drawer = fingerCanvas(scene);
  auto& toucher = *drawer->toucher;
  engine::FrameRenderer::renderFrame();
  for (auto _ : state) {
    toucher.on_touch_down({375.0f, 375.0f});
    toucher.on_touch_move(start());
    for (int i = 0; i < kPoints; i += kPointsPerFrame) {
      drag(toucher, i, i + kPointsPerFrame);
      scene.player.step(1.0f / 60.0f);
      engine::FrameRenderer::renderFrame();
    }
    toucher.on_touch_end({0, 0});
    state.PauseTiming();
    drawer->Clear(true);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.counters["frames"] = double(kPoints / kPointsPerFrame);
}

void BoardDrag(benchmark::State& state) {
  Scene scene;
  auto* texture = engine::Texture2D::Create(kSize, kSize);
  auto* go = engine::GameObject::Create("board");
  go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Ref<engine::Sprite>(
      engine::Sprite::Create(texture, engine::Rect(0, 0, kSize, kSize), Vector2(0.5f, 0.5f), 1.0f));
  go->AddComponent<engine::BoxCollider2D>()->size = Vector2(kSize, kSize);
  auto* board = go->AddComponent<Drawable>();
  board->Init(1.0f, kSize, kSize);
  board->SetBrushWidth(kPen);
  for (auto _ : state) {
    board->SetPreviousDragPos(Vector2::zero());
    Vector2 pen = start();
    for (int i = 0; i < kPoints; ++i) {
      board->PenBrush(pen);
      pen = pen + delta(i);
    }
    state.PauseTiming();
    board->ResetData();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BareDiscs)->Unit(benchmark::kMillisecond);
BENCHMARK(FingerDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(FingerDragFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardDrag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(
      argc, argv, {{"FingerDrag", "BareDiscs"}, {"FingerDragFrames", "BareDiscs"}, {"BoardDrag", "BareDiscs"}});
}
