#include "engine/ui/canvas.h"

#include <cmath>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace engine {

// The enabled canvases of a player, in the order they were enabled; the frame pump keeps
// root canvases over the screen and graphics' meshes current.
struct CanvasRegistry : PlayerService {
  explicit CanvasRegistry(Player& owner) : player(&owner) {
    pump = owner.addFramePump([] { Canvas::ForceUpdateCanvases(); });
  }
  ~CanvasRegistry() override { player->removeFramePump(pump); }

  Player* player;
  Player::PumpId pump;
  std::vector<Ref<Canvas>> canvases;
};

namespace {

CanvasRegistry& registry() { return Player::current().service<CanvasRegistry>(); }

void rebuildDirtyGraphics(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Graphic* graphic : go->GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled() && graphic->verticesDirty()) graphic->Rebuild();
  for (int i = 0; i < t->childCount(); ++i) rebuildDirtyGraphics(t->GetChild(i));
}

}  // namespace

void Canvas::setScaleFactor(float factor) {
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    Debug::LogWarning("A canvas scale factor must be a positive number; it stays " +
                      std::to_string(scaleFactor_) + ".");
    return;
  }
  scaleFactor_ = factor;
}

Canvas* Canvas::parentCanvas() const {
  Transform* t = transform() ? transform()->parent() : nullptr;
  for (; t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (true) {
    Canvas* p = c->parentCanvas();
    if (!p || c->overrideSorting_) return c;
    c = p;
  }
}

RectTransform* Canvas::rectTransform() const {
  return gameObject() ? gameObject()->EnsureRectTransform() : nullptr;
}

void Canvas::Awake() { gameObject()->EnsureRectTransform(); }

void Canvas::OnEnable() {
  CanvasRegistry& r = registry();
  r.canvases.emplace_back(this);
  if (isRootCanvas()) fitScreen();
}

void Canvas::OnDisable() {
  if (auto* r = Player::current().findService<CanvasRegistry>())
    std::erase_if(r->canvases, [&](const Ref<Canvas>& c) { return !c.alive() || c.unsafeGet() == this; });
}

void Canvas::fitScreen() {
  if (renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  float width = static_cast<float>(Screen::width());
  float height = static_cast<float>(Screen::height());
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    setScaleFactor(scaler->scaleFactorFor(Vector2(width, height), Screen::dpi()));
  float s = scaleFactor_;
  Vector2 size(width / s, height / s);
  rt->setAnchorMin(Vector2(0.5f, 0.5f));
  rt->setAnchorMax(Vector2(0.5f, 0.5f));
  rt->setPivot(Vector2(0.5f, 0.5f));
  rt->setSizeDelta(size);
  rt->setRootSize(size);
  rt->setLocalScale(Vector3(s, s, s));
  rt->setRotation(Quaternion::identity());
  rt->setPosition(Vector3(width / 2.0f, height / 2.0f, 0.0f));
}

std::vector<Canvas*> Canvas::allCanvases() {
  CanvasRegistry& r = registry();
  std::erase_if(r.canvases, [](const Ref<Canvas>& c) { return !c.alive(); });
  std::vector<Canvas*> out;
  for (auto& c : r.canvases)
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

void Canvas::ForceUpdateCanvases() {
  CanvasRegistry& r = registry();
  std::erase_if(r.canvases, [](const Ref<Canvas>& c) { return !c.alive(); });
  auto canvases = r.canvases;
  for (auto& c : canvases)
    if (c.alive() && c->isActiveAndEnabled() && c->isRootCanvas()) c->fitScreen();
  for (auto& c : canvases)
    if (c.alive() && c->isActiveAndEnabled() && c->isRootCanvas())
      rebuildDirtyGraphics(c->transform());
}

}  // namespace engine
