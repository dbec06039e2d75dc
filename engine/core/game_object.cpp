/*
 * Creates, finds, activates and destroys game objects, each of which owns its components, the
 * transform among them. The player owns the objects themselves. Activity flows down the tree:
 * refreshHierarchy updates an object, notifies its behaviours, then visits its children.
 * Destruction uses the same path for its disable notifications before it takes anything apart.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

namespace engine {

GameObject::GameObject(std::string name) { setName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, bool rectTransform) {
  Player& player = Player::current();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = player.activeScene();
  // The player owns the object from here on; only the raw pointer is used below.
  player.adopt(std::move(object));
  std::unique_ptr<Transform> transform;
  if (rectTransform) {
    transform = std::make_unique<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
  }
  // Set before attach, which takes over the unique_ptr and leaves it null.
  raw->transform_ = transform.get();
  raw->attach(std::move(transform));
  return raw;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  // "A/B/C" splits into the root name "A" and the rest "B/C". Without a slash the whole text is a
  // name, matched against every active object and not only roots.
  auto slash = nameOrPath.find('/');
  std::string rootName = nameOrPath.substr(0, slash);
  Player& player = Player::current();
  if (slash == std::string::npos) {
    for (auto& object : player.objects_)
      if (object && object->alive() && object->activeInHierarchy_ && object->name() == rootName) return object.get();
    return nullptr;
  }
  std::string rest = nameOrPath.substr(slash + 1);
  for (auto* root : player.rootObjects()) {
    if (!root->activeInHierarchy_ || root->name() != rootName) continue;
    Transform* found = root->transform_->Find(rest);
    // A missing or inactive match does not end the search, since another root may have the same
    // name.
    if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
  }
  return nullptr;
}

void GameObject::DontDestroyOnLoad(Object* object) {
  if (!object || !object->alive()) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
  }
  if (!go) return;
  if (go->transform_->parent()) {
    Debug::LogWarning("Only root objects are kept across scene loads.");
    return;
  }
  // The whole subtree moves to the kept scene, so children stay with their root. An explicit stack
  // replaces recursion.
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* current = stack.back();
    stack.pop_back();
    current->scene_ = kKeptScene;
    for (auto* child : current->childObjects()) stack.push_back(child);
  }
}

// After a replacement the former transform is dead, so pointers to it must be fetched again.
RectTransform* GameObject::EnsureRectTransform() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform_)) return rect;
  if (!alive()) throw MissingReferenceException("The object has been destroyed.");
  auto rect = std::make_unique<RectTransform>();
  RectTransform* raw = rect.get();
  replaceTransform(std::move(rect));
  return raw;
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("Layer " + std::to_string(layer) + " is outside 0 to 31; the object keeps its layer.");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  // Under an inactive parent the new value is stored but nobody is notified, because
  // refreshHierarchy finds the effective state unchanged.
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  refreshHierarchy();
}

void GameObject::refreshHierarchy() {
  Transform* parent = transform_ ? transform_->parent() : nullptr;
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // Stopping here is enough for the subtree too: children depend on this object only through
  // activeInHierarchy_.
  if (now == activeInHierarchy_) return;
  // Must precede the notifications, as refreshLive reads it to choose between OnEnable and
  // OnDisable.
  activeInHierarchy_ = now;
  Player& player = Player::current();
  // Index loops: a notification may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) {
      behaviour->refreshLive();
      // Routines end when the object goes inactive, after OnDisable; setEnabled(false) alone does
      // not stop them.
      if (!now) player.stopRoutines(behaviour);
    }
  }
  for (auto* child : childObjects()) child->refreshHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component) {
  if (!alive()) throw MissingReferenceException("Cannot add a component to a destroyed object.");
  Component* raw = component.get();
  // The back pointer and the registration come before refreshLive, which may run Awake and
  // OnEnable inside this call.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
    Player::current().registerBehaviour(behaviour);
    behaviour->refreshLive();
  }
}

std::unique_ptr<Component> GameObject::detach(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
  // Null tells the caller that the component is not held here; otherwise ownership passes to the
  // caller.
  if (it == components_.end()) return nullptr;
  auto owned = std::move(*it);
  components_.erase(it);
  return owned;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> transform) {
  Transform* old = transform_;
  // Copied while the old transform is still alive and in place.
  transform->copyFrom(*old);
  transform->gameObject_ = this;
  Transform* raw = transform.get();
  for (auto& c : components_)
    if (c.get() == old) {
      old->markDead();
      Player::current().bury(std::move(c));
      // The new transform takes the old one's slot, so the component order stays the same. The old
      // one goes to the player instead of being freed here.
      c = std::move(transform);
      break;
    }
  transform_ = raw;
}

// Returns a copy, so callers can loop over it while children are moved or destroyed.
std::vector<GameObject*> GameObject::childObjects() const {
  std::vector<GameObject*> out;
  if (!transform_) return out;
  for (int i = 0; i < transform_->childCount(); ++i) out.push_back(transform_->GetChild(i)->gameObject());
  return out;
}

void GameObject::destroyNow() {
  if (!alive()) return;
  // Notifications first, down the whole hierarchy, while everything is still alive.
  if (activeInHierarchy_) {
    activeSelf_ = false;
    refreshHierarchy();
  }
  // Children go first, so their OnDestroy runs before that of this object's components.
  for (auto* child : childObjects()) {
    child->destroyPending_ = true;
    child->destroyNow();
  }
  // Going backwards suits a list that shrinks as components detach. An OnDestroy may remove others
  // as well: if three become one at i = 2, then i = 1 is skipped and 0 still follows.
  for (std::size_t i = components_.size(); i-- > 0;) {
    if (i >= components_.size()) continue;
    Component* c = components_[i].get();
    // The transform stays until the others are gone, so their OnDestroy can still use it.
    if (c != transform_) c->destroyNow();
  }
  if (transform_) transform_->detachForDestroy();
  for (auto& c : components_) c->markDead();
  markDead();
  // Comes last, once the object and its remaining components are marked dead.
  Player::current().releaseObject(this);
}

}  // namespace engine
