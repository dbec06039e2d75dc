#pragma once
// downlowdimg's work: an emoji description file (XML: under "root", one element per emoji
// with emojiFileNames, rectX, rectY, textTag, rectWidth and rectHeight) turned into the
// emoji table EmojiText reads (a header line, then one tab-separated line per emoji: name,
// token, frames, x, y, side) and the list of its records as JSON.

#include <string>
#include <vector>

namespace downlowdimg {

struct imageinfo {
  std::string key;   // "[" + emojiFileNames + "]"
  std::string x;     // rectX as written
  std::string y;     // rectY as written
  std::string size;  // rectWidth times rectHeight
};

struct EmojiTables {
  std::vector<imageinfo> infolist;
  std::string table;  // The emoji table.
  std::string json;   // infolist as JSON.
};

// Throws std::runtime_error naming what it could not read (the file, the "root" node, an
// element or a number). Reads no network resource and expands no entity.
EmojiTables ReadEmojiDescription(const std::string& xmlPath);

// Reads <dataFolder>/Resources/EmojiXml.xml and writes <dataFolder>/Resources/emoji1.txt
// (the table) and <dataFolder>/Resources/emoji.txt (the JSON).
EmojiTables WriteEmojiTables(const std::string& dataFolder);

}  // namespace downlowdimg
