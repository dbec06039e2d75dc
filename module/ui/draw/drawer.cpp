/*
 * Paints into an in-memory array of float colours; the texture changes only when DrawFinish copies
 * them over, which RollBack and Clear do themselves. Dots, lines and single points all end in
 * paint, which checks the bounds, records the former colour in the current undo step and widens
 * two boxes. One box limits what a partial Clear wipes, the other what the next DrawFinish
 * uploads. A stroke can be rolled back once its step is closed, by SaveHistory or by the toucher
 * at the end of a drag.
 */
#include "module/ui/draw/drawer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/math/float_to_int.h"
#include "engine/math/rect.h"
#include "module/ui/draw/drawer_toucher.h"

namespace kyFramework {

namespace {

// Discs up to this radius (in canvas sizes) are cached; wider ones are walked over the part
// that can reach the canvas, so a huge pen costs no more than the canvas.
bool cacheable(int r, int width, int height) { return r <= width + height; }

}  // namespace

Drawer::Drawer(engine::Image* img, int width, int height) {
  if (!img) throw engine::ArgumentNullException(engine::ParamName("image"));
  Width = width;
  Height = height;
  image = engine::Ref<engine::Image>(img);
  if (auto* rect = img->rectTransform()) rect->setSizeDelta({float(width), float(height)});
  img->setRaycastTarget(false);
  engine::Texture2D* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
  texture2D = engine::Ref<engine::Texture2D>(texture);
  engine::Sprite* sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, float(width), float(height)),
                                                  engine::Vector2(0.5f, 0.5f));
  img->setSprite(engine::Ref<engine::Sprite>(sprite));
  pixels = texture->GetPixels();
  // The painted box starts as the whole canvas, so a first Clear(false) also wipes whatever the
  // new texture held.
  minx = 0;
  maxx = Width - 1;
  miny = 0;
  maxy = Height - 1;
  draw_history.NextDraw();
}

Drawer::~Drawer() = default;

void Drawer::InitToucher() { InitToucher(10, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), engine::Vector2::zero()); }

void Drawer::InitToucher(int penW, const engine::Color& penC) { InitToucher(penW, penC, engine::Vector2::zero()); }

void Drawer::InitToucher(int penW, const engine::Color& penC, const engine::Vector2& offset) {
  if (toucher) return;
  // The toucher takes a weak pointer to this object, so a shared pointer must already own the
  // Drawer; otherwise its constructor throws and toucher stays null.
  toucher = std::make_shared<DrawerToucher>(*this, offset);
  toucher->PenWidth = penW;
  toucher->PenColor = penC;
}

// The test is strict, so radius 1 gives the centre alone and radius 2 the 3 by 3 block (1 + 1 < 4,
// but 4 + 0 is not). The returned reference stays valid when other radii are added, as map nodes
// do not move.
const std::vector<Drawer::pixel>& Drawer::DiscOffsets(int r) {
  auto it = dict_pixels.find(r);
  if (it != dict_pixels.end()) return it->second;
  std::vector<pixel> disc;
  for (int i = -r; i <= r; ++i)
    for (int j = -r; j <= r; ++j)
      if (i * i + j * j < r * r) disc.push_back({i, j, {}});
  return dict_pixels.emplace(r, std::move(disc)).first->second;
}

void Drawer::Draw(const engine::Vector2& point, int r, const engine::Color& color) {
  // Held in 64 bits so that adding an offset to a saturated coordinate cannot overflow.
  const long long x0 = engine::saturatingToInt32(point.x);
  const long long y0 = engine::saturatingToInt32(point.y);
  if (r <= 0) return;
  const engine::Color32 color8 = engine::Color32::FromColor(color);
  if (cacheable(r, Width, Height)) {
    for (const pixel& p : DiscOffsets(r)) paintCentred(x0 + p.x, y0 + p.y, color, color8);
    return;
  }
  // Only offsets whose pixel lands on the canvas can paint; walk those, in the disc's order.
  const long long rr = static_cast<long long>(r) * r;
  // Bounds solve 0 <= x0 + i + Width / 2 <= Width - 1 for i. With Width 100, x0 10 and r 300, i
  // runs from -60 to 39. A pen too far away gives a low bound above the high one, and the loops
  // paint nothing.
  const long long iLow = std::max<long long>(-r, -x0 - Width / 2);
  const long long iHigh = std::min<long long>(r, Width - 1 - Width / 2 - x0);
  const long long jLow = std::max<long long>(-r, -y0 - Height / 2);
  const long long jHigh = std::min<long long>(r, Height - 1 - Height / 2 - y0);
  for (long long i = iLow; i <= iHigh; ++i)
    for (long long j = jLow; j <= jHigh; ++j)
      if (i * i + j * j < rr) paintCentred(x0 + i, y0 + j, color, color8);
}

// Dots lie half a radius apart, the first one step past start, so start itself is left to the
// caller. With r 10 and a length of 12 they fall at 5, 10 and 15: the last may pass end by less
// than a step. A segment no longer than one step paints nothing, which also keeps a zero length
// out of the division.
void Drawer::DrawLine(const engine::Vector2& start, const engine::Vector2& end, int r, const engine::Color& color) {
  if (r < 1) return;
  const float len = engine::Vector2::Distance(start, end);
  const float step = float(r) * 0.5f;
  if (len <= step) return;
  const engine::Vector2 dir = (end - start) / len;
  engine::Vector2 pos = start;
  float sum = 0.0f;
  do {
    pos = pos + dir * step;
    Draw(pos, r, color);
    sum = sum + step;
  } while (sum < len);
}

