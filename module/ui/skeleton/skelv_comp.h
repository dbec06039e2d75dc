#pragma once
// SkelvComp: native code's wrapper of one object's skeleton graphic. Its completion
// callback runs at every completion of track 0's entries (each loop end of a looping one)
// and is subscribed at most once.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/skeleton/skeleton_graphic.h"

class SkelvComp {
 public:
  explicit SkelvComp(engine::GameObject* go);
  ~SkelvComp();
  SkelvComp(const SkelvComp&) = delete;
  SkelvComp& operator=(const SkelvComp&) = delete;

  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::SkeletonGraphic> graphic;
  std::function<void()> cb;

  void CtrlShow(bool isShow);
  void SetColor(const engine::Color& color);
  void Play(const std::string& name, std::function<void()> finish, bool clear, bool loop);
  void SetTimeScale(float timeScale);
  void DoDestroy();

  void SetOnComplete();
  void DoAnimComplete(engine::TrackEntry& trackEntry);

 private:
  void removeHandler();
  int handler_ = 0;
};
