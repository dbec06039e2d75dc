#pragma once
// The image loader's log lines, written to the engine log whatever the debug flag says.

#include <string>

namespace texture_manage_logs {

// "File load error.\n" + error + "\npath: " + url, at the error level.
void LoadError(const std::string& error, const std::string& url);
// The empty-address error, in the bytes the loader has always written.
void EmptyUrl();

}  // namespace texture_manage_logs
