#pragma once
// The module's start scene, kept as content (start_scene.json, built into the module): the
// scheduler, the bridge and the entry component, each on its own root object, made by type
// name through the component registry. The scheduler and the bridge survive every game; the
// entry's object, which carries every manager, goes with each game, and the host brings a
// new one up for the next.

#include <nlohmann/json.hpp>

namespace StartScene {

inline constexpr const char* kName = "start";
// The scene the resource manager switches to when a game ends.
inline constexpr const char* kEmptyScene = "empty";

// Registers the framework's and the start scene's component types and the scenes "start"
// and "empty"; safe to call more than once.
void Register();
// The object trees of the start scene's roots.
const nlohmann::ordered_json& Roots();
// Builds the start scene's roots into the active scene now.
void Open();
// When no entry component lives (its object went with the last game), builds the roots that
// carry one again; true when it did.
bool ReviveEntry();

}  // namespace StartScene
