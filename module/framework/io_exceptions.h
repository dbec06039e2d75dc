#pragma once
// The file system's failures in the kinds the managed runtime gives them, so that a script
// catching IOException or UnauthorizedAccessException sees them as such.

#include "engine/core/exception.h"

namespace kyFramework {

class IOException : public engine::Exception {
 public:
  using engine::Exception::Exception;
  const char* typeName() const override { return "System.IO.IOException"; }
};
class FileNotFoundException : public IOException {
 public:
  using IOException::IOException;
  const char* typeName() const override { return "System.IO.FileNotFoundException"; }
};
class DirectoryNotFoundException : public IOException {
 public:
  using IOException::IOException;
  const char* typeName() const override { return "System.IO.DirectoryNotFoundException"; }
};
class UnauthorizedAccessException : public engine::Exception {
 public:
  using engine::Exception::Exception;
  const char* typeName() const override { return "System.UnauthorizedAccessException"; }
};

}  // namespace kyFramework
