/*
 * Walks the canvas's hierarchy depth first, parents before children and siblings in order, and
 * appends a hit for each graphic that passes the tests. The walk numbers graphics as it goes, so
 * results come out in draw order with the topmost last. Raycasters join the event system's list
 * while enabled.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

struct Walk {
  const Canvas* canvas;
  const Object* camera;
  Vector2 point;
  bool ignoreReversed;
  GraphicRaycaster* module;
  int order;
  int depth = 0;
  std::vector<RaycastResult>* results;

  void visit(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (Graphic* graphic : go->GetComponents<Graphic>()) {
      // Graphics of a nested canvas are passed over without a number, yet their children are still
      // visited.
      if (!graphic->isActiveAndEnabled() || graphic->canvas() != canvas) continue;
      // Counted before the ray tests, so depth is the place in the drawing and not among the hits:
      // if the first of three graphics catches no rays, the others still get 1 and 2.
      int drawIndex = depth++;
      if (!graphic->raycastTarget()) continue;
      RectTransform* rt = graphic->rectTransform();
      if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, point, camera)) continue;
      if (!graphic->Raycast(point, camera)) continue;
      if (ignoreReversed) {
        // A graphic turned away from the camera (or from the screen) is not hit.
        auto* eye = dynamic_cast<const Camera*>(camera);
        Vector3 forward = eye ? eye->transform()->forward() : Vector3(0.0f, 0.0f, 1.0f);
        Vector3 facing = rt->rotation() * Vector3(0.0f, 0.0f, 1.0f);
        // A graphic turned by 60 degrees gives 0.5 and stays; one seen edge-on gives 0 and is
        // dropped, like one turned by 180 degrees with -1.
        if (Vector3::Dot(forward, facing) <= 0.0f) continue;
      }
      RaycastResult hit;
      hit.gameObject = Ref<GameObject>(go);
      hit.module = Ref<GraphicRaycaster>(module);
      hit.sortingOrder = order;
      hit.depth = drawIndex;
      hit.screenPosition = point;
      hit.worldPosition = rt->position();
      results->push_back(hit);
    }
    for (int i = 0; i < t->childCount(); ++i) visit(t->GetChild(i));
  }
};

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

const Object* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  if (!c || c->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  Object* named = c->worldCameraObject();
  if (c->renderMode() == RenderMode::ScreenSpaceCamera) return named;
  return named ? named : Camera::main();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  const Object* camera = eventCamera();
  if (c->renderMode() == RenderMode::WorldSpace && !camera) return;
  Walk walk{c, camera, eventData.position, ignoreReversedGraphics, this, c->renderSortingOrder(), 0, &results};
  walk.visit(c->transform());
}

void GraphicRaycaster::OnEnable() { EventSystem::current().registerRaycaster(this); }

void GraphicRaycaster::OnDisable() {
  // Looks the service up without requiring it: with no event system there is no list to leave.
  if (auto* events = Player::current().findService<EventSystem>()) events->unregisterRaycaster(this);
}

}  // namespace engine