void Drawer::SetPoint(const engine::Vector2& pos, const engine::Color& color) {
  paintCentred(engine::saturatingToInt32(pos.x), engine::saturatingToInt32(pos.y), color,
               engine::Color32::FromColor(color));
}

void Drawer::paintCentred(long long px, long long py, const engine::Color& color, const engine::Color32& color8) {
  // Integer halves place the centre: on a canvas 5 wide, px 0 is column 2, and px -2 is column 0,
  // which is refused below. SetPixel skips this shift and can reach column 0.
  const long long y = py + Height / 2;
  if (y >= Height) return;
  const long long x = px + Width / 2;
  // Column 0 and row 0 stay out of reach of pen positions.
  if (x >= 1 && x < Width && y >= 1) paint(int(x), int(y), color, color8);
}

void Drawer::SetPixel(int x, int y, const engine::Color& color) {
  paint(x, y, color, engine::Color32::FromColor(color));
}

void Drawer::paint(int x, int y, const engine::Color& color, const engine::Color32& color8) {
  // Both coordinates are tested: an x past the edge must not wrap into the next row.
  if (x < 0 || x >= Width || y < 0 || y >= Height) return;
  const std::size_t index = std::size_t(x) + std::size_t(y) * std::size_t(Width);
  if (index >= pixels.size()) return;
  minx = std::min(minx, x);
  maxx = std::max(maxx, x);
  miny = std::min(miny, y);
  maxy = std::max(maxy, y);
  // The old colour must be read before the next line overwrites it. History keeps 8-bit colours
  // while the canvas keeps the float one.
  draw_history.SetColor(x, y, engine::Color32::FromColor(pixels[index]), color8);
  pixels[index] = color;
  markChanged(x, y);
}

void Drawer::markChanged(int x, int y) {
  // An empty box is seeded from the pixel on both axes, so stale row bounds left by DrawFinish do
  // not matter.
  if (changedMinX > changedMaxX) {
    changedMinX = changedMaxX = x;
    changedMinY = changedMaxY = y;
    return;
  }
  changedMinX = std::min(changedMinX, x);
  changedMaxX = std::max(changedMaxX, x);
  changedMinY = std::min(changedMinY, y);
  changedMaxY = std::max(changedMaxY, y);
}

void Drawer::DrawFinish() {
  engine::Texture2D* texture = texture2D.tryGet();
  if (!texture) throw engine::MissingReferenceException("The canvas texture of the Drawer has been destroyed.");
  if (texture->width() != Width || texture->height() != Height) {
    texture->SetPixels(pixels);
  } else {
    for (int y = changedMinY; y <= changedMaxY; ++y)
      for (int x = changedMinX; x <= changedMaxX; ++x)
        texture->SetPixel(x, y, pixels[std::size_t(x) + std::size_t(y) * std::size_t(Width)]);
  }
  texture->Apply();
  // Inverting the columns alone empties the box, since markChanged tests only those and the
  // upload's inner loop then never runs.
  changedMinX = 0;
  changedMaxX = -1;
}

void Drawer::SaveHistory() { draw_history.NextDraw(); }

// Undoes the newest closed step and uploads; the step still being recorded is not touched. A step
// holds each pixel once, with its colour from before the stroke, so the visiting order is
// irrelevant.
void Drawer::RollBack() {
  std::shared_ptr<DrawerHistory> step = draw_history.Pop();
  if (!step) return;
  step->Foreach([this](int x, int y, DrawerHistoryColor& record) {
    const std::size_t index = std::size_t(x) + std::size_t(y) * std::size_t(Width);
    if (index >= pixels.size()) return;
    pixels[index] = record.OldColor.toColor();
    markChanged(x, y);
  });
  draw_history.Recycle(std::move(step));
  DrawFinish();
}

void Drawer::Clear(bool all) {
  if (all) {
    std::fill(pixels.begin(), pixels.end(), def_color);
    if (Width > 0 && Height > 0) {
      // Marking two opposite corners stretches the upload box over the whole canvas.
      markChanged(0, 0);
      markChanged(Width - 1, Height - 1);
    }
  } else {
    for (int x = minx; x <= maxx; ++x)
      for (int y = miny; y <= maxy; ++y) {
        if (x < 0 || x >= Width || y < 0 || y >= Height) continue;
        pixels[std::size_t(x) + std::size_t(y) * std::size_t(Width)] = def_color;
        markChanged(x, y);
      }
  }
  // Old steps go too, or a later RollBack would bring back colours from before the clear.
  draw_history.Clear();
  DrawFinish();
  // Inverted bounds mean nothing is painted: another Clear(false) loops over nothing, and a first
  // pixel at (7, 3) shrinks the box to exactly that pixel.
  minx = Width;
  maxx = 0;
  miny = Height;
  maxy = 0;
}

}  // namespace kyFramework
