// Manager.VersionManager and Manager.DownLoadManager on the script side: the game-version
// check and the text fetch. The facade's hand-written parts (scripting/facade/Manager/
// VersionManager.cs) give the Part's signatures over these natives.
#include "module/content/version_manager.h"
#include "module/content/down_load_manager.h"
#include "scripting/binding/binding_unit.h"

namespace {

using scripting::MemberOptions;

// The 64-bit gv goes through unchanged. The callback is moved into the lambda handed to
// CheckGameVersion, so it stays alive as long as that lambda is kept, not just until this function
// returns.
void checkGameVersion(std::int64_t gv, std::function<void(std::optional<std::vector<float>>)> result) {
  Manager::VersionManager::CheckGameVersion(gv,
                                            [result = std::move(result)](const Manager::VersionManager::Progress& p) {
                                              // Calling an empty std::function throws
                                              // std::bad_function_call, so a check started without
                                              // a callback drops its progress here.
                                              if (result) result(p);
                                            });
}

// The DownLoadManager is a temporary, gone when the statement ends, so the lambda captures only
// the callback and nothing of the manager.
void loadText(const std::string& url, std::function<void(std::optional<std::string>, std::string)> result) {
  Manager::DownLoadManager().loadTXT(
      url, [result = std::move(result)](const std::optional<std::string>& error, const std::string& text) {
        // The error is not examined here: error and text are handed on together, and telling
        // failure from success is left to the receiver.
        if (result) result(error, text);
      });
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("Manager", "VersionManager")
      .doc("The content version manager as scripts reach it: the game-version check. Content updates are started by "
           "the host, not by scripts.")
      .staticMethod<&checkGameVersion>("CheckGameVersionNative", MemberOptions{"gv", "result"}.asInternal());
  table.bindManagedClass("Manager", "DownLoadManager")
      .doc("Fetches text files from the web for scripts.")
      .staticMethod<&loadText>("LoadTextNative", MemberOptions{"url", "result"}.asInternal());
}
