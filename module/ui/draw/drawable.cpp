/*
 * Paints strokes on a sprite's texture through a copy of its pixels, cur_colors, and keeps
 * numbered pictures of the board for undo and redo. Awake has to run first: it binds texture and
 * collider and lets ResetData store the starting picture as snapshot 1. A paint pass runs
 * reloadMarks, then the marking calls, then uploadMarks, so that only the marked box is copied
 * while buffer and texture agree. ActiveDrawLogic ends a stroke by storing the board as the next
 * snapshot, and DoUndo and DoRedo find theirs by counting redoIndex_ back from the newest.
 */
#include "module/ui/draw/drawable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/image/sprite_renderer.h"
#include "engine/math/float_to_int.h"
#include "engine/math/vector3.h"
#include "module/framework/pelmar_log.h"

namespace {

void hostLog(const std::string& line) { Pelmar_log::l(line, ""); }
std::string boolText(bool value) { return value ? "True" : "False"; }
int truncated(float value) { return engine::saturatingToInt32(value); }

}  // namespace

void Drawable::Awake() {
  auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  // Each step passes a null on, so a lacking renderer, sprite or texture ends in the one exception
  // below.
  engine::Sprite* sprite = renderer ? renderer->sprite.tryGet() : nullptr;
  engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
  if (!texture) throw engine::InvalidOperationException("Drawable needs a SpriteRenderer whose sprite has a texture.");
  drawable_sprite = engine::Ref<engine::Sprite>(sprite);
  drawable_texture = engine::Ref<engine::Texture2D>(texture);
  spriteDrawRectWidth = truncated(sprite->rect().width);
  spriteDrawRectHeight = truncated(sprite->rect().height);
  // Board indices and the whole-texture copies must name the same pixels.
  if (spriteDrawRectWidth != texture->width() || spriteDrawRectHeight != texture->height())
    throw engine::InvalidOperationException("Drawable needs a sprite that covers its whole texture.");
  Drawing_Layers = engine::LayerMask::NameToLayer("Water");
  auto* collider = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!collider) throw engine::InvalidOperationException("Drawable needs a BoxCollider2D on its object.");
  boxCollider = engine::Ref<engine::BoxCollider2D>(collider);
  // Needs the rect sizes and the texture set above, since it sizes the clean picture and reads the
  // board.
  ResetData();
  currPoints.clear();
}

engine::Texture2D& Drawable::boardTexture() const {
  engine::Texture2D* texture = drawable_texture.tryGet();
  if (!texture) throw engine::MissingReferenceException("The texture of the Drawable has been destroyed.");
  return *texture;
}

// These values serve only the conversion in WorldToPixelCoordinates; the bounds for painting come
// from the sprite's rect.
void Drawable::Init(float scale, int width, int height) {
  unitsToPixels = scale;
  boardPixelWidth = width;
  boardPixelHeight = height;
}

// Brings cur_colors level with the board before marks such as those of DrawAllPoint are added; the
// argument is not used.
void Drawable::BeginDarw(bool) { reloadMarks(); }

// True when cur_colors matches the texture except inside the marked box. A syncedRevision_ of 0
// means never synchronised and forces a full copy.
bool Drawable::inSync() const {
  engine::Texture2D* texture = drawable_texture.tryGet();
  return texture && syncedRevision_ != 0 && texture->revision() == syncedRevision_ &&
         cur_colors.size() == std::size_t(texture->width()) * std::size_t(texture->height());
}

// Discards marks that were not uploaded. In sync, only the marked box can differ, so only that is
// read back from the texture; otherwise the whole texture is copied.
void Drawable::reloadMarks() {
  engine::Texture2D& texture = boardTexture();
  if (!inSync()) {
    cur_colors = texture.GetPixels32();
  } else {
    for (int y = markMinY; y <= markMaxY; ++y)
      for (int x = markMinX; x <= markMaxX; ++x)
        cur_colors[std::size_t(y) * std::size_t(spriteDrawRectWidth) + std::size_t(x)] = texture.GetPixel32(x, y);
  }
  syncedRevision_ = texture.revision();
  // A maximum of -1 lies below any marked minimum, so the box counts as empty and the copy loops
  // run zero times.
  markMaxX = markMaxY = -1;
}

