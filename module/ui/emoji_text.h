#pragma once
// EmojiText: a text element that draws pictures of an emoji sheet in place of tokens such as
// "[smile]". A token is laid out as "??"; the first "?" quad is widened into a square that
// samples the sheet through the second texture coordinates (the material draws the sheet
// where they are set, the font elsewhere). The emoji table is the built-in text resource
// "emoji", read once per process.

#include <memory>
#include <string>

#include "engine/core/ordered_dictionary.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_vertex.h"

class EmojiText : public engine::Text {
 public:
  static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;

  // The emoji's cell in the sheet, in texture coordinates: its lower-left corner and side.
  struct EmojiInfo {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
  };

  // Token to cell; none until the first population, then for the process.
  static inline std::unique_ptr<engine::OrderedDictionary<std::string, EmojiInfo>> m_EmojiIndexDict;

  engine::UIVertex m_TempVerts[4];

  // The text with every token ("[" letters or digits "]") replaced by "??".
  std::string emojiText() const;
  // The layout's preferred size of emojiText over the current rectangle.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The table read from the resource into m_EmojiIndexDict (made first, so that a failure
  // part way keeps the lines read before it). Throws at the first line it cannot read.
  static void LoadEmojiTable();

 protected:
  void OnPopulateMesh(engine::VertexHelper& vertexHelper) override;
};
