/*
 * Builds the shared instance on first call, with thread-safe static initialisation.
 */
#include "module/content/version_manager.h"

namespace Manager {

VersionManager& VersionManager::Instance() {
  static VersionManager instance;
  return instance;
}

}  // namespace Manager
