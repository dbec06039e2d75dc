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

const char* const kJsonData = scripting::NativeValueClass<JsonBox>::csName;

GameManager* instance() { return GameManager::Instance(); }

// None reaches the script as null; a value reaches it as the one script object that shares it.
// A member or element of another tree assigned here is shared as a copy.
MonoObject* gameData() {
  return scripting::nativeValueOrNull(scripting::JsonValueRef::of(GameManager::GameData.shared()));
}
void setGameData(JsonBox value) { GameManager::GameData.share(value ? value->shared() : nullptr); }
MonoObject* apiRequestHeader() {
  return scripting::nativeValueOrNull(scripting::JsonValueRef::of(GameManager::ApiRequestHeader.shared()));
}
void setApiRequestHeader(JsonBox value) { GameManager::ApiRequestHeader.share(value ? value->shared() : nullptr); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<GameManager>("Manager", "GameManager")
      .doc(
          "The life of one game: it calls the entry class's GameStart once content and code are in, and at "
          "\"unload\" its GameClear and the managers' tear-down.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<&instance>("Instance")
      .staticProperty<&GameManager::CurServer>("CurServer")
      .method<&GameManager::Awake>("Awake")
      .method<&GameManager::Init>("Init")
      .method<&GameManager::Clear>("Clear")
      .staticMethod<&GameManager::LogProfiler>("LogProfiler",
                                               scripting::doc("Writes the memory report to the host log."))
      .staticProperty<&gameData, &setGameData>(
          "GameData",
          MemberOptions().withResultType(kJsonData).doc("The host's whole \"gameinit\" message (\"path\", "
                                                        "\"gameType\", \"userid\", ...); null after the game ends."))
      .staticProperty<&apiRequestHeader, &setApiRequestHeader>("ApiRequestHeader",
                                                               MemberOptions().withResultType(kJsonData))
      .staticProperty<SCRIPTING_STATIC_FIELD(&GameManager::TEST)>(
          "TEST", scripting::doc("The test-build switch, true until a script changes it: it picks the test server and "
                                 "diagnostic logging."));
}
