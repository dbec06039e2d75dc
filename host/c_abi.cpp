/*
 * Wraps a ModuleHost and the CallbackHost it sends through in one opaque handle for C callers.
 * Creation ties the two together; the callback can be set or replaced afterwards on the same
 * CallbackHost, while incoming messages and frames go to the ModuleHost. A null handle is accepted
 * by the calls that take one, which then do nothing or return 0.
 */
#include "host/c_abi.h"

#include <memory>
#include <new>

#include "engine/core/debug.h"
#include "host/callback_host.h"
#include "host/module_host.h"

// Members are destroyed in reverse order, so `module` ends while this handle still holds
// `outgoing`.
struct gamemodule {
  std::shared_ptr<host::CallbackHost> outgoing = std::make_shared<host::CallbackHost>();
  std::unique_ptr<host::ModuleHost> module;
};

extern "C" {

gamemodule* gamemodule_create(void) {
  try {
    auto created = std::make_unique<gamemodule>();
    // If this constructor throws, `created` frees the half-made handle; ownership passes to the
    // caller only at release().
    created->module = std::make_unique<host::ModuleHost>(created->outgoing);
    return created.release();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("gamemodule_create: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("gamemodule_create failed");
  }
  return nullptr;
}

void gamemodule_set_message_callback(gamemodule* module, gamemodule_message_fn callback,
                                     void* user) {
  if (module) module->outgoing->setCallback(callback, user);
}

int gamemodule_send_to_game(gamemodule* module, const char* json) {
  if (!module || !json) return 0;
  try {
    return module->module->SendToGame(json) ? 1 : 0;
  } catch (...) {
    // Only a failed allocation of the text can land here.
    engine::Debug::LogError("gamemodule_send_to_game failed");
    return 0;
  }
}

void gamemodule_step(gamemodule* module, float delta_time) {
  if (module) module->module->step(delta_time);
}

void gamemodule_destroy(gamemodule* module) {
  if (!module) return;
  // Deleting here during a step would free the ModuleHost whose step() is still on the stack.
  if (module->module->inStep()) {
    engine::Debug::LogError("gamemodule_destroy: refused from inside the module's own frame");
    return;
  }
  try {
    delete module;
  } catch (...) {
    engine::Debug::LogError("gamemodule_destroy failed");
  }
}

}  // extern "C"
