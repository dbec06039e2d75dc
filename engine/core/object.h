#pragma once
// The base of every engine object: a name, an instance id and the life token that weak
// handles watch. Destruction is deferred to the end of the frame unless asked for at once.

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }
  // The type name shown in logs and errors.
  virtual std::string typeName() const;

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool alive() const { return token_->alive; }
  // Destroy was called; the object dies at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // Deferred to the end of the current frame; calling it again changes nothing.
  static void Destroy(Object* object);
  template <class T>
  static void Destroy(const Ref<T>& ref) {
    if (ref.alive()) Destroy(static_cast<Object*>(ref.unsafeGet()));
  }
  // Destroyed now, with every notification it would get at the end of the frame.
  static void DestroyImmediate(Object* object);
  template <class T>
  static void DestroyImmediate(const Ref<T>& ref) {
    if (ref.alive()) DestroyImmediate(static_cast<Object*>(ref.unsafeGet()));
  }

 protected:
  // Runs the object's own destruction: notifications, detaching, and freeing. Called by the
  // player, once.
  virtual void destroyNow() = 0;
  void markDead() { token_->alive = false; }

 private:
  friend class Player;
  friend class GameObject;
  friend class Component;
  std::string name_;
  int instanceId_;
  std::shared_ptr<LifeToken> token_;
  bool destroyPending_ = false;
};

}  // namespace engine
