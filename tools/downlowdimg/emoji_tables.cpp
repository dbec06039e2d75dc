/*
 * Parses an XML emoji description into records, then renders these both as a tab-separated table
 * and as a JSON array. ReadEmojiDescription does all the parsing and checking in memory, while
 * WriteEmojiTables adds the fixed file names and the writing. Failures travel as
 * std::runtime_error from the small helpers up to the caller, and the first bad entry ends the
 * whole run.
 */
#include "tools/downlowdimg/emoji_tables.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "module/framework/util_json.h"

namespace downlowdimg {

namespace {

// Looks at direct children only and returns the first element of that name, passing over text and
// comment nodes. The result belongs to the document and must not be freed.
const xmlNode* child(const xmlNode* parent, const char* name) {
  for (const xmlNode* n = parent->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(n->name)) == name) return n;
  return nullptr;
}

// A missing element is an error, but an empty one yields an empty string. xmlNodeGetContent
// returns an allocated copy, which the unique_ptr releases with xmlFree.
std::string textOf(const xmlNode* entry, const char* name) {
  const xmlNode* element = child(entry, name);
  if (!element) throw std::runtime_error(std::string("an emoji has no ") + name);
  std::unique_ptr<xmlChar, decltype(xmlFree)> content(xmlNodeGetContent(element), xmlFree);
  return content ? std::string(reinterpret_cast<const char*>(content.get())) : std::string();
}

// Rethrows the parser's exception as a std::runtime_error that names the field and quotes its
// text.
float number(const std::string& text, const char* name) {
  try {
    return engine::parseSingle(text);
  } catch (const engine::Exception&) {
    throw std::runtime_error(std::string(name) + " \"" + text + "\" is not a number");
  }
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

EmojiTables ReadEmojiDescription(const std::string& xmlPath) {
  // The document owns every node used below, so it has to outlive the loop over the entries.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET),
                                                     xmlFreeDoc);
  if (!doc) throw std::runtime_error("cannot read " + xmlPath + " as XML");
  const xmlNode* top = xmlDocGetRootElement(doc.get());
  // "root" may be the document element itself or a direct child of it; deeper nodes are not
  // searched.
  const xmlNode* root = top && std::string(reinterpret_cast<const char*>(top->name)) == "root" ? top : nullptr;
  if (!root && top) root = child(top, "root");
  if (!root) throw std::runtime_error(xmlPath + " has no node \"root\"");

  EmojiTables out;
  out.table = "Name\tKey\tFrames\tX\tY\tSize";
  kyFramework::Json list = kyFramework::Json::array();
  // Each element child counts as an emoji whatever its name is. With no such child the table is
  // just its header line and the JSON an empty array.
  for (const xmlNode* entry = root->children; entry; entry = entry->next) {
    if (entry->type != XML_ELEMENT_NODE) continue;
    const std::string file = textOf(entry, "emojiFileNames");
    const std::string x = textOf(entry, "rectX");
    const std::string y = textOf(entry, "rectY");
    const std::string tag = textOf(entry, "textTag");
    const std::string width = textOf(entry, "rectWidth");
    const std::string height = textOf(entry, "rectHeight");
    const float w = number(width, "rectWidth");
    const float h = number(height, "rectHeight");
    // The results are dropped on purpose: the calls only reject text that is not a number, and the
    // outputs carry x and y as they were written.
    number(x, "rectX");
    number(y, "rectY");
    // For file name "a", width 32 and height 32, the key is "[a]" and the size is the product,
    // 1024, whereas the table line below carries the width, 32.
    imageinfo info{"[" + file + "]", x, y, engine::formatNumber(w * h)};
    // The table as EmojiText reads it: a still picture is one frame, and a cell's size is
    // its side.
    out.table += "\n" + tag + "\t" + info.key + "\t1\t" + x + "\t" + y + "\t" + width;
    kyFramework::Json record = kyFramework::Json::object();
    record["key"] = info.key;
    record["x"] = info.x;
    record["y"] = info.y;
    record["size"] = info.size;
    list.push_back(record);
    // The move must come last, since the table line and the JSON record both read from info.
    out.infolist.push_back(std::move(info));
  }
  out.json = kyFramework::writeJson(list);
  return out;
}

EmojiTables WriteEmojiTables(const std::string& dataFolder) {
  const std::string resources = dataFolder + "/Resources/";
  // Both texts are complete before either file is opened, so a bad description leaves the existing
  // tables untouched.
  EmojiTables tables = ReadEmojiDescription(resources + "EmojiXml.xml");
  writeFile(resources + "emoji1.txt", tables.table);
  writeFile(resources + "emoji.txt", tables.json);
  return tables;
}

}  // namespace downlowdimg
