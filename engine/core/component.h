#pragma once
// Components live on a game object. Behaviour is the component with a life cycle:
// Awake inside AddComponent, OnEnable and OnDisable as it becomes live or stops being so,
// Start before its first Update, Update and LateUpdate every frame, OnDestroy last, and the
// application's pause and quit notifications.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // A component's name is its object's name.
  const std::string& name() const override;
  void setName(std::string name) override;

  template <class T>
  T* GetComponent() const;

 protected:
  void destroyNow() override;
  GameObject* gameObject_ = nullptr;

 private:
  friend class GameObject;
  friend class Player;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine on this component, synchronously up to its first yield.
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(std::shared_ptr<IEnumerator> routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A child transform joined or left the object's transform (reparented, or destroyed while
  // this object stays).
  virtual void OnTransformChildrenChanged() {}

 protected:
  void destroyNow() override;

 private:
  friend class GameObject;
  friend class Player;
  // Called when the live state (enabled and active in hierarchy) may have changed.
  void refreshLive();
  void awakeIfActive();
  bool updatable() const { return started_ && live_; }

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not since
  bool startQueued_ = false;
  std::size_t slot_ = 0;  // index in the player's behaviour list
};

}  // namespace engine
