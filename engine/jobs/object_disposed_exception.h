#pragma once
// Using a native buffer (or anything else with an explicit Dispose) after it was disposed.

#include "engine/core/exception.h"

namespace engine {

class ObjectDisposedException : public InvalidOperationException {
 public:
  using InvalidOperationException::InvalidOperationException;
  const char* typeName() const override { return "System.ObjectDisposedException"; }
};

}  // namespace engine
