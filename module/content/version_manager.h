#pragma once
// VersionManager: the module's version constants and the content version manager's
// start-up step. PVersion is the module build's content version; CVersion is the SDK
// version the module states to the host.

#include <cstdint>
#include <string>

#include "module/shell/i_manager.h"

namespace Manager {

class VersionManager : public IManager {
 public:
  static constexpr const char* CONF_FILE_NAME = "files.txt";
  static constexpr const char* TMP_EXT_NAME = ".tmp";

  // The one instance, made on first use.
  static VersionManager& Instance();

  static std::int64_t PVersion() { return 202410101455; }
  static std::string CVersion() { return "2480"; }

  // Forgets that the retry pass of an update was started.
  void Init() override { _bSecondLoad = false; }
  void Clear() override {}

  bool secondLoadStarted() const { return _bSecondLoad; }

 private:
  bool _bSecondLoad = false;
};

}  // namespace Manager
