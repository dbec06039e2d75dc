#pragma once
// Connects a Drawer to the pointer widget of its image's object: a press places the pen, each
// drag movement paints a dot and the stroke segment and uploads once, and the end of the drag
// closes the undo step.

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "module/ui/ky_toucher.h"

namespace kyFramework {

class Drawer;

class DrawerToucher {
 public:
  using PointAction = std::function<void(engine::Vector2)>;
  using Action = std::function<void()>;

  engine::Color PenColor{0.0f, 0.0f, 0.0f, 1.0f};
  // The pen's radius in pixels.
  int PenWidth = 10;
  engine::Vector2 OffsetPos;
  PointAction event_down;
  PointAction event_end;
  Action event_up;

  // The drawer must be held by a shared pointer (ArgumentException otherwise): the toucher
  // keeps it weakly and does nothing once it is gone.
  DrawerToucher(Drawer& d, const engine::Vector2& offset);

  // The pen's centred position.
  const engine::Vector2& TouchPos() const { return touch_pos; }

  void on_touch_down(engine::Vector2 pos);
  void on_touch_move(engine::Vector2 delta);
  void on_touch_end(engine::Vector2 pos);
  void on_touch_up();

 private:
  engine::Ref<ky_toucher> toucher;
  std::weak_ptr<Drawer> drawer;
  engine::Vector2 touch_pos;
  // The widget's handlers hold this weakly, so they do nothing once the toucher is gone.
  std::shared_ptr<DrawerToucher*> self;
};

}  // namespace kyFramework
