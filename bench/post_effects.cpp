// The field of view and the camera effects per frame. The fan: 361 rays (a full circle at
// one ray per degree) among 50 box obstacles, with the corner refinement and the mesh
// rebuilt, against the same 361 ray casts made directly through the physics layer in the
// same run. The effects: a camera drawing into a 1080x2340 target through the sight
// background (its material from the shipped effect bundle), and the same chain limited to a
// mask of one shape (its command buffer recorded and run each frame, the mix after the
// effect), each against one full-screen blit of that size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/material.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_texture.h"
#include "module/ui/post_effect/post_effect_mask.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/role_fov_with_mesh.h"
#include "module/ui/post_effect/sight_background.h"
#include "module/ui/post_effect/uniforms.h"

namespace {

using namespace engine;

// Given to the boxes as a layer number and to the ray casts as a bit: 1 << 8 is 256.
constexpr int kObstacleLayer = 8;
constexpr int kWidth = 1080, kHeight = 2340;

struct FanScene {
  FanScene() {
    Debug::SetEcho(false);
    auto* root = GameObject::Create("Obstacles");
    std::uint32_t seed = 11;
    for (int i = 0; i < 50; ++i) {
      // Starts from a fixed seed and wraps as unsigned arithmetic, so every run gets the same
      // obstacles.
      seed = seed * 1664525u + 1013904223u;
      // Steps of 7.2 degrees take the 50 boxes once round the circle.
      float angle = float(i) * 7.2f * 0.0174532924f;
      // Gives distances from 3.00 to 12.99, so every box centre lies inside the view radius of 15.
      float distance = 3.0f + float((seed >> 8) % 1000) / 100.0f;
      auto* box = GameObject::Create("box");
      box->transform()->SetParent(root->transform(), false);
      box->transform()->setPosition({std::sin(angle) * distance, 0.0f, std::cos(angle) * distance});
      box->transform()->setEulerAngles({0.0f, float(seed % 90), 0.0f});
      box->setLayer(kObstacleLayer);
      // Widths are 1, 2 or 3 units, depending on the seed.
      box->AddComponent<BoxCollider>()->size = {1.0f + float(seed % 3), 2.0f, 1.0f};
    }
    auto* role = GameObject::Create("Role");
    role->AddComponent<MeshFilter>();
    fov = role->AddComponent<PostEffect::RoleFovWithMesh>();
    fov->setViewRadius(15.0f);
    fov->viewAngle = 360.0f;
    fov->meshResolution = 1.0f;
    fov->obstacleMask.value = 1 << kObstacleLayer;
    // One frame is run here so that first-frame work on the new objects stays out of the timings.
    player.step(1.0f / 60.0f);
  }
  Player player;
  PostEffect::RoleFovWithMesh* fov = nullptr;
};

FanScene& fanScene() {
  // Built once by whichever benchmark asks first, before its timed loop starts. Both fan
  // benchmarks then see the same obstacles.
  static FanScene s;
  return s;
}

void FovFan(benchmark::State& state) {
  FanScene& s = fanScene();
  // Called directly rather than by stepping the player, so the time covers the fan alone and not
  // the rest of a frame.
  for (auto _ : state) s.fov->LateUpdate();
  state.counters["points"] = double(s.fov->viewPoints.size());
}

void DirectRays(benchmark::State& state) {
  FanScene& s = fanScene();
  // Allocated once outside the loop and reused for every ray.
  std::vector<RaycastHit> hits(5);
  for (auto _ : state) {
    int total = 0;
    // The inclusive bound gives 361 angles from -180 to 180 degrees. The first and last point the
    // same way, as the two ends of a full circle do.
    for (int i = 0; i <= 360; ++i)
      total += Physics::RaycastNonAlloc(Vector3::zero(), PostEffect::RoleFovWithMesh::DirFromAngle(float(i) - 180.0f),
                                        hits, 15.0f, s.fov->obstacleMask.value);
    // Keeps the compiler from dropping the hit count, which nothing else reads.
    benchmark::DoNotOptimize(total);
  }
}

struct EffectScene {
  // The order matters: effectCamera reads target and takes shaders from the bundle, so both must
  // exist before the cameras are made. The mask must exist before the shape's renderer is tied to
  // it.
  EffectScene() {
    Debug::SetEcho(false);
    Screen::setResolution(kWidth, kHeight);
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromFile(POSTEFFECT_BUNDLE, &error);
    if (bundle == nullptr) throw std::runtime_error("the effect bundle: " + error);
    target = RenderTexture::New(kWidth, kHeight, 24);
    camera = effectCamera("Main Camera", *bundle);
    // Draws into the same target as the plain camera and carries the same effect, so the mask and
    // its shape are what sets the two chains apart.
    masked = effectCamera("Masked Camera", *bundle);
    // The mask's materials as its shader callbacks make them (the bench has no resource
    // manager to load them through).
    auto* mask = masked->gameObject()->AddComponent<PostEffect::PostEffectMask>();
    mask->captureMode = PostEffect::PostEffectMask::MaskCaptureMode::BeforeEffects;
    auto* alpha = bundle->LoadAsset<Shader>("Alpha");
    mask->m_alphaClearMaterial = mask->CreateMaterial(alpha);
    mask->m_alphaClearMaterial->SetFloat(PostEffect::Uniforms::_ColorMask, 1.0f);
    mask->m_alphaWriteMaterial = mask->CreateMaterial(alpha);
    mask->m_alphaWriteMaterial->SetFloat(PostEffect::Uniforms::_ColorMask, 1.0f);
    mask->m_alphaWriteMaterial->SetFloat(PostEffect::Uniforms::_SrcFactor, 5.0f);
    mask->m_alphaWriteMaterial->SetFloat(PostEffect::Uniforms::_DstFactor, 10.0f);
    mask->m_alphaBlendMaterial = mask->CreateMaterial(alpha);
    mask->m_alphaBlurMaterial = mask->CreateMaterial(bundle->LoadAsset<Shader>("AlphaBlur"));
    auto* shape = GameObject::Create("Shape");
    auto* quad = Mesh::Create();
    // A square 4 units wide around the origin, made of two triangles sharing the diagonal from
    // corner 0 to corner 2.
    quad->vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    quad->SetTriangles({0, 1, 2, 2, 3, 0}, 0);
    shape->AddComponent<MeshFilter>()->sharedMesh = quad;
    shape->AddComponent<PostEffect::PostEffectMaskRenderer>()->setMask(mask);
    // Serves only as the input of OneBlit, at the same size as the target.
    source = RenderTexture::New(kWidth, kHeight, 0);
    // Runs a first frame with the whole scene in place, before any timing begins.
    player.step(1.0f / 60.0f);
  }
  // Makes a camera that draws through the sight background into the shared target. It throws if
  // the effect's material is not alive, since a chain without its effect would give a meaningless
  // ratio.
  Camera* effectCamera(const char* name, AssetBundle& bundle) {
    auto* object = GameObject::Create(name);
    object->transform()->setPosition({0, 0, -10});
    auto* c = object->AddComponent<Camera>();
    c->clearFlags = CameraClearFlags::SolidColor;
    c->orthographic = true;
    c->setTargetTexture(target);
    auto* effect = object->AddComponent<PostEffect::SightBackground>();
    effect->ccMaterial = effect->CreateMaterial(bundle.LoadAsset<Shader>("SightBackground"));
    if (!effect->ccMaterial.alive()) throw std::runtime_error("the sight background cannot run here");
    return c;
  }
  Player player;
  Camera* camera = nullptr;
  Camera* masked = nullptr;
  RenderTexture* target = nullptr;
  RenderTexture* source = nullptr;
};

// Shared by the two chains and the blit, so all three work on the same target in the same player.
EffectScene& effectScene() {
  static EffectScene s;
  return s;
}

void EffectChain(benchmark::State& state) {
  EffectScene& s = effectScene();
  for (auto _ : state) {
    // Renders this one camera directly, so the other camera and the player's frame work are not
    // counted.
    s.camera->Render();
    // Each of the three render benchmarks flushes once per iteration, so that cost is on both
    // sides of the ratios.
    Graphics::Flush();
  }
}

void MaskedChain(benchmark::State& state) {
  EffectScene& s = effectScene();
  for (auto _ : state) {
    s.masked->Render();
    Graphics::Flush();
  }
}

void OneBlit(benchmark::State& state) {
  EffectScene& s = effectScene();
  for (auto _ : state) {
    // The unit of comparison: one pass over 1080 by 2340, or 2,527,200 pixels.
    Graphics::Blit(s.source, s.target);
    Graphics::Flush();
  }
}

// The fan pair is shown in microseconds and the render group in milliseconds. The unit may differ
// between groups but not within a pair, as the ratio divides the displayed values.
BENCHMARK(FovFan)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectRays)->Unit(benchmark::kMicrosecond);
BENCHMARK(EffectChain)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskedChain)->Unit(benchmark::kMillisecond);
BENCHMARK(OneBlit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // OneBlit is the baseline of two pairs. If a filter leaves out either side of a pair, the
  // reporter skips that ratio.
  return bench_support::runWithRatios(
      argc, argv, {{"FovFan", "DirectRays"}, {"EffectChain", "OneBlit"}, {"MaskedChain", "OneBlit"}});
}
