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
// Builds again each root whose own component no longer lives: the entry's (its object went
// with the last game), and the scheduler's and the bridge's when a game destroyed them, so
// that the next game finds the module whole. True when it built any.
bool ReviveRoots();

}  // namespace StartScene
