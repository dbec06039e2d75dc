#pragma once
// Steps a component on a camera's object takes each time that camera draws: before it
// picks what to draw (OnPreCull) and just before it draws (OnPreRender). Only active and
// enabled components are called; a failing one is logged and the camera goes on.

namespace engine {

class ICameraCallbacks {
 public:
  virtual ~ICameraCallbacks() = default;
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
};

}  // namespace engine
