#pragma once
// Right-to-left mirroring. One direction holds for the whole UI (true: left to right); every
// mirroring component registers itself when created, applies the current direction at once,
// and follows each change. The components below mirror their children's positions, their
// own x scale, or the alignment of their texts.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ky_leftToRight : public engine::Behaviour {
 public:
  // The global direction; the registered components, for the life of the process.
  static inline bool isLR = true;
  static inline std::vector<engine::Ref<ky_leftToRight>> LRList;

  static bool IsLR() { return isLR; }
  // A change of direction reaches every live registered component, from the last registered
  // to the first; destroyed ones leave the list on the way.
  static void SetLR(bool lr);
  // Adds the component unless present, then has it apply the current direction. (Named
  // with a capital: "register" is a C++ keyword.)
  static void Register(ky_leftToRight* lr);
  static void unregister(ky_leftToRight* lr);
  static void clear();

  // Applies a direction other than the one last applied.
  virtual void changeLR(bool lr);
  // Applies the current direction whatever was applied last.
  virtual void ResetLR();

  void Awake() override;
  void OnDestroy() override;

 protected:
  // What mirroring means for this component; nothing in the base.
  virtual void onChangeLR(bool /*lr*/) {}

  // Drops the recorded entries whose object is gone (a keyed table of records).
  template <class Table, class Alive>
  static void forgetGone(Table& table, Alive alive) {
    std::vector<typename Table::key_type> gone;
    for (auto& [key, entry] : table)
      if (!alive(entry)) gone.push_back(key);
    for (auto& key : gone) table.Remove(key);
  }

  // The direction this component applied last.
  bool _isLR = true;
};
