#pragma once
// The built-in resource "OvkConsole": an object tree (a hidden panel with a scroll view whose
// content holds the lines, and the line template) kept as data, and the component types it
// names. Scenes that carry the console need the types registered before they load.

#include "engine/content/game_object_template.h"

namespace ovk::console {

// Registers "OvkConsole" and "OvkConsoleLog" with the component registry (again is harmless).
void RegisterConsoleComponents();

// The resource's template, made for the current player on first use.
engine::GameObjectTemplate& ConsoleResource();

}  // namespace ovk::console