void Drawable::uploadMarks() {
  engine::Texture2D& texture = boardTexture();
  // Has to be asked before the first write, while the texture's revision still tells whether
  // someone else changed it. Out of sync, the whole buffer replaces the texture's pixels.
  if (!inSync()) {
    texture.SetPixels32(cur_colors);
  } else {
    for (int y = markMinY; y <= markMaxY; ++y)
      for (int x = markMinX; x <= markMaxX; ++x)
        texture.SetPixel(x, y,
                         cur_colors[std::size_t(y) * std::size_t(spriteDrawRectWidth) + std::size_t(x)].toColor());
  }
  texture.Apply(false);
  // Taken after Apply, so that this upload's own changes do not count as foreign at the next
  // inSync.
  syncedRevision_ = texture.revision();
  markMaxX = markMaxY = -1;
}

bool Drawable::ColliderOverlapPoint(const engine::Vector2& point) {
  engine::BoxCollider2D* collider = boxCollider.tryGet();
  if (!collider) throw engine::MissingReferenceException("The BoxCollider2D of the Drawable has been destroyed.");
  return collider->OverlapPoint(point);
}

// Scales the local position and moves the origin to the board's middle. With a scale of 100 and a
// board of 800 by 600, local (1.5, -2) becomes pixel (550, 100).
engine::Vector2 Drawable::WorldToPixelCoordinates(const engine::Vector2& w) {
  const engine::Vector3 local = transform()->InverseTransformPoint(engine::Vector3(w.x, w.y, 0.0f));
  const float x = local.x * unitsToPixels + float(boardPixelWidth / 2);
  const float y = local.y * unitsToPixels + float(boardPixelHeight / 2);
  // Rounded to the nearest integer, halves to even (the default rounding mode).
  return {float(engine::saturatingToInt32(std::nearbyint(x))), float(engine::saturatingToInt32(std::nearbyint(y)))};
}

// Handles one pointer position of a stroke. A previous_drag_position of zero is read as no earlier
// point and gives a single disc; otherwise the gap from the last position is filled.
void Drawable::PenBrush(const engine::Vector2& world_point) {
  const engine::Vector2 p = WorldToPixelCoordinates(world_point);
  reloadMarks();
  if (previous_drag_position == engine::Vector2::zero())
    MarkPixelsToColour(p, Pen_Width, Pen_Colour);
  else
    ColourBetween(previous_drag_position, p, Pen_Width, Pen_Colour);
  ApplyMarkedPixelChanges();
  previous_drag_position = p;
}

bool Drawable::onBoard(long long x, long long y) const {
  return x >= 0 && x < spriteDrawRectWidth && y >= 0 && y < spriteDrawRectHeight;
}

// Paints the part of a disc that lies on the board; the centre itself may be outside. Coordinates
// are long long because a centre near the int limits plus an offset would overflow an int.
void Drawable::markDisc(long long x, long long y, int width, const engine::Color& color) {
  if (width <= spriteDrawRectWidth + spriteDrawRectHeight) {
    for (const DrawUtils::pixel& p : util.circle_range(width))
      if (onBoard(x + p.x, y + p.y)) MarkPixelToChange(int(x + p.x), int(y + p.y), color);
    return;
  }
  // A brush wider than the board: only the offsets that land on it, in the disc's order,
  // so that another player's width costs no more than the board.
  const long long rr = static_cast<long long>(width) * width;
  // Clips the offsets to the board. On a board 800 wide, width 2000 at x = 100 gives i from -100
  // to 699, which is x from 0 to 799. A disc wholly beside the board gives a low bound above the
  // high one and paints nothing.
  const long long iLow = std::max<long long>(-width, -x),
                  iHigh = std::min<long long>(width - 1, spriteDrawRectWidth - 1 - x);
  const long long jLow = std::max<long long>(-width, -y),
                  jHigh = std::min<long long>(width - 1, spriteDrawRectHeight - 1 - y);
  for (long long i = iLow; i <= iHigh; ++i)
    for (long long j = jLow; j <= jHigh; ++j)
      if (i * i + j * j < rr) MarkPixelToChange(int(x + i), int(y + j), color);
}

