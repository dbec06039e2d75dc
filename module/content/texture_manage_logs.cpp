#include "module/content/texture_manage_logs.h"

#include "engine/core/debug.h"

namespace texture_manage_logs {

void LoadError(const std::string& error, const std::string& url) {
  engine::Debug::LogError("File load error.\n" + error + "\npath: " + url);
}

void EmptyUrl() {
  // A Chinese message ("the image address is empty") once mis-decoded; kept byte for byte.
  engine::Debug::LogError("\xCD\xBC\xC6\xAC\xEF\xBF\xBD\xEF\xBF\xBD\xD6\xB7\xCE\xAA\xEF\xBF\xBD\xD5\xA3\xEF\xBF\xBD");
}

}  // namespace texture_manage_logs
