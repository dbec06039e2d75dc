#pragma once
// A text being edited with a selection, the way the clipboard is reached: set the text,
// select, copy or paste. Positions count UTF-16 units and never split a surrogate pair.

#include <cstddef>
#include <string>

namespace engine {

class TextEditor {
 public:
  const std::string& text() const { return text_; }
  // Puts the cursor at the end with nothing selected.
  void setText(std::string text);

  void SelectAll();
  void SelectNone();
  bool hasSelection() const { return cursor_ != select_; }
  std::string SelectedText() const;

  // The selected text to the clipboard; false (clipboard unchanged) without a selection.
  bool Copy();
  // The selection is replaced by the clipboard's text.
  void Paste();

  std::size_t cursorIndex() const { return cursor_; }
  std::size_t selectIndex() const { return select_; }

 private:
  std::string text_;
  std::size_t cursor_ = 0;  // UTF-16 units
  std::size_t select_ = 0;
};

}  // namespace engine
