/*
 * Keeps one manager alive across scene loads and lets it create, look up and destroy named UI
 * layers under the object called "UIRootCanvas". Each layer is a child with its own canvas, whose
 * sorting order comes from the layer key, and a dictionary remembers it by that key. Awake must
 * have run before Instance() returns anything, and CreateLayer must come before GetLayer, which
 * never creates.
 */
#include "module/ui/ui_quon_manager.h"

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform_utility.h"

UIQuonManager* UIQuonManager::Instance() { return _instance.tryGet(); }

void UIQuonManager::Awake() {
  engine::Screen::setSleepTimeout(engine::SleepTimeout::SystemSetting);
  // The first living instance wins. A later one destroys just its own component, not the game
  // object it sits on.
  if (_instance.alive()) {
    engine::Object::Destroy(this);
    return;
  }
  _instance = engine::Ref<UIQuonManager>(this);
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void UIQuonManager::CreateLayer(const LayerKey& layer) {
  if (!layer) throw engine::ArgumentNullException(engine::ParamName("layer"));
  // Looked up again whenever the stored root has died, for example with its scene.
  if (!tranUIRoot_.alive()) _CreatUIRoot();
  const engine::Ref<engine::Transform>* stored = _layerDict.find(layer);
  // Three cases: an unknown key is added, a key whose object was destroyed gets a new one through
  // Set because the entry still exists, and a living layer is left as it is. Repeated calls are
  // therefore harmless.
  if (!stored) {
    _layerDict.Add(layer, _CreatSubRoot(layer->lName, layer->lLayer));
  } else if (!stored->alive()) {
    _layerDict.Set(layer, _CreatSubRoot(layer->lName, layer->lLayer));
  }
}

void UIQuonManager::CreateLayers(const std::vector<LayerKey>& list) {
  for (const auto& layer : list) CreateLayer(layer);
}

// An unknown key gives an empty reference; a known one may refer to an object destroyed since, so
// callers should test alive().
engine::Ref<engine::Transform> UIQuonManager::GetLayer(const LayerKey& layer) const {
  if (!layer) throw engine::ArgumentNullException(engine::ParamName("layer"));
  const engine::Ref<engine::Transform>* stored = _layerDict.find(layer);
  return stored ? *stored : engine::Ref<engine::Transform>();
}

void UIQuonManager::_CreatUIRoot() {
  if (engine::GameObject* root = engine::GameObject::Find("UIRootCanvas"))
    tranUIRoot_ = engine::Ref<engine::Transform>(root->transform());
}

engine::Ref<engine::Transform> UIQuonManager::_CreatSubRoot(const std::string& name, int layer) {
  // Without a root canvas the read fails to the caller (null or destroyed) and nothing is
  // registered.
  engine::Transform* root = tranUIRoot_.get();
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    // An existing child of that name is adopted unchanged, so the layer number has no effect on
    // it.
    if (child->name() == name) return engine::Ref<engine::Transform>(child);
  }
  engine::GameObject* go = engine::GameObject::Create(name, true);
  go->transform()->SetParent(root, false);
  go->setLayer(engine::LayerMask::NameToLayer("UI"));

  auto* rect = go->EnsureRectTransform();
  using Edge = engine::RectTransformUtility::Edge;
  engine::RectTransformUtility::SetInsetAndSizeFromParentEdge(*rect, Edge::Left, 0.0f, 0.0f);
  engine::RectTransformUtility::SetInsetAndSizeFromParentEdge(*rect, Edge::Top, 0.0f, 0.0f);
  // Anchors are stretched after the inset calls, which set anchors themselves; with zero insets
  // and sizes the layer then fills its parent.
  rect->setAnchorMin(engine::Vector2(0.0f, 0.0f));
  rect->setAnchorMax(engine::Vector2(1.0f, 1.0f));
  rect->setLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));

  auto* canvas = go->AddComponent<engine::Canvas>();
  // A nested canvas needs this for its own sorting order to count.
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(layer);
  using Channels = engine::AdditionalCanvasShaderChannels;
  // The text outline effect reads these channels.
  Channels channels = canvas->additionalShaderChannels();
  // Added with |= so that channels already switched on are kept.
  channels |= Channels::TexCoord1;
  channels |= Channels::Tangent;
  channels |= Channels::Normal;
  canvas->setAdditionalShaderChannels(channels);

  auto* raycaster = go->AddComponent<engine::GraphicRaycaster>();
  raycaster->ignoreReversedGraphics = false;
  return engine::Ref<engine::Transform>(rect);
}

void UIQuonManager::Clear() {
  // Adopted children are destroyed as well. The root reference stays, so layers can be created
  // again afterwards.
  for (auto& [key, layer] : _layerDict)
    if (engine::Transform* t = layer.tryGet()) engine::Object::Destroy(t->gameObject());
  _layerDict.Clear();
}

void UIQuonManager::CleanUp() {
  engine::Debug::Log("Fendo UIQuonManager CleanUp");
  Clear();
  if (gameObject() && gameObject()->alive()) engine::Object::Destroy(gameObject());
  // Frees the slot so that a later Awake can claim it.
  _instance.reset();
}
