/*
 * Converts a content entry between its bar-separated line and its fields; parsing either fills all
 * the fields or returns before touching them.
 */
#include "module/content/ab_conf.h"

#include <vector>

#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/text/white_space.h"

namespace {

// Split at every "|", empty pieces kept.
std::vector<std::string> splitBars(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto bar = text.find('|', start);
    // On the last piece bar is npos, and substr clamps the huge length to the end of the text.
    // "a|b|" gives "a", "b" and "".
    parts.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

AbConf::AbConf(const std::string& data) {
  if (engine::trimWhiteSpace(data).empty()) return;
  auto parts = splitBars(data);
  if (int(parts.size()) != ARGS_NUM) return;
  path = parts[0];
  float size = 0.0f;
  fileSize = engine::tryParseSingle(parts[1], size) ? size : 0.0f;
  md5 = parts[2];
}

std::string AbConf::ToString() const {
  return path.value_or("") + "|" + engine::formatNumber(fileSize) + "|" + md5.value_or("");
}
