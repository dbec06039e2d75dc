/*
 * Copies a text to the clipboard through a short-lived text editor object.
 */
#include "module/ui/text_manager.h"

#include "engine/input/text_editor.h"

void TextManager::Copy(const std::string& info) {
  engine::TextEditor editor;
  editor.setText(info);
  // Copy takes the selection, so this has to come first.
  editor.SelectAll();
  editor.Copy();
}
