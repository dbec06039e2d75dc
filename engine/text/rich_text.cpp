/*
 * Turns a marked-up text into one style record per UTF-16 unit in a single left-to-right pass.
 * Bold and italic are counters, size and colour are stacks; after each recognised tag the running
 * record is rebuilt from them and then copied onto the units that follow. The value parsers return
 * nothing for a malformed value, which leaves the whole tag visible as text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

struct NamedColor {
  std::u16string_view name;
  Color32 color;
};

constexpr NamedColor kNamedColors[] = {
    {u"aqua", {0, 255, 255, 255}},        {u"black", {0, 0, 0, 255}},      {u"blue", {0, 0, 255, 255}},
    {u"brown", {165, 42, 42, 255}},       {u"cyan", {0, 255, 255, 255}},   {u"darkblue", {0, 0, 160, 255}},
    {u"fuchsia", {255, 0, 255, 255}},     {u"green", {0, 128, 0, 255}},    {u"grey", {128, 128, 128, 255}},
    {u"lightblue", {173, 216, 230, 255}}, {u"lime", {0, 255, 0, 255}},     {u"magenta", {255, 0, 255, 255}},
    {u"maroon", {128, 0, 0, 255}},        {u"navy", {0, 0, 128, 255}},     {u"olive", {128, 128, 0, 255}},
    {u"orange", {255, 165, 0, 255}},      {u"purple", {128, 0, 128, 255}}, {u"red", {255, 0, 0, 255}},
    {u"silver", {192, 192, 192, 255}},    {u"teal", {0, 128, 128, 255}},   {u"white", {255, 255, 255, 255}},
    {u"yellow", {255, 255, 0, 255}},
};

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::optional<Color32> parseColor(std::u16string_view value) {
  // Quotes come off only as a pair; a lone one stays and makes the match fail.
  if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') value = value.substr(1, value.size() - 2);
  // The two lengths guarantee a second digit for every pair and at most four channels. Six digits
  // leave alpha at 255: "#FF8000" gives 255, 128, 0, 255.
  if (!value.empty() && value[0] == u'#' && (value.size() == 7 || value.size() == 9)) {
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < value.size(); i += 2) {
      int high = hexDigit(value[i]), low = hexDigit(value[i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      channels[(i - 1) / 2] = std::uint8_t(high * 16 + low);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
  }
  // The comparison is exact, so "Red" is not found.
  for (const NamedColor& named : kNamedColors)
    if (named.name == value) return named.color;
  return std::nullopt;
}

std::optional<int> parseSize(std::u16string_view value) {
  // Four digits at most, so the sum stays within 9999 and cannot overflow.
  if (value.empty() || value.size() > 4) return std::nullopt;
  int size = 0;
  for (char16_t c : value) {
    if (c < u'0' || c > u'9') return std::nullopt;
    size = size * 10 + (c - u'0');
  }
  if (size <= 0) return std::nullopt;
  return size;
}

}  // namespace

std::vector<RichTextUnit> parseRichText(const std::u16string& text, bool tags, int baseSize, Color32 baseColor,
                                        float sizeScale) {
  RichTextUnit current;
  current.size = baseSize;
  current.color = baseColor;
  std::vector<RichTextUnit> units(text.size(), current);
  if (!tags) return units;
  int bold = 0, italic = 0;
  std::vector<int> sizes;
  std::vector<Color32> colors;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<') {
      // Stopping at another '<' or a line end keeps a stray '<' from swallowing a later tag: in "a
      // < <b>" the first stays text and the second is still read.
      std::size_t close = text.find_first_of(u"<>\n", i + 1);
      if (close != std::u16string::npos && text[close] == u'>') {
        const std::u16string_view tag(text.data() + i + 1, close - i - 1);
        bool known = true;
        // Kinds are tracked apart, so closing order is free: after "<b><i></b>" italic stays on.
        if (tag == u"b")
          ++bold;
        else if (tag == u"i")
          ++italic;
        else if (tag == u"/b" && bold > 0)
          --bold;
        else if (tag == u"/i" && italic > 0)
          --italic;
        else if (tag == u"/size" && !sizes.empty())
          sizes.pop_back();
        else if (tag == u"/color" && !colors.empty())
          colors.pop_back();
        else if (auto size = tag.starts_with(u"size=") ? parseSize(tag.substr(5)) : std::nullopt)
          sizes.push_back(std::max(1, int(std::lround(float(*size) * sizeScale))));
        else if (auto color = tag.starts_with(u"color=") ? parseColor(tag.substr(6)) : std::nullopt)
          colors.push_back(*color);
        else
          known = false;
        if (known) {
          // Hidden units keep the base style they were filled with.
          for (std::size_t k = i; k <= close; ++k) units[k].hidden = true;
          current.bold = bold > 0;
          current.italic = italic > 0;
          // Closing an inner size restores the enclosing one: in "<size=20><size=30>x</size>y" at
          // scale 1, y gets 20.
          current.size = sizes.empty() ? baseSize : sizes.back();
          current.color = colors.empty() ? baseColor : colors.back();
          // The loop's own increment then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    units[i] = current;
  }
  return units;
}

}  // namespace engine