// A centre off the board paints and records nothing, even if its disc would reach the edge. The
// centre goes into currPoints, repeats included, for ActiveDrawLogic to report.
void Drawable::MarkPixelsToColour(const engine::Vector2& c, int t, const engine::Color& color) {
  const int cx = truncated(c.x);
  const int cy = truncated(c.y);
  if (!onBoard(cx, cy)) return;
  currPoints.emplace_back(cx, cy);
  markDisc(cx, cy, t, color);
}

void Drawable::MarkPixelToChange(int x, int y, const engine::Color& color) {
  // Both coordinates are tested: an x past the edge must not wrap into the next row.
  if (!onBoard(x, y)) return;
  // Pixels lie row by row: on a board 800 wide, (3, 2) has index 1603.
  const std::size_t index = std::size_t(y) * std::size_t(spriteDrawRectWidth) + std::size_t(x);
  if (index >= cur_colors.size()) return;
  cur_colors[index] = engine::Color32::FromColor(color);
  // An empty box starts at this pixel; otherwise it grows to take it in. Marks at (5, 7) and (3,
  // 9) give x 3 to 5 and y 7 to 9.
  if (markMaxX < markMinX) {
    markMinX = markMaxX = x;
    markMinY = markMaxY = y;
  } else {
    markMinX = std::min(markMinX, x);
    markMaxX = std::max(markMaxX, x);
    markMinY = std::min(markMinY, y);
    markMaxY = std::max(markMaxY, y);
  }
}

void Drawable::ColourBetween(const engine::Vector2& a, const engine::Vector2& b, int width,
                             const engine::Color& color) {
  const float d = engine::Vector2::Distance(a, b);
  // One disc per pixel of distance: for d = 4 the step is 0.25 and t takes 0, 0.25, 0.5, 0.75 and
  // 1. For d = 0 the step is infinite, so one disc is painted at a and the loop ends.
  const float step = 1.0f / d;
  for (float t = 0.0f; t <= 1.0f;) {
    MarkPixelsToColour(engine::Vector2::Lerp(a, b, t), width, color);
    const float next = t + step;
    // Past 2^24 steps t stops growing; the segment then ends there instead of never.
    if (!(next > t)) break;
    t = next;
  }
}

void Drawable::ApplyMarkedPixelChanges() { uploadMarks(); }

// Removes the snapshots that undo has stepped back over, newest first. With 5 stored and
// redoIndex_ at 2, numbers 5 and 4 go and 3 is the newest. redoIndex_ keeps its value, so the
// callers set it to 0 afterwards.
void Drawable::dropSteppedBack(const std::string& prefix) {
  int n = undoPixels_.Count();
  for (int k = 0; k < redoIndex_; ++k) {
    hostLog(prefix + " RemoveRange Index:" + std::to_string(n) +
            "--------undoPixels.Count:" + std::to_string(undoPixels_.Count()));
    undoPixels_.Remove(n);
    n = n - 1;
  }
}

// Ends a stroke. The stepped-back snapshots must go before the new number is taken, or the stroke
// would be stored behind pictures it does not follow.
void Drawable::ActiveDrawLogic(double milliseconds) {
  if (redoIndex_ >= 1) dropSteppedBack("HandleTouch()");
  const int k = undoPixels_.Count() + 1;
  storeSnapshot(k);
  hostLog("HandleTouch() drawIndex:" + std::to_string(k));
  hostLog("HandleTouch() RedoIndex:" + std::to_string(redoIndex_) +
          "--------undoPixels.Count:" + std::to_string(undoPixels_.Count()));
  if (touchEndCB) {
    // Keeps the first occurrence of each point, so the callback gets them in drawing order.
    std::vector<PointData> distinct;
    for (const PointData& p : currPoints)
      if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
    touchEndCB(std::move(distinct), engine::saturatingToInt32(milliseconds));
  }
  // Comes after the store, because the undo and redo flags are worked out from the snapshot count.
  setRedoIndex(0);
  currPoints.clear();
}

