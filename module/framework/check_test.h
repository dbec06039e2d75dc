#pragma once
// CheckTest: a scene component for objects that belong to test builds only. While its object
// is active it checks the test-build switch every frame and destroys its own object once the
// switch is off; while the switch is on it does nothing.

#include "engine/core/component.h"

class CheckTest : public engine::Behaviour {
 public:
  void Update() override;
};
