#pragma once
// A drawing board shared by the players of a turn-based drawing game, on the texture of its
// object's sprite. It paints with a round brush, reports each finished stroke as the list of
// the painted centres, replays strokes received from another player, and keeps whole-board
// snapshots by index for undo and redo, which every player steps through by the same
// indices. Its undo bookkeeping goes to the host log.
//
// The working copy follows the texture: reloading it and uploading it copy only the pixels
// marked since they last matched, while nothing else wrote the texture in between.
//
// Snapshots stay indexed without limit, but only the board as it was reset (index 1) and the
// newest kKeptSnapshots others keep their pixels: an older one reads as missing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/physics/collider2d.h"
#include "module/ui/draw/draw_utils.h"

class Drawable : public engine::Behaviour {
 public:
  using StrokeAction = std::function<void(std::vector<PointData>, int)>;
  using Action = std::function<void()>;
  using Snapshots = engine::OrderedDictionary<int, std::vector<engine::Color32>>;

  static constexpr int kKeptSnapshots = 32;

  engine::Color Pen_Colour{0.0f, 0.0f, 0.0f, 1.0f};
  int Pen_Width = 2;
  int Drawing_Layers = 0;
  engine::Color32 clearColor{255, 255, 255, 255};
  bool Reset_Canvas_On_Play = true;
  StrokeAction touchEndCB;
  Action redoIndexChangeCB;

  // Throws InvalidOperationException without a sprite renderer whose sprite has a texture of
  // the sprite's own size, or without a 2D box collider.
  void Awake() override;

  const Snapshots& undoPixels() const { return undoPixels_; }
  bool CanUndo() const { return canUndo_; }
  bool CanRedo() const { return canRedo_; }

  void Init(float unitsToPixels, int boardPixelWidth, int boardPixelHeight);
  void SetBrushWidth(int w) { Pen_Width = w; }
  void SetBrushColor(const engine::Color& c) { Pen_Colour = c; }
  void BeginDarw(bool isMyTurn);
  void SetPreviousDragPos(const engine::Vector2& pos) { previous_drag_position = pos; }
  bool ColliderOverlapPoint(const engine::Vector2& point);
  engine::Vector2 WorldToPixelCoordinates(const engine::Vector2& world_position);
  void PenBrush(const engine::Vector2& world_point);
  void MarkPixelsToColour(const engine::Vector2& center_pixel, int pen_thickness, const engine::Color& color_of_pen);
  void MarkPixelToChange(int x, int y, const engine::Color& color);
  void ColourBetween(const engine::Vector2& start_point, const engine::Vector2& end_point, int width,
                     const engine::Color& color);
  void ApplyMarkedPixelChanges();
  void ActiveDrawLogic(double milliseconds);
  void DrawAllPoint(int penWidth, const std::vector<engine::Vector2>& points, const engine::Color& color, int fromIndex,
                    int endIndex);
  int DoUndo(bool isMyTurn, int drawIndex);
  int DoRedo(bool isMyTurn, int drawIndex);
  void ResetDraw(int drawIndex);
  void UpdateCacheData(int drawIndex, bool isUpdateUndoPixels);
  void ClearCanvas();
  void ResetData();

  // For tests and tools.
  const std::vector<engine::Color32>& CurColors() const { return cur_colors; }
  const std::vector<PointData>& CurrPoints() const { return currPoints; }
  int RedoIndex() const { return redoIndex_; }
  int BoardWidth() const { return spriteDrawRectWidth; }
  int BoardHeight() const { return spriteDrawRectHeight; }
  engine::Texture2D* texture() const { return drawable_texture.tryGet(); }

 private:
  void setRedoIndex(int value);
  void CheckUndoAndRedoState();
  engine::Texture2D& boardTexture() const;
  bool onBoard(long long x, long long y) const;
  // Marks the brush disc around (x, y), the pixels on the board only.
  void markDisc(long long x, long long y, int width, const engine::Color& color);
  // The texture's pixels stored under index; older snapshots beyond the kept number lose theirs.
  void storeSnapshot(int index);
  // The pixels of the snapshot under index, or null when it is missing or no longer kept.
  const std::vector<engine::Color32>* snapshot(int index) const;
  void showSnapshot(const std::vector<engine::Color32>& pixels, bool updateMipmaps);
  // An undo or redo step: the snapshot under index shown, or missingLine logged, then uploaded.
  void showStep(int index, const std::string& missingLine);
  // cur_colors becomes the texture's pixels / the texture becomes cur_colors.
  void reloadMarks();
  void uploadMarks();
  bool inSync() const;
  // Drops the RedoIndex newest snapshots, logging each removal after prefix.
  void dropSteppedBack(const std::string& prefix);

  engine::Ref<engine::Sprite> drawable_sprite;
  engine::Ref<engine::Texture2D> drawable_texture;
  int spriteDrawRectWidth = 0;
  int spriteDrawRectHeight = 0;
  engine::Ref<engine::BoxCollider2D> boxCollider;
  float unitsToPixels = 0.0f;
  int boardPixelWidth = 0;
  int boardPixelHeight = 0;
  std::vector<engine::Color32> cur_colors;
  std::vector<engine::Color32> clean_colours_array;
  engine::Vector2 previous_drag_position;
  std::vector<PointData> currPoints;
  DrawUtils util;
  Snapshots undoPixels_;
  std::vector<int> storeOrder_;
  // The texture revision at which cur_colors last matched the texture but for the box of
  // marks (empty when markMaxX < markMinX); 0 when they may differ anywhere.
  std::uint64_t syncedRevision_ = 0;
  int markMinX = 0, markMaxX = -1, markMinY = 0, markMaxY = -1;
  int redoIndex_ = 0;
  bool canUndo_ = false;
  bool canRedo_ = false;
};
