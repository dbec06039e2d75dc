// ApplicationManager: the callback that hears the application pause (true) and resume.
#include "module/ui/application_manager.h"

#include "scripting/binding/binding_unit.h"

namespace {

std::function<void(bool)> pauseEvent() { return ApplicationManager::PauseEvent; }
void setPauseEvent(std::function<void(bool)> value) { ApplicationManager::PauseEvent = std::move(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ApplicationManager>("", "ApplicationManager")
      .base<engine::Behaviour>()
      .staticProperty<&pauseEvent, &setPauseEvent>("PauseEvent");
}
