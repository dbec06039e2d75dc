#pragma once
// test_skelv: a second after it starts, logs "播放动画" and loops animation "2" of its
// object's skeleton graphic.

#include "engine/core/component.h"
#include "engine/core/routine.h"

class test_skelv : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override {}

 private:
  engine::Routine playLater();
};
