// Manager.GameManager on the script side: the live instance, the server chooser, the game's
// start and end, the memory report, and the game-init data, request header and test switch.
#include "module/shell/game_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/json/json_values.h"

namespace {

using Manager::GameManager;
using scripting::JsonBox;
using scripting::MemberOptions;

// The script class name for JSON values. GameData and ApiRequestHeader both return a bare
// MonoObject*, so the table needs this name to give the properties their type.
const char* const kJsonData = scripting::NativeValueClass<JsonBox>::csName;

// Gives the table a plain function to bind as the getter of the read-only Instance property. The
// pointer can be null, so a script has to test it before use.
GameManager* instance() { return GameManager::Instance(); }

// None reaches the script as null; a value reaches it as the one script object that shares it.
// A member or element of another tree assigned here is shared as a copy.
MonoObject* gameData() {
  // Reads the static value anew on each access, so a script that asks again after the data was
  // replaced gets the new tree and not the one it saw first.
  return scripting::nativeValueOrNull(scripting::JsonValueRef::of(GameManager::GameData.shared()));
}
// A null from the script arrives as an empty box. The test keeps it from being dereferenced and
// passes nullptr on, which sets the value to none, so a later read gives null again.
void setGameData(JsonBox value) { GameManager::GameData.share(value ? value->shared() : nullptr); }
// Takes the same path as gameData but reads a separate static value, so replacing or clearing one
// does not touch the other.
MonoObject* apiRequestHeader() {
  return scripting::nativeValueOrNull(scripting::JsonValueRef::of(GameManager::ApiRequestHeader.shared()));
}
// Follows the same null rule as setGameData: assigning null clears the header.
void setApiRequestHeader(JsonBox value) { GameManager::ApiRequestHeader.share(value ? value->shared() : nullptr); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // Scripts get the live object's steps (Awake, Init, Clear) as methods and the state shared by
  // the whole process as static properties. The three steps are bound straight to the native
  // methods, so a call from a script runs the same code as a native call. GameData and
  // ApiRequestHeader go through the functions above because a JSON tree has to be wrapped for the
  // script, while TEST is bound directly as a field. CurServer has no setter here: a script
  // influences it through TEST and the stored preference.
  table.bindClass<GameManager>("Manager", "GameManager")
      .doc(
          "The life of one game: it calls the entry class's GameStart once content and code are in, and at "
          "\"unload\" its GameClear and the managers' tear-down.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&instance>("Instance", scripting::doc("The live game manager, or null."))
      .staticProperty<&GameManager::CurServer>(
          "CurServer", scripting::doc("The server set the game talks to: \"main\" unless TEST; with TEST the "
                                      "engine preference \"SelectIPName\" picks \"test\" or \"dev\", anything "
                                      "else \"main\"."))
      .method<&GameManager::Awake>(
          "Awake", scripting::doc("The creation step: the first manager becomes Instance and its object survives "
                                  "scene loads, a later one removes itself (its object stays); either way every "
                                  "thread takes the number and text rules of \"en-US\"."))
      .method<&GameManager::Init>(
          "Init", scripting::doc("Starts the game once the script host and the resource manager are both ready: "
                                 "calls \"GameStart\" of \"HotFixProject.Game\"; before that it does nothing."))
      .method<&GameManager::Clear>(
          "Clear", scripting::doc("Ends the game: calls \"GameClear\", then tears down the scheduler, the bridge's "
                                  "listeners, audio, the UI layers, the image caches, the resource manager and the "
                                  "script host, and writes the memory report. Called from script code it runs "
                                  "during the call; the domain is unloaded once that call has returned."))
      .staticMethod<&GameManager::LogProfiler>("LogProfiler",
                                               scripting::doc("Writes the memory report to the host log."))
      .staticProperty<&gameData, &setGameData>(
          "GameData",
          MemberOptions().withResultType(kJsonData).doc("The host's whole \"gameinit\" message (\"path\", "
                                                        "\"gameType\", \"userid\", ...); null after the game ends."))
      .staticProperty<&apiRequestHeader, &setApiRequestHeader>(
          "ApiRequestHeader",
          MemberOptions().withResultType(kJsonData).doc(
              "The \"msg\" of the host's last \"nop_api_request_header\" message, or null before one; it outlives "
              "the end of a game."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GameManager::TEST)>(
          "TEST", scripting::doc("The test-build switch, true until a script changes it: it picks the test server and "
                                 "diagnostic logging."));
}
