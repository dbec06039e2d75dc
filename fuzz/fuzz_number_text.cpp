// Number texts as scripts and servers hand them over: every parse the invariant culture has,
// and the formatter's round trip of what parsed.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  double d = 0;
  if (engine::tryParseInt32(text, i32)) engine::formatNumber(i32);
  engine::tryParseInt64(text, i64);
  if (engine::tryParseSingle(text, f)) engine::formatNumber(f);
  if (engine::tryParseDouble(text, d)) engine::formatNumber(d);
  try {
    engine::parseDouble(text, engine::NumberStyles::Float);
  } catch (const std::exception&) {
    // A text that is not a number fails as the managed runtime's Parse does.
  }
  return 0;
}
