/*
 * Edits a string through two positions, cursor_ and select_, whose span is the selection and which
 * are equal when nothing is selected. Either may come first, so SelectedText and Paste sort them,
 * then turn UTF-16 positions into byte offsets by measuring the text cut at each.
 */
#include "engine/input/text_editor.h"

#include <algorithm>

#include "engine/input/clipboard.h"
#include "engine/text/utf16.h"

namespace engine {

void TextEditor::setText(std::string text) {
  text_ = std::move(text);
  cursor_ = select_ = utf16Length(text_);
}

void TextEditor::SelectAll() {
  select_ = 0;
  cursor_ = utf16Length(text_);
}

void TextEditor::SelectNone() { select_ = cursor_; }

std::string TextEditor::SelectedText() const {
  std::size_t from = std::min(cursor_, select_);
  std::size_t to = std::max(cursor_, select_);
  std::string head = cutToUtf16Units(text_, from);
  std::string upTo = cutToUtf16Units(text_, to);
  return upTo.substr(head.size());
}

bool TextEditor::Copy() {
  if (!hasSelection()) return false;
  Clipboard::setText(SelectedText());
  return true;
}

// Without a selection both cuts coincide and this is a plain insertion.
void TextEditor::Paste() {
  std::size_t from = std::min(cursor_, select_);
  std::size_t to = std::max(cursor_, select_);
  std::string head = cutToUtf16Units(text_, from);
  std::string tail = text_.substr(cutToUtf16Units(text_, to).size());
  std::string pasted = Clipboard::text();
  text_ = head + pasted + tail;
  // A head of 3 units and a paste of 4 put the cursor at 7, right behind the pasted text.
  cursor_ = select_ = utf16Length(head) + utf16Length(pasted);
}

}  // namespace engine
