#include "engine/math/float_to_int.h"

#include <cmath>
#include <limits>

#include "engine/core/exception.h"

namespace engine {

namespace {

// The truncation lies in Int's range exactly when value > min - 1 and value < max + 1;
// both bounds are powers of two (or a power of two minus one for min - 1 in int32) and
// exact in double. NaN fails both comparisons.
template <typename Int>
bool truncationFits(double value) {
  constexpr double upper = -double(std::numeric_limits<Int>::min());  // max + 1 = 2^(n-1)
  constexpr double lower = double(std::numeric_limits<Int>::min()) - 1.0;
  if constexpr (sizeof(Int) == 8) {
    // -2^63 - 1 is not a double; every double above -2^63 - 1 is at least -2^63.
    return value >= -upper && value < upper;
  } else {
    return value > lower && value < upper;
  }
}

template <typename Int>
Int checkedTo(double value) {
  if (!truncationFits<Int>(value)) throw OverflowException("Arithmetic operation resulted in an overflow.");
  return Int(value);
}

template <typename Int>
Int saturatingTo(double value) {
  if (std::isnan(value)) return 0;
  if (truncationFits<Int>(value)) return Int(value);
  return value > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace

std::int32_t checkedToInt32(double value) { return checkedTo<std::int32_t>(value); }
std::int64_t checkedToInt64(double value) { return checkedTo<std::int64_t>(value); }
std::int32_t saturatingToInt32(double value) { return saturatingTo<std::int32_t>(value); }
std::int64_t saturatingToInt64(double value) { return saturatingTo<std::int64_t>(value); }

}  // namespace engine
