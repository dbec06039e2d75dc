#include "module/ui/emoji_text.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/content/builtin_text.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/text/number_parse.h"
#include "engine/text/split.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_glyph_layout.h"
#include "engine/text/utf16.h"
#include "engine/ui/vertex_helper.h"

namespace {

struct Token {
  std::size_t start;  // In UTF-16 units of the raw text.
  std::size_t length;
  std::string text;
};

bool tokenCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Every match of "\[[a-z0-9A-Z]+\]", left to right.
std::vector<Token> findTokens(const std::u16string& text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'[') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && tokenCharacter(text[j])) ++j;
    if (j > i + 1 && j < text.size() && text[j] == u']') {
      tokens.push_back({i, j + 1 - i, engine::utf16ToUtf8(text.substr(i, j + 1 - i))});
      i = j + 1;
    } else {
      // Moving on by one character only lets a later bracket start a match: "[[a]" still yields
      // "[a]", while "[]" and an unclosed "[ab" yield nothing.
      ++i;
    }
  }
  return tokens;
}

engine::Vector2 rectSize(const engine::Text& text) {
  engine::RectTransform* rect = text.rectTransform();
  return rect ? engine::Vector2(rect->rect().width, rect->rect().height) : engine::Vector2();
}

}  // namespace

void EmojiText::LoadEmojiTable() {
  // Created before anything can fail, so after an error the table exists, holding the entries read
  // so far. Lookups then never meet a null table, and the load is not tried again.
  m_EmojiIndexDict = std::make_unique<engine::OrderedDictionary<std::string, EmojiInfo>>();
  const std::optional<std::string> resource = engine::BuiltinText::Load("emoji");
  if (!resource) throw engine::NullReferenceException("the built-in resource \"emoji\" is missing");
  const std::vector<std::string> lines = engine::SplitText(*resource, '\n');
  for (std::size_t l = 1; l < lines.size(); ++l) {
    if (lines[l].empty()) continue;
    const std::vector<std::string> fields = engine::SplitText(lines[l], '\t');
    if (fields.size() < 6)
      throw engine::IndexOutOfRangeException("emoji line " + std::to_string(l) + " has fewer than six fields");
    EmojiInfo info;
    info.x = engine::parseSingle(fields[3]);
    info.y = engine::parseSingle(fields[4]);
    info.size = engine::parseSingle(fields[5]);
    if (!m_EmojiIndexDict->TryAdd(fields[1], info))
      throw engine::ArgumentException("An item with the same key has already been added. Key: " + fields[1]);
  }
}

std::string EmojiText::emojiText() const {
  const std::u16string raw = engine::utf8ToUtf16(Text::text());
  std::u16string out;
  std::size_t from = 0;
  for (const Token& token : findTokens(raw)) {
    out += raw.substr(from, token.start - from);
    out += u"??";
    from = token.start + token.length;
  }
  out += raw.substr(from);
  return engine::utf16ToUtf8(out);
}

// Measured on the replaced string, so a token counts as two question marks rather than its raw
// letters.
float EmojiText::preferredWidth() const {
  return engine::TextGenerator::PreferredWidth(emojiText(), engine::generationSettings(*this, rectSize(*this)));
}

float EmojiText::preferredHeight() const {
  return engine::TextGenerator::PreferredHeight(emojiText(), engine::generationSettings(*this, rectSize(*this)));
}

