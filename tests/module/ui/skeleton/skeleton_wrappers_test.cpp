// The scripts' wrappers over a skeleton graphic: ky_skelver's one-shot completions, timed
// freezes and slot swaps, SkelvComp's repeated completions, skelv_runer's play orders and
// test_skelv.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/content/asset_reference.h"
#include "engine/content/component_registry.h"
#include "engine/content/game_object_template.h"
#include "engine/core/exception.h"
#include "engine/image/texture2d.h"
#include "module/ui/skeleton/ky_skelver.h"
#include "module/ui/skeleton/rakmo_manage.h"
#include "module/ui/skeleton/skeleton_component_types.h"
#include "module/ui/skeleton/skelv_comp.h"
#include "module/ui/skeleton/skelv_runer.h"
#include "module/ui/skeleton/test_skelv.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

using ui_module_testing::UiModuleTest;

class SkeletonWrappers : public UiModuleTest {
 protected:
  // A skeleton graphic on a new UI object under a canvas; inactive objects wait for the
  // caller to add components and activate them.
  engine::SkeletonGraphic* hero(bool active = true) {
    if (!canvas) canvas = makeRootCanvas();
    auto* go = engine::GameObject::Create("hero", true);
    go->transform()->SetParent(canvas->transform(), false);
    if (!active) go->SetActive(false);
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonData(skeleton_testing::armData(), {});
    return graphic;
  }
  void seconds(float total) { steps(int(total / 0.25f + 0.5f), 0.25f); }
  static std::string current(engine::SkeletonGraphic* g) {
    auto entry = g->animationState()->GetCurrent(0);
    return entry ? entry->animation().name + (entry->loop ? " loop" : "") : "none";
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(SkeletonWrappers, OnlyTheLatestFinishRunsOnceAtTheNextCompletion) {
  auto* graphic = hero();
  auto wrapper = std::make_shared<ky_skelver>(graphic->gameObject());
  int first = 0, second = 0;
  wrapper->Play(
      "wave", [&] { ++first; }, false, true);
  seconds(0.5f);
  wrapper->Play(
      "wave", [&] { ++second; }, false, true);
  seconds(0.75f);  // the second wave ends here (started over at 0.5)
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  seconds(0.25f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(wrapper->onComplete, 0);
  seconds(3.0f);  // looping on: the handler was one-shot
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);

  // clear() before the end: finish never runs, the track is empty.
  int cleared = 0;
  wrapper->Play(
      "wave", [&] { ++cleared; }, false, false);
  seconds(0.5f);
  wrapper->clear();
  seconds(2.0f);
  EXPECT_EQ(cleared, 0);
  EXPECT_EQ(current(graphic), "none");
}

TEST_F(SkeletonWrappers, StaticPlayKeepsItsWrapperUntilTheFinishHasRun) {
  auto* graphic = hero();
  int finished = 0;
  ky_skelver::Play(graphic->gameObject(), "wave", [&] { ++finished; });  // result dropped
  EXPECT_EQ(current(graphic), "wave");
  seconds(1.0f);
  EXPECT_EQ(finished, 1);
  // With clear the graphic went back to its setup pose first.
  graphic->skeleton()->FindBone("arm")->rotation = 10.0f;
  ky_skelver::Play(graphic->gameObject(), "down", nullptr);
  EXPECT_FLOAT_EQ(graphic->skeleton()->FindBone("arm")->rotation, 90.0f);
}

TEST_F(SkeletonWrappers, TimedPlayFreezesWhereItIsUnlessTheObjectGoesFirst) {
  auto* graphic = hero();
  auto wrapper = std::make_shared<ky_skelver>(graphic->gameObject());
  int finished = 0;
  wrapper->Play("wave", 2.0f, [&] { ++finished; });
  EXPECT_EQ(current(graphic), "wave loop");
  seconds(1.75f);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(graphic->freeze);
  seconds(0.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(graphic->freeze);
  EXPECT_EQ(graphic->timeScale, 0.0f);
  const float frozenAt = graphic->animationState()->GetCurrent(0)->trackTime;
  seconds(1.0f);
  EXPECT_EQ(graphic->animationState()->GetCurrent(0)->trackTime, frozenAt);
  wrapper->Resume();
  seconds(0.25f);
  EXPECT_FLOAT_EQ(graphic->animationState()->GetCurrent(0)->trackTime, frozenAt + 0.25f);
  wrapper->Pause();
  EXPECT_TRUE(graphic->freeze);

  // Destroyed before its time: neither the freeze nor finish (destroy listeners report
  // while a game manager lives).
  engine::GameObject::Create("GameEntrance")->AddComponent<Manager::GameManager>();
  auto* other = hero();
  auto timed = std::make_shared<ky_skelver>(other->gameObject());
  int never = 0;
  timed->Play("wave", 2.0f, [&] { ++never; });
  seconds(0.5f);
  engine::Object::Destroy(other->gameObject());
  seconds(3.0f);
  EXPECT_EQ(never, 0);

  // clear() cancels it too.
  auto* third = hero();
  auto cleared = std::make_shared<ky_skelver>(third->gameObject());
  cleared->Play("wave", 1.0f, [&] { ++never; });
  cleared->clear();
  seconds(2.0f);
  EXPECT_EQ(never, 0);
  EXPECT_FALSE(third->freeze);
}

TEST_F(SkeletonWrappers, SlotSwapsRemapTheFirstMeshOntoAPremultipliedSprite) {
  auto* graphic = hero();
  auto* texture = engine::Texture2D::Create(2, 1);
  texture->SetPixels32({{200, 100, 50, 128}, {255, 255, 255, 255}});
  auto* sprite = engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 100.0f);
  ky_skelver wrapper(graphic->gameObject());
  auto* sleeve = graphic->skeleton()->FindSlot("sleeve");
  const auto original = sleeve->attachment();

  wrapper.SetSlot("sleeve", sprite, std::make_shared<ky_skelver::SlotData>());
  ASSERT_EQ(sleeve->attachment()->kind(), engine::AttachmentKind::Mesh);
  const auto& swapped = static_cast<const engine::MeshAttachment&>(*sleeve->attachment());
  EXPECT_NE(sleeve->attachment(), original);
  EXPECT_EQ(swapped.parentMesh, original);
  EXPECT_FLOAT_EQ(swapped.scale, 0.01f);
  auto* copy = swapped.region->texture();
  ASSERT_NE(copy, texture);
  EXPECT_FALSE(copy->mipChain());
  EXPECT_EQ(copy->format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(copy->GetPixels32(), (std::vector<engine::Color32>{{100, 50, 25, 128}, {255, 255, 255, 255}}));
  EXPECT_EQ(graphic->spriteOf(swapped), swapped.region.get());
  // The copy is a texture of its own: the sleeve draws from a submesh after the body.
  EXPECT_EQ(graphic->runCount(), 2);
  EXPECT_EQ(graphic->runTexture(1), copy);

  // A second swap still restores the very first attachment.
  wrapper.SetSlot("sleeve", sprite, nullptr);
  EXPECT_EQ(static_cast<const engine::MeshAttachment&>(*sleeve->attachment()).parentMesh, original);
  wrapper.ResetSlot("sleeve");
  EXPECT_EQ(sleeve->attachment(), original);
  EXPECT_EQ(graphic->runCount(), 1);

  // A missing slot only logs; a region attachment refuses; an empty slot is left alone.
  wrapper.SetSlot("tail", sprite, nullptr);
  EXPECT_TRUE(log().contains("没有Slot:tail"));
  EXPECT_THROW(wrapper.SetSlot("body", sprite, nullptr), engine::InvalidCastException);
  EXPECT_TRUE(wrapper.defalut_slot.find("body"));
  wrapper.SetSlot("sleeve", sprite, nullptr);
  auto* body = graphic->skeleton()->FindSlot("body");
  body->setAttachment(nullptr);
  ky_skelver other(graphic->gameObject());
  other.SetSlot("body", sprite, nullptr);
  EXPECT_EQ(body->attachment(), nullptr);

  // ClearSlots restores every remembered slot and keeps remembering them.
  wrapper.ClearSlots();
  EXPECT_EQ(sleeve->attachment(), original);
  EXPECT_EQ(body->attachment()->name(), "body");
  EXPECT_EQ(wrapper.defalut_slot.Count(), 2);
  wrapper.setColor({1, 0, 0, 1});
  EXPECT_EQ(graphic->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(SkeletonWrappers, SkelvCompCallsBackAtEveryCompletionSubscribedOnce) {
  auto* graphic = hero();
  SkelvComp comp(graphic->gameObject());
  int calls = 0;
  comp.Play(
      "wave", [&] { ++calls; }, true, true);
  comp.SetOnComplete();
  comp.SetOnComplete();
  seconds(3.0f);
  EXPECT_EQ(calls, 3);
  comp.SetTimeScale(2.0f);
  seconds(1.0f);
  EXPECT_EQ(calls, 5);
  // Playing again re-initialises the graphic; still one subscription.
  comp.Play(
      "down", [&] { calls += 10; }, false, false);
  seconds(2.0f);
  EXPECT_EQ(calls, 15);
  comp.CtrlShow(false);
  EXPECT_FALSE(graphic->gameObject()->activeSelf());
  comp.DoDestroy();
  EXPECT_EQ(comp.cb, nullptr);
  EXPECT_FALSE(comp.gameObject.alive());
  comp.CtrlShow(true);  // nothing left to show
  step();
}

TEST_F(SkeletonWrappers, RunnerPlayOrders) {
  struct Case {
    std::string spType;
    std::vector<std::string> starts;
    std::string last;
    bool destroyed;
  };
  const std::vector<Case> cases = {
      {"loop", {"wave", "down", "reach", "wave", "down"}, "down", false},
      {"loop_end", {"wave", "down", "reach", "reach"}, "reach loop", false},
      {"once", {"wave", "down", "reach"}, "", true},
      {"Loop_end", {"wave", "down", "reach"}, "reach", false},
  };
  for (const auto& c : cases) {
    auto* graphic = hero(false);
    auto* go = graphic->gameObject();
    std::vector<std::string> starts;
    graphic->animationState()->OnStart([&](engine::TrackEntry& e) { starts.push_back(e.animation().name); });
    auto* runner = go->AddComponent<skelv_runer>();
    runner->Anis = {"wave", "down", "reach"};
    if (c.spType != "Loop_end") runner->sp_type = c.spType;
    EXPECT_EQ(runner->sp_type, c.spType);
    engine::Ref<engine::GameObject> ref(go);
    go->SetActive(true);  // Awake and OnEnable each start the list
    ASSERT_GE(starts.size(), 2u);
    starts.erase(starts.begin());
    seconds(5.25f);  // 1 + 1 + 2 s for the list, then a second pass begins
    EXPECT_EQ(starts, c.starts) << c.spType;
    EXPECT_EQ(!ref.alive(), c.destroyed) << c.spType;
    if (ref.alive()) {
      EXPECT_EQ(current(graphic), c.last) << c.spType;
      runner->RePlay();
      EXPECT_EQ(runner->curIdx, 0);
      EXPECT_EQ(current(graphic), "wave");
      engine::Object::Destroy(go);
    }
    step();
  }
  // An empty list with "loop" stops instead of starting over for ever.
  auto* graphic = hero(false);
  auto* runner = graphic->gameObject()->AddComponent<skelv_runer>();
  runner->sp_type = "loop";
  graphic->gameObject()->SetActive(true);
  EXPECT_EQ(runner->curIdx, 0);
  EXPECT_EQ(current(graphic), "none");
}

TEST_F(SkeletonWrappers, TemplatesSetTheEditorFields) {
  RegisterSkeletonComponentTypes();
  auto* graphic = hero(false);
  auto* go = graphic->gameObject();
  const engine::AssetResolver resolver;
  auto* runner = static_cast<skelv_runer*>(engine::ComponentRegistry::AddTo(
      *go, "skelv_runer", nlohmann::ordered_json::parse(R"({"Anis": ["down", "wave"], "sp_type": "once"})"), resolver));
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->Anis, (std::vector<std::string>{"down", "wave"}));
  EXPECT_EQ(runner->sp_type, "once");
  go->SetActive(true);
  EXPECT_EQ(current(graphic), "down");
  // A skeleton that names no asset is reported, and the graphic stays empty.
  auto* other = engine::GameObject::Create("other", true);
  auto* empty = static_cast<engine::SkeletonGraphic*>(engine::ComponentRegistry::AddTo(
      *other, "SkeletonGraphic", nlohmann::ordered_json::parse(R"({"skeleton": 3, "timeScale": 0.5})"), resolver));
  EXPECT_FALSE(empty->valid());
  EXPECT_EQ(empty->timeScale, 0.5f);
  EXPECT_TRUE(log().contains("names no text asset"));
}

TEST_F(SkeletonWrappers, ATemplateFromABundleMakesAPlayingSkeleton) {
  RegisterSkeletonComponentTypes();
  std::string error;
  auto* bundle = engine::AssetBundle::LoadFromFile(std::string(UI_CONTENT_ROOT) + "ui/hero.ab", &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* templ = bundle->LoadAsset<engine::GameObjectTemplate>("hero");
  ASSERT_NE(templ, nullptr);
  auto* hero = templ->Instantiate(makeRootCanvas()->transform());
  auto* graphic = hero->GetComponent<engine::SkeletonGraphic>();
  ASSERT_TRUE(graphic && graphic->valid());
  EXPECT_EQ(current(graphic), "wave");
  // The mesh sleeve draws the bundle's sprite; the body's sprite is not in the atlas.
  const auto* sleeve = graphic->skeleton()->FindSlot("sleeve")->attachment().get();
  EXPECT_EQ(graphic->spriteOf(*sleeve), bundle->LoadAsset<engine::Sprite>("cloth"));
  seconds(2.0f);
  EXPECT_EQ(current(graphic), "down loop");
  bundle->Unload(true);
}

TEST_F(SkeletonWrappers, TestComponentLoopsAnimationTwoAfterASecond) {
  auto* graphic = hero();
  graphic->gameObject()->AddComponent<test_skelv>();
  seconds(0.75f);
  EXPECT_EQ(current(graphic), "none");
  seconds(0.5f);
  EXPECT_EQ(current(graphic), "2 loop");
  EXPECT_EQ(log().messages(engine::LogType::Info), std::vector<std::string>{"播放动画"});
  bool called = false;
  RakmoLiaison::RakmoManage::DOScale(graphic->transform(), {2, 2}, 1.0f, [&](bool) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
