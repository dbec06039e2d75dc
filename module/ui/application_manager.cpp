/*
 * Relays pause changes through one static callback, so destroying any instance clears it for all.
 */
#include "module/ui/application_manager.h"

void ApplicationManager::OnApplicationPause(bool pause) {
  // Calls a copy, so the callback may replace or clear PauseEvent while it runs.
  if (auto event = PauseEvent) event(pause);
}

void ApplicationManager::OnDestroy() { PauseEvent = nullptr; }
