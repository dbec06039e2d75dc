#pragma once
// The undo history of a finger-drawing canvas. One step (DrawerHistory) is one stroke: per
// changed pixel, the colour it had before the stroke first painted it and the colour the
// stroke painted last, kept by column (DrawerHistoryY) and row (DrawerHistoryColor) in the
// order they were first touched. Records come from pools and go back to them.

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/ordered_dictionary.h"
#include "engine/math/color32.h"
#include "module/framework/pool_class.h"

namespace kyFramework {

class DrawerHistoryColor : public std::enable_shared_from_this<DrawerHistoryColor> {
 public:
  engine::Color32 NewColor;
  engine::Color32 OldColor;

  DrawerHistoryColor& SetColor(const engine::Color32& o, const engine::Color32& n);
};

class DrawerHistoryY : public std::enable_shared_from_this<DrawerHistoryY> {
 public:
  engine::OrderedDictionary<int, std::shared_ptr<DrawerHistoryColor>> historyColors;

  // The row's record, or null.
  std::shared_ptr<DrawerHistoryColor> operator[](int y) const;
  // A new row takes both colours; a row already recorded keeps its old colour.
  DrawerHistoryY& NewColor(int y, const engine::Color32& old, const engine::Color32& newColor);
  void Clear();

 private:
  Pool_Class<DrawerHistoryColor> pool;
};

class DrawerHistory {
 public:
  using Visitor = std::function<void(int x, int y, DrawerHistoryColor& color)>;

  engine::OrderedDictionary<int, std::shared_ptr<DrawerHistoryY>> history;

  // The column's record, or null.
  std::shared_ptr<DrawerHistoryY> operator[](int x) const;
  void SetColor(int x, int y, const engine::Color32& old, const engine::Color32& newColor);
  // Columns in their order, rows in theirs.
  void Foreach(const Visitor& action);
  void Clear();

 private:
  Pool_Class<DrawerHistoryY> pool;
};

class DrawerHistoryStack {
 public:
  // The oldest finished steps are recycled beyond this many, so that a long game keeps
  // its memory bounded.
  static constexpr std::size_t kMaxSteps = 200;

  // Finished steps, the most recent at the back.
  std::deque<std::shared_ptr<DrawerHistory>> histories;
  // The step being recorded.
  std::shared_ptr<DrawerHistory> current;

  DrawerHistoryStack();

  // Closes the current step and opens a fresh one.
  void NextDraw();
  void SetColor(int x, int y, const engine::Color32& old, const engine::Color32& newColor);
  // The most recent finished step, taken off the stack; null when there is none.
  std::shared_ptr<DrawerHistory> Pop();
  void Recycle(std::shared_ptr<DrawerHistory> step);
  // Empties every step; the current one becomes a fresh empty step.
  void Clear();

 private:
  Pool_Class<DrawerHistory> pool;
};

}  // namespace kyFramework