// Only marks pixels: the caller runs BeginDarw before it and ApplyMarkedPixelChanges after it.
// Unlike a local stroke, the points are not added to currPoints.
void Drawable::DrawAllPoint(int w, const std::vector<engine::Vector2>& points, const engine::Color& color, int from,
                            int end) {
  if (points.empty()) return;
  // A stroke from another player may name indices outside its list: only the list is read.
  const int last = int(points.size()) - 1;
  from = std::clamp(from, 0, last);
  end = std::clamp(end, 0, last);
  const int every = w / 4;
  for (int i = from; i <= end; ++i) {
    // Wide brushes overlap enough to skip points. For w = 20 every is 5, so a list of 13 points
    // gets discs at 0, 5, 10 and the last, 12. Testing w first also avoids a division by zero, as
    // every is 0 for w below 4.
    if (w >= 11 && i % every != 0 && i < last) continue;
    engine::Debug::Log("Debug log： current point:" + std::to_string(i));
    markDisc(truncated(points[std::size_t(i)].x), truncated(points[std::size_t(i)].y), w, color);
  }
}

// Null both for a number that was never stored and for one whose pixels storeSnapshot has
// released.
const std::vector<engine::Color32>* Drawable::snapshot(int index) const {
  const auto* pixels = undoPixels_.find(index);
  return pixels && !pixels->empty() ? pixels : nullptr;
}

// Leaves cur_colors and syncedRevision_ alone; the next reloadMarks goes by the texture's revision
// to see that the picture changed.
void Drawable::showSnapshot(const std::vector<engine::Color32>& pixels, bool updateMipmaps) {
  engine::Texture2D& texture = boardTexture();
  texture.SetPixels32(pixels);
  texture.Apply(updateMipmaps);
}

void Drawable::showStep(int index, const std::string& missingLine) {
  engine::Texture2D& texture = boardTexture();
  if (const auto* pixels = snapshot(index))
    texture.SetPixels32(*pixels);
  else
    hostLog(missingLine);
  texture.Apply(false);
}

// A negative drawIndex steps back once from the current position; any other value names the
// snapshot to show and leaves redoIndex_ as it is. The number is returned even when nothing was
// shown.
int Drawable::DoUndo(bool isMyTurn, int drawIndex) {
  int index = drawIndex;
  const int count = undoPixels_.Count();
  if (drawIndex < 0) {
    // The flags are the scripts' to consult: a step back past the first snapshot still
    // counts, finds no snapshot and leaves the board as it is.
    const int stepped = redoIndex_ + 1;
    setRedoIndex(stepped);
    hostLog("DoUndo() start RedoIndex:" + std::to_string(redoIndex_) +
            "--------undoPixels.Count:" + std::to_string(count) + "----isMyTurn:" + boolText(isMyTurn));
    // The newest snapshot has the number count. With 4 stored and redoIndex_ going from 0 to 1,
    // number 3 is shown.
    index = count - stepped;
  }
  if (index < count) {
    hostLog("DoUndo() end index:" + std::to_string(index));
    showStep(index, "DoUndo() error: have not index:");
  }
  return index;
}

// Mirrors DoUndo: with 4 stored and redoIndex_ going from 2 to 1, number 3 is shown.
int Drawable::DoRedo(bool isMyTurn, int drawIndex) {
  int index = drawIndex;
  const int count = undoPixels_.Count();
  if (drawIndex < 0) {
    // As for undo, a step forward past the newest snapshot still counts and shows nothing.
    const int stepped = redoIndex_ - 1;
    setRedoIndex(stepped);
    hostLog("DoRedo() start RedoIndex:" + std::to_string(redoIndex_) +
            "--------undoPixels.Count:" + std::to_string(count) + "----isMyTurn:" + boolText(isMyTurn));
    index = count - stepped;
  }
  // The newest snapshot may be shown here, hence <= where DoUndo has <.
  if (index <= count) {
    hostLog("DoRedo() end index:" + std::to_string(index) + "----------RedoIndex:" + std::to_string(redoIndex_));
    showStep(index, "DoRedo() error: have not index:");
  }
  return index;
}

