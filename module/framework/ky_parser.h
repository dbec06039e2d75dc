#pragma once
// ky_Parser: number texts read the "en-US" way first, then the current culture's way with
// its group separators, and 0 instead of a failure. The current culture is the platform's
// (ICU's default locale), which start-up makes "en-US" for the whole process.

#include <cstdint>
#include <string>

namespace kyFramework {

class ky_Parser {
 public:
  // The value, or 0 after the gated error line "Double格式转换失败:" + number.
  static double toDouble(const std::string& number);
  // toDouble truncated toward zero; beyond the range the nearest limit, not-a-number 0.
  static std::int32_t toInt(const std::string& number);
  static std::int64_t toLong(const std::string& number);
  // toDouble rounded to the nearest float.
  static float toFloat(const std::string& number);

  // The number read under the named culture's decimal point, group separator and signs
  // (ICU locale data) with the float style and group separators; false when it cannot be.
  static bool tryParseInCulture(const std::string& number, const std::string& culture, double& result);
  // The name of the current culture ("en_US").
  static std::string currentCulture();
};

}  // namespace kyFramework
