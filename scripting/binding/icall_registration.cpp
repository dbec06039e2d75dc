/*
 * Hands Mono the entry of each member in the global binding table, so members bound after this
 * runs have no registered internal call.
 */
#include "scripting/binding/icall_registration.h"

#include <mono/metadata/loader.h>

#include <string>

#include "scripting/binding/binding_table.h"

namespace scripting {

void registerInternalCalls() {
  for (const auto& bound : BindingTable::global().classes())
    for (const BoundMember& member : bound->members()) {
      std::string name = bound->icallClassName() + "::" + member.externName;
      mono_add_internal_call(name.c_str(), member.entry);
    }
}

}  // namespace scripting
