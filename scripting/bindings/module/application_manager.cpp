// ApplicationManager: the callback that hears the application pause (true) and resume.
#include "module/ui/application_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<ApplicationManager>("", "ApplicationManager")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&ApplicationManager::PauseEvent)>("PauseEvent");
}
