#pragma once
// skelv_runer: plays its list of animations on track 0 one after another, each once, and
// then by sp_type: "loop" starts the list again, "loop_end" loops the last animation,
// "once" destroys the object; any other value (the default "Loop_end" among them) stops.
// Enabling the object starts the list again.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_graphic.h"

class skelv_runer : public engine::Behaviour {
 public:
  std::vector<std::string> Anis;
  std::string sp_type = "Loop_end";
  engine::Ref<engine::SkeletonGraphic> graphic;
  int curIdx = 0;

  void RePlay();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void play(int idx);
  void finish();
  int handler_ = 0;
};