// Shows a stored picture without moving redoIndex_; a number without pixels leaves the board
// unchanged.
void Drawable::ResetDraw(int drawIndex) {
  if (const auto* pixels = snapshot(drawIndex)) showSnapshot(*pixels, false);
}

// Stores the present board under a number the caller picks, replacing what was there. The flag
// decides whether stepped-back snapshots are dropped first; redoIndex_ returns to 0 either way.
void Drawable::UpdateCacheData(int drawIndex, bool isUpdateUndoPixels) {
  if (isUpdateUndoPixels && redoIndex_ >= 1) {
    hostLog("UpdateUndoPixelsData() start RedoIndex:" + std::to_string(redoIndex_) + "undoPixels.Count" +
            std::to_string(undoPixels_.Count()));
    dropSteppedBack("UpdateUndoPixelsData()");
    hostLog("UpdateUndoPixelsData() end undoPixels.Count" + std::to_string(undoPixels_.Count()));
  }
  hostLog("UpdateCacheData() start drawIndex:" + std::to_string(drawIndex) + "undoPixels.Count:" +
          std::to_string(undoPixels_.Count()) + "isUpdateUndoPixels:" + boolText(isUpdateUndoPixels));
  storeSnapshot(drawIndex);
  setRedoIndex(0);
  hostLog("UpdateCacheData() end undoPixels.Count:" + std::to_string(undoPixels_.Count()));
}

// The cleared board becomes a snapshot of its own, so with redoIndex_ at 0 the next undo brings
// back the picture before it.
void Drawable::ClearCanvas() {
  showSnapshot(clean_colours_array, true);
  storeSnapshot(undoPixels_.Count() + 1);
}

void Drawable::ResetData() {
  clean_colours_array.assign(std::size_t(spriteDrawRectWidth) * std::size_t(spriteDrawRectHeight), clearColor);
  if (Reset_Canvas_On_Play) showSnapshot(clean_colours_array, true);
  hostLog("ResetData()");
  // Forces the reloadMarks below to copy the whole texture, whatever its revision.
  syncedRevision_ = 0;
  reloadMarks();
  undoPixels_.Clear();
  storeOrder_.clear();
  // The history restarts with the present board as number 1, the picture that undo can go back to
  // at most.
  storeSnapshot(1);
  setRedoIndex(0);
}

void Drawable::storeSnapshot(int index) {
  undoPixels_.Set(index, boardTexture().GetPixels32());
  storeOrder_.erase(std::remove(storeOrder_.begin(), storeOrder_.end(), index), storeOrder_.end());
  // Number 1 never enters the queue, so its pixels are not released by the loop below. Storing any
  // other number again moves it to the back as the newest.
  if (index != 1) storeOrder_.push_back(index);
  // The oldest stored copies beyond the kept number give up their pixels; the index stays.
  while (int(storeOrder_.size()) > kKeptSnapshots) {
    const int oldest = storeOrder_.front();
    storeOrder_.erase(storeOrder_.begin());
    // The entry must stay because DoUndo and DoRedo calculate with Count(). Swapping with an empty
    // vector frees the memory, which clear() need not do. The find can fail, since dropSteppedBack
    // removes snapshots without taking them out of storeOrder_.
    if (auto* pixels = undoPixels_.find(oldest)) std::vector<engine::Color32>().swap(*pixels);
  }
}

// Every change of redoIndex_ goes through here, so the flags are refreshed and the callback runs
// each time, even if the value is the same.
void Drawable::setRedoIndex(int value) {
  redoIndex_ = value;
  CheckUndoAndRedoState();
}

void Drawable::CheckUndoAndRedoState() {
  const int count = undoPixels_.Count();
  // True while an older snapshot lies behind the one on show. With 4 stored, redoIndex_ 2 leaves
  // one step back, and 3 leaves none because number 1 is showing.
  canUndo_ = (count - redoIndex_ - 1) > 0;
  canRedo_ = count >= 1 && redoIndex_ > 0;
  // Called after both flags are set, so a listener reads the new state. In DoUndo and DoRedo this
  // happens before the board itself changes.
  if (redoIndexChangeCB) redoIndexChangeCB();
}
