/*
 * Checks how UIQuonManager builds, finds, rebuilds and clears UI layers under the root canvas,
 * along with the scene canvas registry and the forwarding of pause events. A layer is found in two
 * ways: by the identity of its layer object in the manager's own records, and by name among the
 * root's children when a layer is created. The manager looks for the root only when it first needs
 * it and then holds on to it, so the tests that remove the root depend on whether a layer was
 * created before. Destruction through Destroy, Clear or CleanUp shows only after a step, while
 * DestroyImmediate acts at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/layer_mask.h"
#include "engine/core/rect_transform.h"
#include "module/ui/application_manager.h"
#include "module/ui/canvas_manage.h"
#include "module/ui/ui_quon_manager.h"
#include "tests/module/ui/ui_module_fixture.h"

using Layer = UIQuonManager::LayerObj;
using engine::Canvas;

namespace {

// Every call makes a new key, even for equal values. Keep the returned pointer, because a layer
// can only be looked up with the object it was created with.
std::shared_ptr<Layer> layerObj(const std::string& name, int order) {
  auto layer = std::make_shared<Layer>();
  layer->lName = name;
  layer->lLayer = order;
  return layer;
}

class Layers : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    root = makeRootCanvas();
    entry = engine::GameObject::Create("GameEntrance");
    // Adding the manager does not yet look up the root; a test can still destroy the root before
    // the first layer and have it count as never found.
    manager = entry->AddComponent<UIQuonManager>();
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* entry = nullptr;
  UIQuonManager* manager = nullptr;
};

TEST_F(Layers, LayersAreStretchedCanvasesUnderTheRootWithTheirSortingOrders) {
  auto popup = layerObj("popup", 10);
  auto hud = layerObj("hud", 5);
  manager->CreateLayers({popup, hud});
  ASSERT_EQ(root->transform()->childCount(), 2);

  for (auto& [layer, order] : {std::pair{popup, 10}, std::pair{hud, 5}}) {
    engine::Ref<engine::Transform> t = manager->GetLayer(layer);
    ASSERT_TRUE(t.alive());
    EXPECT_EQ(t->parent(), root->transform());
    EXPECT_EQ(t->name(), layer->lName);
    EXPECT_EQ(t->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
    auto* rect = static_cast<engine::RectTransform*>(t.get());
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    // Zero offsets alone do not prove the stretch, so the resulting rect is compared with the
    // root's as well.
    EXPECT_EQ(rect->rect(), static_cast<engine::RectTransform*>(root->transform())->rect());
    auto* canvas = t->gameObject()->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), order);
    EXPECT_EQ(int(canvas->additionalShaderChannels()), 1 | 16 | 8);
    EXPECT_FALSE(t->gameObject()->GetComponent<engine::GraphicRaycaster>()->ignoreReversedGraphics);
  }

  // The higher layer takes the press, whatever the hierarchy order.
  element("dialog", manager->GetLayer(popup)->gameObject());
  // The hud layer was created second and is the later sibling, so hierarchy order would put the
  // bar in front. Sorting order 10 against 5 puts the dialog first.
  element("bar", manager->GetLayer(hud)->gameObject());
  auto hits = events().RaycastAll(screen({0, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "dialog");
}

TEST_F(Layers, KeysAreLayerObjectsByIdentity) {
  auto first = layerObj("shared", 1);
  manager->CreateLayer(first);
  // Creating a layer again with a key whose transform is alive changes nothing.
  manager->CreateLayer(first);
  EXPECT_EQ(root->transform()->childCount(), 1);

  // The second key finds the child by its name and shares it. The canvas keeps the order 1 it was
  // built with, and the twin's 7 is not applied.
  auto twin = layerObj("shared", 7);  // same name, another key
  manager->CreateLayer(twin);
  EXPECT_EQ(root->transform()->childCount(), 1);
  EXPECT_EQ(manager->GetLayer(twin), manager->GetLayer(first));
  EXPECT_EQ(manager->GetLayer(twin)->gameObject()->GetComponent<Canvas>()->sortingOrder(), 1);
  EXPECT_FALSE(manager->GetLayer(layerObj("shared", 1)).alive());  // never registered
}

TEST_F(Layers, AChildOfThatNameIsAdoptedAsItIs) {
  // Placed under the root by hand before the manager knows the name. Adoption only records the
  // transform: no canvas is added, so the layer's order 3 has no effect.
  auto* existing = engine::GameObject::Create("menu", true);
  existing->transform()->SetParent(root->transform(), false);
  auto menu = layerObj("menu", 3);
  manager->CreateLayer(menu);
  EXPECT_EQ(manager->GetLayer(menu).get(), existing->transform());
  EXPECT_EQ(existing->GetComponent<Canvas>(), nullptr);
}

TEST_F(Layers, ADestroyedLayerIsBuiltAgainAndClearKeepsTheRoot) {
  auto tips = layerObj("tips", 2);
  manager->CreateLayer(tips);
  engine::Ref<engine::Transform> old = manager->GetLayer(tips);
  // Destroy completes during the next step, and the manager is not told, so its record stays and
  // points to a dead transform.
  engine::Object::Destroy(old->gameObject());
  step();
  EXPECT_TRUE(manager->GetLayer(tips).destroyed());  // the stored, dead transform
  // A dead record does not count as an existing layer, so a new object is built and replaces it.
  manager->CreateLayer(tips);
  EXPECT_TRUE(manager->GetLayer(tips).alive());
  EXPECT_NE(manager->GetLayer(tips), old);

  // Clear removes the layers and their records but keeps the root it found, so the next layer can
  // be created right away.
  manager->Clear();
  step();
  EXPECT_EQ(root->transform()->childCount(), 0);
  EXPECT_FALSE(manager->GetLayer(tips).alive());
  EXPECT_EQ(manager->_tranUIRoot().get(), root->transform());
  manager->CreateLayer(tips);
  EXPECT_EQ(manager->GetLayer(tips)->parent(), root->transform());
}

TEST_F(Layers, WithoutARootANewLayerFailsToItsCallerAndNothingIsRegistered) {
  auto kept = layerObj("kept", 1);
  // Creating one layer first makes the manager hold the root. Once that is destroyed, the failure
  // is a missing reference rather than a null one.
  manager->CreateLayer(kept);
  engine::Object::DestroyImmediate(manager->GetLayer(kept)->gameObject());
  engine::Object::DestroyImmediate(root);
  auto lost = layerObj("lost", 1);
  EXPECT_THROW(manager->CreateLayer(lost), engine::MissingReferenceException);
  EXPECT_FALSE(manager->GetLayer(lost).alive());
  // Neither alive nor destroyed means an empty reference: the failed creation left no record
  // behind, unlike a layer that was built and then destroyed.
  EXPECT_FALSE(manager->GetLayer(lost).destroyed());
  EXPECT_THROW(manager->CreateLayer(kept), engine::MissingReferenceException);
  // A null key is refused with its own exception, even though the root is missing too.
  EXPECT_THROW(manager->CreateLayer(nullptr), engine::ArgumentNullException);
}

TEST_F(Layers, WithoutARootEverFoundANewLayerIsANullReference) {
  // No layer has been created yet, so the manager has never held a root and the error is a null
  // reference.
  engine::Object::DestroyImmediate(root);
  auto lost = layerObj("lost", 1);
  EXPECT_THROW(manager->CreateLayer(lost), engine::NullReferenceException);
  EXPECT_FALSE(manager->GetLayer(lost).alive());
}

TEST_F(Layers, OneManagerLivesAndEveryOneLeavesSleepingToTheDevice) {
  EXPECT_EQ(UIQuonManager::Instance(), manager);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  // Set to another value first, so that the reset by the second manager becomes visible.
  engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
  auto* other = engine::GameObject::Create("other");
  // The second manager removes itself by the next step. The reference lets the test ask whether it
  // is alive, which a raw pointer could not.
  engine::Ref<UIQuonManager> second(other->AddComponent<UIQuonManager>());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  step();
  EXPECT_FALSE(second.alive());
  EXPECT_TRUE(other->alive());  // the object stays
  EXPECT_EQ(UIQuonManager::Instance(), manager);
  EXPECT_EQ(entry->scene(), engine::kKeptScene);

  manager->CreateLayer(layerObj("gone", 1));
  engine::Ref<engine::GameObject> entryRef(entry);
  // The instance is cleared at once, while the manager's object and its layers are gone only after
  // the step. The root canvas itself stays.
  manager->CleanUp();
  EXPECT_EQ(UIQuonManager::Instance(), nullptr);
  EXPECT_TRUE(log().contains("Fendo UIQuonManager CleanUp"));
  step();
  EXPECT_FALSE(entryRef.alive());
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(Layers, SceneCanvasesRegisterByNameAndPlayerCount) {
  // For an object named Canvas the player count picks the key, and only 2 and 4 have one; any
  // other count registers nothing, and neither does the name Board.
  struct Case {
    const char* objectName;
    int players;
    const char* key;  // null: nothing registered
  } cases[] = {{"UIRootCanvas", 0, "scene_main"},
               {"Canvas", 2, "scene_game"},
               {"Canvas", 4, "scene_game4"},
               {"Canvas", 0, nullptr},
               {"Canvas", 3, nullptr},
               {"Board", 2, nullptr}};
  for (auto& c : cases) {
    LoadScenesManage::CanvasList.Clear();
    // The count must be set before the component is added, because registration happens inside
    // AddComponent, without a step.
    LoadScenesManage::pCout = c.players;
    auto* go = engine::GameObject::Create(c.objectName, true);
    go->AddComponent<CanvasManage>();
    if (c.key) {
      ASSERT_TRUE(LoadScenesManage::CanvasList.ContainsKey(c.key)) << c.objectName << c.players;
      EXPECT_EQ(LoadScenesManage::CanvasList.at(c.key).unsafeGet(), go);
    }
    EXPECT_EQ(LoadScenesManage::CanvasList.Count(), c.key ? 1 : 0) << c.objectName << c.players;
  }
  // The first registration of a key wins.
  LoadScenesManage::CanvasList.Clear();
  auto* first = engine::GameObject::Create("UIRootCanvas", true);
  first->AddComponent<CanvasManage>();
  engine::GameObject::Create("UIRootCanvas", true)->AddComponent<CanvasManage>();
  EXPECT_EQ(LoadScenesManage::CanvasList.at("scene_main").unsafeGet(), first);
}

TEST_F(Layers, PauseAndResumeReachTheScriptsUntilTheManagerGoes) {
  std::vector<bool> heard;
  auto* app = entry->AddComponent<ApplicationManager>();
  // The event is static and the lambda refers to a local vector, so it must not outlive this test.
  // Destroying the component empties it, and the pause sent afterwards leaves the count at 2.
  ApplicationManager::PauseEvent = [&](bool paused) { heard.push_back(paused); };
  player().pause(true);
  player().pause(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  engine::Object::DestroyImmediate(app);
  EXPECT_FALSE(ApplicationManager::PauseEvent);
  player().pause(true);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
