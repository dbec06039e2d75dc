/*
 * Turns pointer events into pen strokes: a press only sets the pen position, each move paints from
 * there and advances it, and the end of the drag closes the undo step. Callbacks still fire when
 * the Drawer is gone.
 */
#include "module/ui/draw/drawer_toucher.h"

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "module/ui/draw/drawer.h"

namespace kyFramework {

DrawerToucher::DrawerToucher(Drawer& d, const engine::Vector2& offset)
    : OffsetPos(offset), drawer(d.weak_from_this()), self(std::make_shared<DrawerToucher*>(this)) {
  if (drawer.expired())
    throw engine::ArgumentException("The Drawer must be held by a shared pointer.", engine::ParamName("d"));
  engine::Image* img = d.image.tryGet();
  if (!img) throw engine::ArgumentNullException(engine::ParamName("d"));
  engine::GameObject* object = img->gameObject();
  ky_toucher* widget = object->GetComponent<ky_toucher>();
  if (!widget) widget = object->AddComponent<ky_toucher>();
  toucher = engine::Ref<ky_toucher>(widget);
  // Destroying the toucher releases self, the only lasting owner, so lock fails and the widget's
  // handlers never reach a dead object.
  std::weak_ptr<DrawerToucher*> weak = self;
  widget->event_down = [weak](engine::Vector2 pos) {
    if (auto t = weak.lock()) (*t)->on_touch_down(pos);
  };
  widget->event_move = [weak](engine::Vector2 delta) {
    if (auto t = weak.lock()) (*t)->on_touch_move(delta);
  };
  widget->event_up = [weak](engine::Vector2 pos) {
    if (auto t = weak.lock()) (*t)->on_touch_end(pos);
  };
  widget->event_pUp = [weak] {
    if (auto t = weak.lock()) (*t)->on_touch_up();
  };
}

void DrawerToucher::on_touch_down(engine::Vector2 pos) {
  // With no offset and a ScreenH() of 1000, a press at (375, 500) becomes (0, 0), the canvas
  // centre.
  touch_pos = engine::Vector2(pos.x - 375.0f + OffsetPos.x, pos.y - ky_toucher::ScreenH() * 0.5f + OffsetPos.y);
  if (event_down) event_down(touch_pos);
}

void DrawerToucher::on_touch_move(engine::Vector2 delta) {
  std::shared_ptr<Drawer> d = drawer.lock();
  if (!d) return;
  // DrawLine leaves out its start and skips short segments, so this dot keeps slow drags visible.
  d->Draw(touch_pos, PenWidth, PenColor);
  d->DrawLine(touch_pos, touch_pos + delta, PenWidth, PenColor);
  d->DrawFinish();
  touch_pos = touch_pos + delta;
}

void DrawerToucher::on_touch_end(engine::Vector2 pos) {
  if (std::shared_ptr<Drawer> d = drawer.lock()) d->history().NextDraw();
  // Receives the widget's raw position, unlike event_down, which gets the centred one.
  if (event_end) event_end(pos);
}

void DrawerToucher::on_touch_up() {
  if (event_up) event_up();
}

}  // namespace kyFramework
