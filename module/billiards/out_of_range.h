#pragma once
// The out-of-range argument failure of the billiards records, with the managed runtime's
// message so that a script sees the same text it would see from its own code.

#include <string>

#include "engine/core/exception.h"

namespace ovk {

inline engine::ArgumentOutOfRangeException argumentOutOfRange() { return engine::ArgumentOutOfRangeException(); }

inline engine::ArgumentOutOfRangeException argumentOutOfRange(const std::string& parameterName) {
  return engine::ArgumentOutOfRangeException(engine::ParamName(parameterName));
}

}  // namespace ovk
