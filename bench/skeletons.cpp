// 200 animated skeletons of 30 bones per frame: the animation state advanced and applied,
// bone world transforms, and each graphic's mesh (a region per bone, every third a mesh)
// rebuilt, against a bare loop computing the same 6,000 bone world transforms from angles
// worked out before the loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/image/texture2d.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace {

constexpr int kSkeletons = 200;
constexpr int kBones = 30;
constexpr float kFrame = 1.0f / 60.0f;

// A chain of bones, each 10 units out on its parent with a slot, rocked by one animation.
std::string skeletonJson() {
  std::string bones = R"({"name": "b0"})", slots, skin, rotate;
  for (int i = 0; i < kBones; ++i) {
    const std::string b = "b" + std::to_string(i);
    if (i > 0)
      bones += R"(, {"name": ")" + b + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 10, "rotation": 3})";
    slots += std::string(i ? ", " : "") + R"({"name": "s)" + std::to_string(i) + R"(", "bone": ")" + b +
             R"(", "attachment": "a"})";
    const std::string att =
        i % 3 == 0
            ? R"({"a": {"type": "mesh", "sprite": "atlas", "vertices": [0,-2, 10,-2, 10,2, 0,2], "uvs": [0,0, 1,0, 1,1, 0,1], "triangles": [0,1,2, 2,3,0]}})"
            : R"({"a": {"type": "region", "sprite": "atlas", "x": 5, "width": 10, "height": 4}})";
    skin += std::string(i ? ", " : "") + "\"s" + std::to_string(i) + "\": " + att;
    rotate += std::string(i ? ", " : "") + "\"" + b +
              R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 20}, {"time": 2, "angle": 0}]})";
  }
  return R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": {"default": {)" + skin +
         R"(}}, "animations": {"rock": {"bones": {)" + rotate + "}}}}";
}

void BareBoneTransforms(benchmark::State& state) {
  // The angles each bone has at some frame, known beforehand.
  std::vector<float> angles(std::size_t(kSkeletons * kBones));
  for (std::size_t i = 0; i < angles.size(); ++i) angles[i] = 3.0f + float(i % 7);
  std::vector<float> world(angles.size() * 6);
  for (auto _ : state) {
    for (int s = 0; s < kSkeletons; ++s) {
      float pa = 1, pb = 0, pc = 0, pd = 1, px = 0, py = 0;
      for (int b = 0; b < kBones; ++b) {
        const std::size_t i = std::size_t(s * kBones + b);
        const float rad = angles[i] * 3.14159265f / 180.0f;
        const float c = std::cos(rad), sn = std::sin(rad);
        const float x = b ? 10.0f : 0.0f;
        const float na = pa * c + pb * sn, nb = -pa * sn + pb * c, nc = pc * c + pd * sn, nd = -pc * sn + pd * c;
        const float nx = pa * x + px, ny = pc * x + py;
        pa = na, pb = nb, pc = nc, pd = nd, px = nx, py = ny;
        float* w = &world[i * 6];
        w[0] = pa, w[1] = pb, w[2] = pc, w[3] = pd, w[4] = px, w[5] = py;
      }
    }
    benchmark::DoNotOptimize(world.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSkeletons * kBones);
}

void AnimatedSkeletons(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Player player;
  auto data = engine::SkeletonData::FromJson(skeletonJson());
  auto* texture = engine::Texture2D::Create(8, 8);
  std::map<std::string, engine::Ref<engine::Sprite>> atlas{
      {"atlas", engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f), 100.0f)}};
  std::vector<engine::SkeletonGraphic*> graphics;
  for (int i = 0; i < kSkeletons; ++i) {
    auto* g = engine::GameObject::Create("skeleton", true)->AddComponent<engine::SkeletonGraphic>();
    g->SetSkeletonData(data, atlas);
    g->animationState()->SetAnimation(0, "rock", true);
    g->UpdateSkeleton(float(i) * 0.01f);  // spread over the loop
    graphics.push_back(g);
  }
  for (auto _ : state) {
    for (auto* g : graphics) {
      g->UpdateSkeleton(kFrame);
      g->Rebuild();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSkeletons * kBones);
}

BENCHMARK(BareBoneTransforms);
BENCHMARK(AnimatedSkeletons);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, {{"AnimatedSkeletons", "BareBoneTransforms"}});
}
