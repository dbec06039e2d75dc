#pragma once
// A UI image turned into a canvas the player paints on with a finger. The canvas keeps its
// pixels in memory as float colours, paints round pen dots and dotted strokes into them,
// and records each stroke as one undo step. Pen positions are centred: (0, 0) is the
// canvas centre and one unit is one pixel; canvas pixel (x, y) counts y from the bottom row.
//
// Uploads copy only the pixels changed since the previous upload into the texture, which
// the drawing layer sends to the GPU once before the frame that shows it.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "module/ui/draw/drawer_history.h"

namespace kyFramework {

class DrawerToucher;

class Drawer : public std::enable_shared_from_this<Drawer> {
 public:
  // One offset of a pen disc from its centre; color stays zero.
  struct pixel {
    int x = 0;
    int y = 0;
    engine::Color color;
  };

  int Width = 0;
  int Height = 0;
  engine::Color def_color{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Image> image;
  std::shared_ptr<DrawerToucher> toucher;

  // Throws ArgumentNullException without an image and ArgumentException for a size the
  // engine cannot make a texture of.
  Drawer(engine::Image* image, int width, int height);
  ~Drawer();

  // Makes the toucher once; later calls keep the first one as it is.
  void InitToucher();
  void InitToucher(int penW, const engine::Color& penC);
  void InitToucher(int penW, const engine::Color& penC, const engine::Vector2& offset);

  void Draw(const engine::Vector2& point, int r, const engine::Color& color);
  void DrawLine(const engine::Vector2& start, const engine::Vector2& end, int r, const engine::Color& color);
  void SetPoint(const engine::Vector2& pos, const engine::Color& color);
  void SetPixel(int x, int y, const engine::Color& color);
  void DrawFinish();
  void SaveHistory();
  void RollBack();
  void Clear(bool all);

  // For the toucher and tests.
  DrawerHistoryStack& history() { return draw_history; }
  const std::vector<engine::Color>& Pixels() const { return pixels; }
  engine::Texture2D* texture() const { return texture2D.tryGet(); }
  // The disc offsets of radius r, in painting order.
  const std::vector<pixel>& DiscOffsets(int r);

 private:
  // color8 is color in 8 bits, converted once per dot rather than per pixel.
  void paintCentred(long long x, long long y, const engine::Color& color, const engine::Color32& color8);
  void paint(int x, int y, const engine::Color& color, const engine::Color32& color8);
  void markChanged(int x, int y);

  DrawerHistoryStack draw_history;
  engine::Ref<engine::Texture2D> texture2D;
  std::vector<engine::Color> pixels;
  int minx = 0, maxx = 0, miny = 0, maxy = 0;
  std::map<int, std::vector<pixel>> dict_pixels;
  // The box of pixels changed since the last upload (empty when lo > hi).
  int changedMinX = 0, changedMaxX = -1, changedMinY = 0, changedMaxY = -1;
};

}  // namespace kyFramework
