#pragma once
// Float and double to integer conversions without undefined behaviour. Both truncate
// towards zero, as a cast does where it is defined.
//
// checked: NaN and values whose truncation lies outside the target type throw
//          OverflowException, like a checked conversion in script code.
// saturating: NaN gives 0 and out-of-range values give the nearest limit, so
//          (int)1e10 reads 2147483647 and -infinity reads -2147483648.

#include <cstdint>

namespace engine {

std::int32_t checkedToInt32(double value);
std::int64_t checkedToInt64(double value);
std::int32_t saturatingToInt32(double value);
std::int64_t saturatingToInt64(double value);

}  // namespace engine
