#pragma once
// Mirrors the x positions of its object's direct children: right to left, a child's local x
// becomes minus the x it had left to right. Children at x = 0 and those in ignoreLR stay
// where they are. The component disables itself once created and still follows the
// direction.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "module/framework/key.h"
#include "module/ui/ky_left_to_right.h"

class ky_lrPos : public ky_leftToRight {
 public:
  struct ChildPosition {
    engine::Ref<engine::GameObject> child;
    engine::Vector3 position;  // left to right
  };

  // The recorded children by object identity.
  engine::OrderedDictionary<kyFramework::Key, ChildPosition> childsPos;
  std::vector<engine::Ref<engine::GameObject>> ignoreLR;

  void Awake() override;

 protected:
  void onChangeLR(bool lr) override;

 private:
  void checkChild();
};
