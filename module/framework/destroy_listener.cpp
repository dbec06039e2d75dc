/*
 * Keeps a list of callbacks on an object's own component and runs them when that component is
 * destroyed, with the object or alone. Adding and setting both go through one find-or-create step,
 * so repeated calls reuse the same component. A null object raises NullReferenceException.
 */
#include "module/framework/destroy_listener.h"

#include "engine/core/exception.h"
#include "module/shell/game_manager.h"

namespace kyFramework {

destroyListener& destroyListener::of(engine::GameObject* _go) {
  if (!_go) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  destroyListener* listener = _go->GetComponent<destroyListener>();
  if (!listener) listener = _go->AddComponent<destroyListener>();
  return *listener;
}

void destroyListener::AddListener(engine::GameObject* _go, Callback _event) {
  destroyListener& listener = of(_go);
  // An empty callback is not stored, though the component has been added by now.
  if (_event) listener.EventDestroy.push_back(std::move(_event));
}

void destroyListener::SetListener(engine::GameObject* _go, Callback _event) {
  destroyListener& listener = of(_go);
  listener.EventDestroy.clear();
  if (_event) listener.EventDestroy.push_back(std::move(_event));
}

void destroyListener::RemoveListener(engine::GameObject* _go) {
  if (!_go) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  if (destroyListener* listener = _go->GetComponent<destroyListener>()) engine::Object::Destroy(listener);
}

void destroyListener::OnDestroy() {
  if (!Manager::GameManager::Instance()) return;
  // A copy: the callbacks may change the field while they run.
  std::vector<Callback> callbacks = EventDestroy;
  // A callback that throws ends the loop, and those after it do not run.
  for (const Callback& callback : callbacks)
    if (callback) callback();
}

}  // namespace kyFramework
