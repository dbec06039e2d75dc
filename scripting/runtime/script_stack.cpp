/*
 * Asks the managed Environment.StackTrace getter for the current thread's stack, then drops host
 * frames from the top until the first script line.
 */
#include "scripting/runtime/script_stack.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string_view>

#include "scripting/runtime/managed_string.h"

namespace scripting {
namespace {

// The facade test is anchored at the line's start, so a script frame that merely mentions an
// Engine type among its parameters is kept.
bool isHostFrame(std::string_view line) {
  return line.find("System.Environment.") != std::string_view::npos ||
         line.find("(wrapper managed-to-native)") != std::string_view::npos || line.rfind("  at Engine.", 0) == 0;
}

}  // namespace

std::string scriptStackTrace() {
  if (!mono_domain_get()) return {};
  MonoClass* environment = mono_class_from_name(mono_get_corlib(), "System", "Environment");
  MonoMethod* getter = environment ? mono_class_get_method_from_name(environment, "get_StackTrace", 0) : nullptr;
  if (!getter) return {};
  MonoObject* failure = nullptr;
  MonoObject* text = mono_runtime_invoke(getter, nullptr, nullptr, &failure);
  if (failure || !text) return {};
  std::string stack = toUtf8(reinterpret_cast<MonoString*>(text));
  std::size_t start = 0;
  while (start < stack.size()) {
    std::size_t end = stack.find('\n', start);
    std::string_view line(stack.data() + start, (end == std::string::npos ? stack.size() : end) - start);
    // Stopping at the first other line keeps host frames deeper in the stack. If every line is a
    // host frame, start reaches the size and the result is empty.
    if (!isHostFrame(line)) break;
    start = end == std::string::npos ? stack.size() : end + 1;
  }
  return stack.substr(start);
}

}  // namespace scripting
