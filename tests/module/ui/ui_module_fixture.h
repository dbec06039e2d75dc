#pragma once
// A player with a 1080 x 2340 screen, the scheduler and the bridge as the start scene has
// them, a recording host at the bridge's far end, and the process-wide statics of the UI
// module back at their start values.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/ky_native.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/framework/native_android.h"
#include "module/framework/native_host.h"
#include "module/shell/game_manager.h"
#include "module/ui/application_manager.h"
#include "module/ui/ky_left_to_right.h"
#include "module/ui/load_scenes_manage.h"
#include "module/ui/scene_loader.h"
#include "tests/support/engine_fixture.h"

namespace ui_module_testing {

struct SentMessage {
  std::string key;
  std::string method;
  kyFramework::StringMap data;
};

class RecordingNativeHost : public kyFramework::NativeHost {
 public:
  void SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) override {
    sent.push_back({key, method, data});
  }
  std::vector<SentMessage> sent;
};

// Runs before and after each test, since these statics outlive the objects. The list is emptied
// and isLR written directly, without SetLR, so that no component is mirrored by the reset.
inline void resetModuleStatics() {
  LoadScenesManage::CanvasList.Clear();
  LoadScenesManage::scene_anme = "Entrance";
  LoadScenesManage::pCout = 0;
  sceneLoader::scene_anme = "Entrance";
  sceneLoader::onFinsh = nullptr;
  ky_leftToRight::clear();
  ky_leftToRight::isLR = true;
  ApplicationManager::PauseEvent = nullptr;
  Manager::GameManager::GameData.reset();
  Loger::isDebug = true;
}

class UiModuleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    resetModuleStatics();
    engine::Screen::setResolution(1080, 2340);
    kyFramework::native_android::SetHost(host);
    scheduler = engine::GameObject::Create("ky_update")->AddComponent<kyFramework::ky_update>();
    engine::GameObject::Create("kyNative")->AddComponent<kyFramework::kyNative>();
    steps(2);
    host->sent.clear();
    log().clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    kyFramework::kyNative::Clear();
    kyFramework::native_android::SetHost(nullptr);
    resetModuleStatics();
    Loger::isDebug = false;
    AssetBundleDownloadInfo::AB_PATH.clear();
  }

  // The scene's root canvas, 750 units wide, with a raycaster.
  engine::GameObject* makeRootCanvas(const std::string& name = "UIRootCanvas") {
    auto* root = engine::GameObject::Create(name, true);
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = engine::Vector2(750, 1334);
    root->AddComponent<engine::GraphicRaycaster>();
    // Applies the scaler now, so that sizes are right before any frame has run: 750 x 1625 units
    // on this screen.
    engine::Canvas::ForceUpdateCanvases();
    return root;
  }

  // A UI element under parent, centred `centre` canvas units from the parent's centre.
  template <class T = engine::Image>
  T* element(const std::string& name, engine::GameObject* parent, engine::Vector2 centre = {0, 0},
             engine::Vector2 size = {100, 100}) {
    auto* go = engine::GameObject::Create(name, true);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->setAnchoredPosition(centre);
    rt->setSizeDelta(size);
    // Added last, so the component wakes with its parent, position and size already set.
    return go->AddComponent<T>();
  }

  // Screen pixels of a canvas point (the canvas is 750 units over 1080 pixels).
  static engine::Vector2 screen(engine::Vector2 canvasPoint) {
    // The canvas centre is pixel (540, 1170). The point (100, -50) becomes (684, 1098).
    return {540.0f + canvasPoint.x * 1.44f, 1170.0f + canvasPoint.y * 1.44f};
  }

  // The resource manager on an entry object over the bundles packed for these tests, its
  // manifest loaded.
  Manager::ResourceManager* startResourceManager() {
    AssetBundleDownloadInfo::AB_PATH = UI_CONTENT_ROOT;
    auto* entry = engine::GameObject::Create("GameEntrance");
    auto* resources = entry->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    for (int i = 0; i < 30 && !resources->isInit; ++i) step();
    return resources;
  }

  engine::EventSystem& events() { return engine::EventSystem::current(); }

  // Returns copies in sending order, and an empty list if nothing matched.
  std::vector<SentMessage> sent(const std::string& key, const std::string& method) const {
    std::vector<SentMessage> out;
    for (auto& m : host->sent)
      if (m.key == key && m.method == method) out.push_back(m);
    return out;
  }

  std::shared_ptr<RecordingNativeHost> host = std::make_shared<RecordingNativeHost>();
  // Belongs to the engine, not to the fixture; it dangles once a test destroys its object.
  kyFramework::ky_update* scheduler = nullptr;
};

}  // namespace ui_module_testing
