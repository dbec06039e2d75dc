// ApplicationManager: the callback that hears the application pause (true) and resume.
#include "module/ui/application_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

// Binds one static callback slot that the native component and the scripts share, so a script can
// subscribe without holding the component.
SCRIPT_BINDINGS(table) {
  // There is no addable() in this chain, because start-up puts the component on the entry object.
  table.bindClass<ApplicationManager>("", "ApplicationManager")
      .doc("Tells the scripts when the application pauses and resumes. Start-up adds it to the entry object.")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&ApplicationManager::PauseEvent)>(
          "PauseEvent", scripting::doc("Called on the main thread with true when the application pauses and false "
                                       "when it resumes; set to null when the manager's object is destroyed."));
}