void EmojiText::OnPopulateMesh(engine::VertexHelper& vertexHelper) {
  // Texts without a font of their own are set in the default font, so there is always one.
  if (!m_EmojiIndexDict) {
    try {
      LoadEmojiTable();
    } catch (const engine::Exception& e) {
      engine::Debug::LogException(e);
    }
  }

  // Emoji by the index of their first "?" in emojiText: each token before shrinks the text
  // by its length less two, found in the table or not.
  std::unordered_map<int, EmojiInfo> emojis;
  if (supportRichText()) {
    std::size_t shift = 0;
    for (const Token& token : findTokens(engine::utf8ToUtf16(Text::text()))) {
      if (const EmojiInfo* info = m_EmojiIndexDict->find(token.text)) emojis[int(token.start - shift)] = *info;
      shift += token.length - 2;
    }
  }

  engine::TextGenerator& generator = cachedTextGenerator();
  generator.Populate(emojiText(), engine::generationSettings(*this, rectSize(*this)));
  if (generator.face()) engine::TextGlyphLayout::instance().watchAtlas(*this, *generator.face());
  vertexHelper.Clear();
  const std::vector<engine::UIVertex>& verts = generator.verts();
  if (verts.empty()) return;
  // The layout's positions are in units already (its pixels times one over the pixels per
  // unit).
  const engine::Vector2 first(verts[0].position.x, verts[0].position.y);
  const engine::Vector2 offset = PixelAdjustPoint(first) - first;
  // This compares a squared length, so shifts shorter than 0.00001 units count as none.
  if (offset.sqrMagnitude() >= 1e-10f) {
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
      for (std::size_t k = 0; k < 4; ++k) {
        m_TempVerts[k] = verts[i + k];
        m_TempVerts[k].position.x += offset.x;
        m_TempVerts[k].position.y += offset.y;
      }
      vertexHelper.AddUIVertexQuad(m_TempVerts);
    }
    return;
  }

  // Quads are matched to emoji by the character index they carry, not by their own position in the
  // list.
  const std::vector<int>& units = generator.quadCharacters();
  for (std::size_t q = 0; q < units.size(); ++q) {
    const std::size_t i = q * 4;
    auto found = emojis.find(units[q]);
    if (found == emojis.end()) {
      for (std::size_t k = 0; k < 4; ++k) m_TempVerts[k] = verts[i + k];
      vertexHelper.AddUIVertexQuad(m_TempVerts);
      continue;
    }
    const EmojiInfo& info = found->second;
    // Corners run clockwise from the top left, so these are the glyph's width and height.
    const float w = verts[i + 1].position.x - verts[i].position.x;
    const float h = verts[i + 1].position.y - verts[i + 2].position.y;
    const float side = 2.0f * w * ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float b = 0.3f * side;
    const float d = (side - h) / 2.0f;
    // Turns the glyph box into a square of the given side, shifted right by b and centred on the
    // glyph's height. With w 10, h 12 and a scale of 1, side is 20, b 6 and d 4: the square spans
    // 6 to 26 from the glyph's left edge and grows by 4 above and below.
    const engine::Vector3 moves[4] = {{b, -d, 0}, {side + b - w, -d, 0}, {side + b - w, d, 0}, {b, d, 0}};
    // Vertices are taken from the bottom left counterclockwise, the order moves and uv1 are
    // written in; all three must change together.
    const std::size_t from[4] = {i + 3, i + 2, i + 1, i};
    // Insets each edge by 1/64 of the cell to keep sampling off its border: x 0 and size 0.5 span
    // about 0.0078 to 0.4922.
    const float e = info.size / 64.0f;
    const engine::Vector4 uv1[4] = {{info.x + e, info.y + e, 0, 0},
                                    {info.x + info.size - e, info.y + e, 0, 0},
                                    {info.x + info.size - e, info.y + info.size - e, 0, 0},
                                    {info.x + e, info.y + info.size - e, 0, 0}};
    for (std::size_t k = 0; k < 4; ++k) {
      m_TempVerts[k] = verts[from[k]];
      m_TempVerts[k].position = m_TempVerts[k].position + moves[k];
      m_TempVerts[k].uv1 = uv1[k];
    }
    // The following quad is dropped only if it belongs to the very next character, so when the
    // second "?" has no quad, an unrelated glyph is not lost.
    vertexHelper.AddUIVertexQuad(m_TempVerts);
    // The second "?" is covered by the square.
    if (q + 1 < units.size() && units[q + 1] == units[q] + 1) ++q;
  }
}
