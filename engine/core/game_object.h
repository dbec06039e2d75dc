#pragma once
// A game object: a named node of the scene with a transform and an ordered list of
// components. The player owns every game object; a game object owns its components.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/player.h"

namespace engine {

class RectTransform;
class Transform;

// Objects belong to a scene; those kept across scene loads belong to the kept scene.
inline constexpr SceneHandle kKeptScene = -1;

class GameObject : public Object {
 public:
  // A new root object in the active scene; with a UI rectangle transform when asked.
  static GameObject* Create(std::string name = "GameObject", bool rectTransform = false);
  // The first object active in the hierarchy with this name, in creation order; a path
  // "Root/Child/Leaf" names a root and then children below it.
  static GameObject* Find(const std::string& nameOrPath);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  // The transform as a UI rectangle. A plain transform is replaced by one the first time,
  // keeping its place in the hierarchy, position, rotation and scale; handles to the plain
  // transform read as destroyed afterwards.
  RectTransform* EnsureRectTransform();
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneHandle scene() const { return scene_; }
  // The render layer, 0 to 31 (see layer_mask.h); a value outside is refused with an error.
  int layer() const { return layer_; }
  void setLayer(int layer);
  // A label that finds objects of a role ("MainCamera" marks the main camera).
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  // Keeps this object's root (and so the object) when scenes are unloaded.
  static void DontDestroyOnLoad(Object* object);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 protected:
  void destroyNow() override;

 private:
  friend class Player;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);
  void attach(std::unique_ptr<Component> component);
  // Removes a destroyed component from the list; the player frees it at the end of frame.
  std::unique_ptr<Component> detach(Component* component);
  // Recomputes activeInHierarchy after this object or an ancestor changed, with the
  // notifications that follow, down the hierarchy.
  void refreshHierarchy();
  void replaceTransform(std::unique_ptr<Transform> transform);
  std::vector<GameObject*> childObjects() const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  SceneHandle scene_ = 0;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  std::size_t slot_ = 0;  // index in the player's object list
};

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : childObjects())
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go;) {
    if (auto* t = go->GetComponent<T>()) return t;
    Transform* parent = go->transform_->parent();
    go = parent ? parent->gameObject() : nullptr;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
