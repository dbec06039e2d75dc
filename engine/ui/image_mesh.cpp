// The meshes an image builds: simple, nine-sliced, tiled and filled (linear and radial),
// each over the drawing rectangle with the sprite's texture coordinates.

#include <algorithm>
#include <cmath>

#include "engine/core/rect_transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// t is not clamped: a value outside 0 to 1 would land beyond a or b, so callers pass fractions.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Adds an axis-aligned rectangle with four vertices of its own, so neighbouring quads can carry
// different texture coordinates at the same position. Vertices go bottom-left, top-left,
// top-right, bottom-right, the order that corners() and radialCut also use.
void addQuad(VertexHelper& vh, const Vector2& posMin, const Vector2& posMax, const Color32& color, const Vector2& uvMin,
             const Vector2& uvMax) {
  // The count is read before any vertex is added, because the triangle indices are relative to the
  // whole mesh and not to this quad.
  const int start = vh.currentVertCount();
  vh.AddVert(Vector3(posMin.x, posMin.y, 0), color, Vector4(uvMin.x, uvMin.y, 0, 0));
  vh.AddVert(Vector3(posMin.x, posMax.y, 0), color, Vector4(uvMin.x, uvMax.y, 0, 0));
  vh.AddVert(Vector3(posMax.x, posMax.y, 0), color, Vector4(uvMax.x, uvMax.y, 0, 0));
  vh.AddVert(Vector3(posMax.x, posMin.y, 0), color, Vector4(uvMax.x, uvMin.y, 0, 0));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// Takes free corners instead of a rectangle, for quads that radialCut has bent. Two corners may
// coincide after a cut; one of the two triangles then has no area and the other draws the
// remaining wedge. xy[i] and uv[i] must belong to the same corner.
void addQuad(VertexHelper& vh, const Vector2 (&xy)[4], const Color32& color, const Vector2 (&uv)[4]) {
  const int start = vh.currentVertCount();
  for (int i = 0; i < 4; ++i) vh.AddVert(Vector3(xy[i].x, xy[i].y, 0), color, Vector4(uv[i].x, uv[i].y, 0, 0));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// Cuts a quad (corners bottom-left, top-left, top-right, bottom-right) to the part a
// radial fill of 90 degrees around `corner` shows.
void radialCut(Vector2 (&xy)[4], float cos, float sin, bool invert, int corner) {
  // i0 is the pivot of the sweep, i2 the corner opposite it, and i1 and i3 the two beside it. For
  // an even corner i1 lies on the pivot's vertical side, for an odd one on its horizontal side,
  // which is why the two branches mirror each other.
  const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
  if ((corner & 1) == 1) {
    // Dividing the smaller of cos and sin by the larger turns the ray's direction into the point
    // where it leaves the quad, as fractions of width and height. Past 45 degrees the ray leaves
    // through the horizontal edge opposite the pivot, before it through the vertical one.
    if (sin > cos) {
      cos /= sin;
      sin = 1.0f;
      if (invert) {
        xy[i1].x = lerp(xy[i0].x, xy[i2].x, cos);
        xy[i2].x = xy[i1].x;
      }
    } else if (cos > sin) {
      sin /= cos;
      cos = 1.0f;
      if (!invert) {
        xy[i2].y = lerp(xy[i0].y, xy[i2].y, sin);
        xy[i3].y = xy[i2].y;
      }
    } else {
      // At exactly 45 degrees the ray runs through the opposite corner, so both fractions are 1
      // and i2 stays in place.
      cos = sin = 1.0f;
    }
    // The first step may have moved i2, but only along the axis that this step does not read, so
    // the lerp still sees the original extent.
    if (!invert)
      xy[i3].x = lerp(xy[i0].x, xy[i2].x, cos);
    else
      xy[i1].y = lerp(xy[i0].y, xy[i2].y, sin);
  } else {
    // With a unit quad, corner 0, invert off and an angle of 22.5 degrees, sin / cos is about
    // 0.41. i1 and i2 both end at (1, 0.41), leaving the wedge between the bottom side and the
    // ray. With invert on, only i3 moves, to (1, 0.41), and the part between the ray and the left
    // side stays.
    if (cos > sin) {
      sin /= cos;
      cos = 1.0f;
      if (!invert) {
        xy[i1].y = lerp(xy[i0].y, xy[i2].y, sin);
        xy[i2].y = xy[i1].y;
      }
    } else if (sin > cos) {
      cos /= sin;
      sin = 1.0f;
      if (invert) {
        xy[i2].x = lerp(xy[i0].x, xy[i2].x, cos);
        xy[i3].x = xy[i2].x;
      }
    } else {
      cos = sin = 1.0f;
    }
    if (invert)
      xy[i3].y = lerp(xy[i0].y, xy[i2].y, sin);
    else
      xy[i1].x = lerp(xy[i0].x, xy[i2].x, cos);
  }
}

// False when nothing of the quad is left.
bool radialCut(Vector2 (&xy)[4], Vector2 (&uv)[4], float fill, bool invert, int corner) {
  if (fill < 0.001f) return false;
  // Without this flip the sweep would turn the other way at odd corners, because their horizontal
  // and vertical neighbours are swapped. With it, the caller's invert means clockwise at all four
  // corners.
  if ((corner & 1) == 1) invert = !invert;
  // A full quad needs no cut. An inverted full fill goes on to an angle of 0, where the cut leaves
  // the corners as they are.
  if (!invert && fill > 0.999f) return true;
  float angle = Mathf::Clamp01(fill);
  // The inverted cut keeps what lies beyond the ray, so the angle is measured from the other side:
  // a fill of 0.25 becomes 67.5 degrees, and the 22.5 degrees left over are shown.
  if (invert) angle = 1.0f - angle;
  angle *= 90.0f * Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  // Positions and texture coordinates are cut with the same cos and sin. The cut works in
  // fractions of each quad, so the picture is cropped and not squeezed.
  radialCut(xy, c, s, invert, corner);
  radialCut(uv, c, s, invert, corner);
  return true;
}

// Reads v as left, bottom, right, top and writes the corners in the order that addQuad and
// radialCut index them.
void corners(const Vector4& v, Vector2 (&out)[4]) {
  out[0] = Vector2(v.x, v.y);
  out[1] = Vector2(v.x, v.w);
  out[2] = Vector2(v.z, v.w);
  out[3] = Vector2(v.z, v.y);
}

}  // namespace

// The sprite's texture wins over the material's; with neither the result is null.
Texture* Image::mainTexture() const {
  Sprite* s = activeSprite().tryGet();
  if (s) return s->texture();
  Material* m = material().tryGet();
  return m ? m->mainTexture() : nullptr;
}

// The number of sprite pixels in one canvas unit, by which borders and tiles are divided. A sprite
// of 200 pixels per unit on a canvas with reference 100 and multiplier 1 gives 2, so a 20 pixel
// border becomes 10 units wide.
float Image::multipliedPixelsPerUnit() const {
  float reference = 100.0f;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  Sprite* s = activeSprite().tryGet();
  const float spritePixels = s ? s->pixelsPerUnit() : 100.0f;
  return spritePixels / reference * pixelsPerUnitMultiplier_;
}

Rect Image::drawingRect() const {
  Rect r = rectTransform()->rect();
  Sprite* s = activeSprite().tryGet();
  // The sizes are checked before the ratios below divide by them; an empty sprite or rectangle
  // keeps the plain rectangle.
  if (!preserveAspect_ || !s || s->rect().width <= 0 || s->rect().height <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  const Vector2 pivot = rectTransform()->pivot();
  const float spriteRatio = s->rect().width / s->rect().height;
  const float rectRatio = r.width / r.height;
  // A sprite relatively wider than the rectangle keeps the width and loses height. A 200 by 100
  // sprite in a 100 by 100 rectangle becomes 100 by 50, and a pivot of 0.5 moves it up by 25, so
  // the freed space is shared out by the pivot.
  if (spriteRatio > rectRatio) {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Sprite* s = activeSprite().tryGet();
  // generateSliced and generateTiled use the sprite without a null check, so the switch must send
  // an image without one to generateSimple. For slicing, bordered already implies a sprite.
  const bool bordered = s && (s->border().x > 0 || s->border().y > 0 || s->border().z > 0 || s->border().w > 0);
  switch (type_) {
    case Type::Simple:
      generateSimple(vh);
      break;
    case Type::Sliced:
      if (bordered)
        generateSliced(vh);
      else
        generateSimple(vh);
      break;
    case Type::Tiled:
      if (s)
        generateTiled(vh);
      else
        generateSimple(vh);
      break;
    case Type::Filled:
      generateFilled(vh);
      break;
  }
}

void Image::generateSimple(VertexHelper& vh) const {
  Sprite* s = activeSprite().tryGet();
  // Without a sprite the quad spans the full 0 to 1 texture range.
  const Vector4 uv = s ? s->outerUV() : Vector4(0, 0, 1, 1);
  const Rect r = drawingRect();
  addQuad(vh, Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()), Color32::FromColor(color()),
          Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

void Image::generateSliced(VertexHelper& vh) const {
  Sprite* s = activeSprite().tryGet();
  const Vector4 outer = s->outerUV(), inner = s->innerUV();
  const Rect r = rectTransform()->rect();
  const float ppu = multipliedPixelsPerUnit();
  Vector4 border(s->border().x / ppu, s->border().y / ppu, s->border().z / ppu, s->border().w / ppu);
  // Borders wider than the rectangle shrink in proportion so that they meet.
  const float sx = border.x + border.z, sy = border.y + border.w;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, and the middle column gets
  // no width. The texture cuts stay as they are, so the border image is squeezed.
  if (sx > r.width && sx > 0) {
    const float k = r.width / sx;
    border.x *= k, border.z *= k;
  }
  if (sy > r.height && sy > 0) {
    const float k = r.height / sy;
    border.y *= k, border.w *= k;
  }
  // Four cuts on each axis make nine cells. Position and texture cuts share an index, so the
  // corner cells keep the border size while the cells between them stretch.
  const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 c = Color32::FromColor(color());
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      addQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
              Vector2(us[x + 1], vs[y + 1]));
    }
}

void Image::generateTiled(VertexHelper& vh) const {
  Sprite* s = activeSprite().tryGet();
  const Vector4 outer = s->outerUV(), inner = s->innerUV();
  const Rect r = rectTransform()->rect();
  const float ppu = multipliedPixelsPerUnit();
  const Vector4 border(s->border().x / ppu, s->border().y / ppu, s->border().z / ppu, s->border().w / ppu);
  // One tile is the part of the sprite inside its borders, in canvas units.
  float tileWidth = (s->rect().width - s->border().x - s->border().z) / ppu;
  float tileHeight = (s->rect().height - s->border().y - s->border().w) / ppu;
  const float xMin = r.xMin() + border.x, xMax = r.xMax() - border.z;
  const float yMin = r.yMin() + border.y, yMax = r.yMax() - border.w;
  // A sprite whose borders leave no middle has no tile size; the space between the borders then
  // counts as one tile. The negated test also catches NaN.
  if (!(tileWidth > 0)) tileWidth = xMax - xMin;
  if (!(tileHeight > 0)) tileHeight = yMax - yMin;
  // A mesh holds at most 65000 vertices: tiles grow until the count fits.
  const float width = std::max(0.0f, xMax - xMin), height = std::max(0.0f, yMax - yMin);
  if (tileWidth > 0 && tileHeight > 0) {
    const double tiles = std::ceil(width / tileWidth) * std::ceil(height / tileHeight);
    if (tiles * 4 > 65000.0) {
      const float k = float(std::sqrt(tiles * 4 / 65000.0));
      tileWidth *= k, tileHeight *= k;
    }
  }
  const Color32 c = Color32::FromColor(color());
  const Vector2 uvMin(inner.x, inner.y);
  const Vector2 uvMax(inner.z, inner.w);
  // The tiled centre: whole tiles, the last ones in each row and column cut with their
  // texture coordinates.
  if (fillCenter_ && tileWidth > 0 && tileHeight > 0)
    for (float y1 = yMin; y1 < yMax; y1 += tileHeight) {
      // In a height of 100, tiles of 30 start at 0, 30, 60 and 90. The last is cut to 10, and v2
      // then covers a third of the tile's texture height, so the pattern keeps its scale.
      const float y2 = std::min(y1 + tileHeight, yMax);
      const float v2 = uvMin.y + (uvMax.y - uvMin.y) * (y2 - y1) / tileHeight;
      for (float x1 = xMin; x1 < xMax; x1 += tileWidth) {
        const float x2 = std::min(x1 + tileWidth, xMax);
        const float u2 = uvMin.x + (uvMax.x - uvMin.x) * (x2 - x1) / tileWidth;
        addQuad(vh, Vector2(x1, y1), Vector2(x2, y2), c, uvMin, Vector2(u2, v2));
      }
    }
  // A border on one side is enough to go on; the strips and corners of a side without one come out
  // with no width or no height.
  const bool bordered = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
  if (!bordered || tileWidth <= 0 || tileHeight <= 0) return;
  // Edges tiled along their length, corners whole.
  for (float x1 = xMin; x1 < xMax; x1 += tileWidth) {
    const float x2 = std::min(x1 + tileWidth, xMax);
    const float u2 = uvMin.x + (uvMax.x - uvMin.x) * (x2 - x1) / tileWidth;
    // The bottom and top strips step in x exactly as the centre tiles do, so their seams line up.
    // Across the strip the texture runs from the outer edge to the inner one.
    addQuad(vh, Vector2(x1, r.yMin()), Vector2(x2, yMin), c, Vector2(uvMin.x, outer.y), Vector2(u2, uvMin.y));
    addQuad(vh, Vector2(x1, yMax), Vector2(x2, r.yMax()), c, Vector2(uvMin.x, uvMax.y), Vector2(u2, outer.w));
  }
  for (float y1 = yMin; y1 < yMax; y1 += tileHeight) {
    const float y2 = std::min(y1 + tileHeight, yMax);
    const float v2 = uvMin.y + (uvMax.y - uvMin.y) * (y2 - y1) / tileHeight;
    addQuad(vh, Vector2(r.xMin(), y1), Vector2(xMin, y2), c, Vector2(outer.x, uvMin.y), Vector2(uvMin.x, v2));
    addQuad(vh, Vector2(xMax, y1), Vector2(r.xMax(), y2), c, Vector2(uvMax.x, uvMin.y), Vector2(outer.z, v2));
  }
  addQuad(vh, Vector2(r.xMin(), r.yMin()), Vector2(xMin, yMin), c, Vector2(outer.x, outer.y), uvMin);
  addQuad(vh, Vector2(xMax, r.yMin()), Vector2(r.xMax(), yMin), c, Vector2(uvMax.x, outer.y),
          Vector2(outer.z, uvMin.y));
  addQuad(vh, Vector2(r.xMin(), yMax), Vector2(xMin, r.yMax()), c, Vector2(outer.x, uvMax.y),
          Vector2(uvMin.x, outer.w));
  addQuad(vh, Vector2(xMax, yMax), Vector2(r.xMax(), r.yMax()), c, uvMax, Vector2(outer.z, outer.w));
}

void Image::generateFilled(VertexHelper& vh) const {
  if (fillAmount_ < 0.001f) return;
  Sprite* s = activeSprite().tryGet();
  const Vector4 outer = s ? s->outerUV() : Vector4(0, 0, 1, 1);
  const Rect r = drawingRect();
  Vector4 v(r.xMin(), r.yMin(), r.xMax(), r.yMax());
  float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
  // A linear fill keeps the part of one axis from its origin (1: from the far end).
  auto cut = [&](float& lo, float& hi, float& uvLo, float& uvHi) {
    // With a fill of 0.25 over 0 to 100, origin 0 keeps 0 to 25 and origin 1 keeps 75 to 100. The
    // texture range loses the same share, so the image is uncovered and not stretched.
    const float fill = (uvHi - uvLo) * fillAmount_;
    if (fillOrigin_ == 1) {
      lo = hi - (hi - lo) * fillAmount_;
      uvLo = uvHi - fill;
    } else {
      hi = lo + (hi - lo) * fillAmount_;
      uvHi = uvLo + fill;
    }
  };
  if (fillMethod_ == FillMethod::Horizontal)
    cut(v.x, v.z, tx0, tx1);
  else if (fillMethod_ == FillMethod::Vertical)
    cut(v.y, v.w, ty0, ty1);
  const Color32 c = Color32::FromColor(color());
  Vector2 xy[4], uv[4];
  corners(v, xy);
  corners(Vector4(tx0, ty0, tx1, ty1), uv);
  const bool radial = fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
  // Linear fills are finished here, since the rectangle itself was shortened. A radial fill of 1
  // is the whole quad and skips the splitting below.
  if (!radial || fillAmount_ >= 1.0f) {
    addQuad(vh, xy, c, uv);
    return;
  }
  if (fillMethod_ == FillMethod::Radial90) {
    // The origin serves directly as the corner index: 0 bottom-left, 1 top-left, 2 top-right, 3
    // bottom-right.
    if (radialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) addQuad(vh, xy, c, uv);
    return;
  }
  if (fillMethod_ == FillMethod::Radial180) {
    // Half a turn is made of two quarter turns, one in each half of the rectangle. Origins 0 and 2
    // split it into left and right, 1 and 3 into top and bottom.
    for (int side = 0; side < 2; ++side) {
      float fx0, fx1, fy0, fy1;
      const int even = fillOrigin_ > 1 ? 1 : 0;
      if (fillOrigin_ == 0 || fillOrigin_ == 2) {
        fy0 = 0, fy1 = 1;
        if (side == even)
          fx0 = 0, fx1 = 0.5f;
        else
          fx0 = 0.5f, fx1 = 1;
      } else {
        fx0 = 0, fx1 = 1;
        if (side == even)
          fy0 = 0.5f, fy1 = 1;
        else
          fy0 = 0, fy1 = 0.5f;
      }
      corners(Vector4(lerp(v.x, v.z, fx0), lerp(v.y, v.w, fy0), lerp(v.x, v.z, fx1), lerp(v.y, v.w, fy1)), xy);
      corners(Vector4(lerp(tx0, tx1, fx0), lerp(ty0, ty1, fy0), lerp(tx0, tx1, fx1), lerp(ty0, ty1, fy1)), uv);
      // Each half takes its share of the doubled amount in turn. At 0.75 clockwise side 0 gets
      // 1.5, clamped to 1, and side 1 gets 0.5; counterclockwise the sides swap.
      const float value = fillClockwise_ ? fillAmount_ * 2 - float(side) : fillAmount_ * 2 - float(1 - side);
      // The corner chosen is the one where both halves touch the middle of the origin's edge. For
      // origin 0 these are the left half's bottom-right and the right half's bottom-left, so both
      // wedges turn about the bottom centre.
      if (radialCut(xy, uv, Mathf::Clamp01(value), fillClockwise_, (side + fillOrigin_ + 3) % 4))
        addQuad(vh, xy, c, uv);
    }
    return;
  }
  // What remains is the full turn: four quarters, numbered clockwise from the bottom-left and each
  // pivoting on the corner (corner + 2) % 4, which is the centre of the rectangle.
  for (int corner = 0; corner < 4; ++corner) {
    const float fx0 = corner < 2 ? 0.0f : 0.5f, fx1 = corner < 2 ? 0.5f : 1.0f;
    const float fy0 = corner == 0 || corner == 3 ? 0.0f : 0.5f, fy1 = corner == 0 || corner == 3 ? 0.5f : 1.0f;
    corners(Vector4(lerp(v.x, v.z, fx0), lerp(v.y, v.w, fy0), lerp(v.x, v.z, fx1), lerp(v.y, v.w, fy1)), xy);
    corners(Vector4(lerp(tx0, tx1, fx0), lerp(ty0, ty1, fy0), lerp(tx0, tx1, fx1), lerp(ty0, ty1, fy1)), uv);
    // Quarters fill one after another, and the origin shifts which comes first. At 0.625 clockwise
    // from origin 0 the values are 2.5, 1.5, 0.5 and -0.5: two full quarters, one half and one
    // that radialCut leaves out.
    const float value = fillClockwise_ ? fillAmount_ * 4 - float((corner + fillOrigin_) % 4)
                                       : fillAmount_ * 4 - float(3 - (corner + fillOrigin_) % 4);
    if (radialCut(xy, uv, Mathf::Clamp01(value), fillClockwise_, (corner + 2) % 4)) addQuad(vh, xy, c, uv);
  }
}

}  // namespace engine
