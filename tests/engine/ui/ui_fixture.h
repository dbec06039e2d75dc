/*
 * Builds a scaled canvas for pointer and raycast tests and records what event handlers hear. SetUp
 * makes the root, element() and layer() hang further objects under it, and topHit() and allHits()
 * turn a canvas point into pixels before asking the current event system what lies there. The
 * recorder behaviours append strings to a Journal that the test owns, so the journal must outlive
 * them. Recorders that share one journal show the order of events across objects.
 */
#pragma once
// A player with a 1080 x 1920 screen and a root canvas "UIRootCanvas" scaled to 750 units
// wide (the factor is 1.44), with a raycaster; helpers to place elements in canvas units
// and to turn canvas points into screen pixels.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_element.h"

namespace ui_testing {

using Journal = std::vector<std::string>;

class UiTest : public testing_support::EngineTest {
 protected:
  // 1080 / 750. screen() relies on it, so it must change together with the resolution or the
  // reference width in SetUp.
  static constexpr float kScale = 1.44f;

  void SetUp() override {
    engine::Screen::setResolution(1080, 1920);
    root = engine::GameObject::Create("UIRootCanvas", true);
    canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Both axes nearly agree: 1080 / 750 is 1.44 and 1920 / 1334 is about 1.439.
    scaler->referenceResolution = engine::Vector2(750, 1334);
    raycaster = root->AddComponent<engine::GraphicRaycaster>();
    // Applies the scale at once, so a test can place elements and raycast before a frame has run.
    engine::Canvas::ForceUpdateCanvases();
  }

  // A new element under `parent` (the root canvas by default), its centre `centre` canvas
  // units from the parent's centre, `size` units large.
  template <class T = engine::Image>
  T* element(const std::string& name, engine::Vector2 centre = {0, 0}, engine::Vector2 size = {100, 100},
             engine::GameObject* parent = nullptr) {
    // A default argument cannot name a non-static member, so null stands for the root here.
    return testing_support::AddUiElement<T>(name, centre, size, parent ? parent : root);
  }

  // A nested canvas with its own raycaster.
  engine::Canvas* layer(const std::string& name, int order, bool overrideSorting = true) {
    auto* go = engine::GameObject::Create(name, true);
    go->transform()->SetParent(root->transform(), false);
    // static_cast checks nothing: it relies on Create having been passed true, which gives the
    // object a RectTransform.
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // Anchors at opposite corners with no size delta stretch the layer over the whole root, so
    // points inside it have the same canvas coordinates as in the root.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    auto* c = go->AddComponent<engine::Canvas>();
    c->setOverrideSorting(overrideSorting);
    c->setSortingOrder(order);
    go->AddComponent<engine::GraphicRaycaster>();
    return c;
  }

  static engine::Vector2 screen(engine::Vector2 canvasPoint) {
    // The canvas origin is the middle of the screen, (540, 960). The point (100, -50) becomes (540
    // + 144, 960 - 72) = (684, 888), and x = 375, half the canvas width, lands on the right edge
    // at 1080.
    return {540.0f + canvasPoint.x * kScale, 960.0f + canvasPoint.y * kScale};
  }

  std::string topHit(engine::Vector2 canvasPoint) {
    auto hits = engine::EventSystem::current().RaycastAll(screen(canvasPoint));
    // Takes the first hit as the topmost one. A miss gives "(none)", which keeps a failed
    // comparison readable.
    return hits.empty() ? std::string("(none)") : hits.front().gameObject->name();
  }
  std::vector<std::string> allHits(engine::Vector2 canvasPoint) {
    std::vector<std::string> names;
    // Keeps the order of RaycastAll, front first; a miss gives an empty list.
    for (auto& h : engine::EventSystem::current().RaycastAll(screen(canvasPoint)))
      names.push_back(h.gameObject->name());
    return names;
  }

  engine::EventSystem& events() { return engine::EventSystem::current(); }

  // Plain pointers, set by SetUp. After a test destroys the root, neither these nor the helpers
  // that fall back on the root may be used.
  engine::GameObject* root = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
};

// Writes "<object>.<event>" for every pointer event it hears.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
 public:
  explicit PointerRecorder(Journal* journal) : journal_(journal) {}
  void OnPointerDown(engine::PointerEventData&) override { note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { note("click"); }

 protected:
  // Protected, so a derived recorder can add events of its own in the same form.
  void note(const std::string& what) { journal_->push_back(name() + "." + what); }
  Journal* journal_;
};

// Hears drags only. Put beside a PointerRecorder with the same journal, it shows how drags and
// clicks interleave.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  explicit DragRecorder(Journal* journal) : journal_(journal) {}
  void OnBeginDrag(engine::PointerEventData& e) override { note("begin", e); }
  void OnDrag(engine::PointerEventData& e) override { note("drag", e); }
  void OnEndDrag(engine::PointerEventData& e) override { note("end", e); }

 private:
  void note(const std::string& what, const engine::PointerEventData& e) {
    // The position follows the event word without a separator. F0 drops the decimals, so expected
    // entries do not hang on fractions of a pixel.
    journal_->push_back(name() + "." + what + e.position.ToString("F0"));
  }
  Journal* journal_;
};

// Its entries carry no position: what counts is which object is entered or left, and in what
// order.
class HoverRecorder : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  explicit HoverRecorder(Journal* journal) : journal_(journal) {}
  void OnPointerEnter(engine::PointerEventData&) override { journal_->push_back(name() + ".enter"); }
  void OnPointerExit(engine::PointerEventData&) override { journal_->push_back(name() + ".exit"); }

 private:
  Journal* journal_;
};

}  // namespace ui_testing
