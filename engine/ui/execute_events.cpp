/*
 * Gates event delivery: a live component that is no Behaviour has no enabled state to check, so it
 * passes.
 */
#include "engine/ui/execute_events.h"

namespace engine {

bool ExecuteEvents::canReceive(const Component* component) {
  if (!component || !component->alive()) return false;
  if (auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->isActiveAndEnabled();
  return true;
}

}  // namespace engine
