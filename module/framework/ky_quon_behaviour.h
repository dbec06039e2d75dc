#pragma once
// ky_QuonBehaviour: the scripts cannot attach their own classes to scene objects, so this
// component carries a type string set in the scene and reports its life cycle ("Awake",
// "Start", "Enable", "Disable", "Destroy") to the one listener the scripts registered for
// that type and event. Two static registries hold the listeners and the live instances of
// each type; tear-down empties both.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"

namespace kyFramework {

class ky_QuonBehaviour : public engine::Behaviour {
 public:
  using Listener = std::function<void(ky_QuonBehaviour*)>;

  // The type string, normally set in the scene.
  std::string mType;
  // Values set in the scene for the scripts; the module never reads them.
  std::vector<std::string> mValue;

  static void AddListener(const std::string& _mType, const std::string& _event, Listener listener);
  static void AwakeListener(const std::string& type, Listener listener);
  static void StartListener(const std::string& type, Listener listener);
  static void EnableListener(const std::string& type, Listener listener);
  static void DisableListener(const std::string& type, Listener listener);
  static void DestroyListener(const std::string& type, Listener listener);
  // Every listener of the type.
  static void RemoveListener(const std::string& _mType);
  static void RemoveListener(const std::string& _mType, const std::string& _mEvent);

  // The listener of (_quon's type, _event) with _quon, when one is set.
  static void CallEvent(ky_QuonBehaviour* _quon, const std::string& _event);
  // The listener of (_mType, _mEvent) once for every live instance of every type: the types
  // in registry order, each type's instances in creation order. An instance a listener adds
  // to a type whose list is not finished yet is called too; one that adds a new type ends the
  // broadcast with InvalidOperationException. Listener failures are not caught.
  static void CallEvent(const std::string& _mType, const std::string& _mEvent);

  // Empties both registries; live instances stay out of broadcasts afterwards.
  static void Clear();

  // The live instances registered under a type, in creation order (for tests and tools).
  static std::vector<ky_QuonBehaviour*> Instances(const std::string& type);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Instances_ = std::vector<engine::Ref<ky_QuonBehaviour>>;
  static engine::OrderedDictionary<std::string, engine::OrderedDictionary<std::string, Listener>>& _eventListener();
  // A list is shared so that a broadcast walking it survives a Clear from a listener.
  static engine::OrderedDictionary<std::string, std::shared_ptr<Instances_>>& _quonDict();
};

}  // namespace kyFramework
