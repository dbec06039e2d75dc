/*
 * Records strokes as nested maps from column to row to a colour pair, and stacks the closed ones
 * for undo. Painting always writes to the current step; NextDraw moves it onto the stack, Pop
 * hands the newest closed one to the caller, and Recycle takes it back once its colours are
 * restored. Steps, columns and records are emptied before they return to their pools, so a reused
 * one starts blank.
 */
#include "module/ui/draw/drawer_history.h"

#include <utility>

namespace kyFramework {

DrawerHistoryColor& DrawerHistoryColor::SetColor(const engine::Color32& o, const engine::Color32& n) {
  OldColor = o;
  NewColor = n;
  return *this;
}

std::shared_ptr<DrawerHistoryColor> DrawerHistoryY::operator[](int y) const {
  const auto* record = historyColors.find(y);
  return record ? *record : nullptr;
}

DrawerHistoryY& DrawerHistoryY::NewColor(int y, const engine::Color32& old, const engine::Color32& newColor) {
  // Overlapping dots hit a pixel many times in one stroke. White painted red and then blue is kept
  // as old white, new blue, so undo returns to white.
  if (auto* known = historyColors.find(y)) {
    (*known)->NewColor = newColor;
    return *this;
  }
  std::shared_ptr<DrawerHistoryColor> record = pool.NewT();
  record->SetColor(old, newColor);
  historyColors.Add(y, std::move(record));
  return *this;
}

void DrawerHistoryY::Clear() {
  for (auto& [y, record] : historyColors) pool.Recycle(record);
  historyColors.Clear();
}

std::shared_ptr<DrawerHistoryY> DrawerHistory::operator[](int x) const {
  const auto* column = history.find(x);
  return column ? *column : nullptr;
}

void DrawerHistory::SetColor(int x, int y, const engine::Color32& old, const engine::Color32& newColor) {
  auto* column = history.find(x);
  if (!column) {
    history.Add(x, pool.NewT());
    column = history.find(x);
  }
  (*column)->NewColor(y, old, newColor);
}

void DrawerHistory::Foreach(const Visitor& action) {
  for (auto& [x, column] : history)
    for (auto& [y, record] : column->historyColors) action(x, y, *record);
}

void DrawerHistory::Clear() {
  for (auto& [x, column] : history) {
    // Each column owns the pool of its row records, so they go back there before the column itself
    // is recycled.
    column->Clear();
    pool.Recycle(column);
  }
  history.Clear();
}

DrawerHistoryStack::DrawerHistoryStack() = default;

void DrawerHistoryStack::NextDraw() {
  // The first call finds no current step and only opens one. Later calls push it, and the 201st
  // closed step drops the oldest.
  if (current) {
    histories.push_back(std::move(current));
    while (histories.size() > kMaxSteps) {
      std::shared_ptr<DrawerHistory> oldest = std::move(histories.front());
      histories.pop_front();
      Recycle(std::move(oldest));
    }
  }
  current = pool.NewT();
}

void DrawerHistoryStack::SetColor(int x, int y, const engine::Color32& old, const engine::Color32& newColor) {
  if (!current) current = pool.NewT();
  current->SetColor(x, y, old, newColor);
}

std::shared_ptr<DrawerHistory> DrawerHistoryStack::Pop() {
  if (histories.empty()) return nullptr;
  std::shared_ptr<DrawerHistory> step = std::move(histories.back());
  histories.pop_back();
  return step;
}

void DrawerHistoryStack::Recycle(std::shared_ptr<DrawerHistory> step) {
  if (!step) return;
  step->Clear();
  pool.Recycle(std::move(step));
}

void DrawerHistoryStack::Clear() {
  for (auto& step : histories) Recycle(std::move(step));
  histories.clear();
  // Recycle ignores null, so this also works before any step was opened.
  Recycle(std::move(current));
  current = pool.NewT();
}

}  // namespace kyFramework
