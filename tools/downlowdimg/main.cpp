// downlowdimg: the emoji tables of an emoji description file.
//   downlowdimg <data folder>
// reads <data folder>/Resources/EmojiXml.xml and writes Resources/emoji1.txt (the table
// EmojiText reads as its resource "emoji") and Resources/emoji.txt (the records as JSON).

#include <cstdio>
#include <exception>

#include "tools/downlowdimg/emoji_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: downlowdimg <data folder>\n");
    return 2;
  }
  try {
    downlowdimg::WriteEmojiTables(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "downlowdimg: %s\n", e.what());
    return 1;
  }
  std::printf("完成!\n");
  return 0;
}
