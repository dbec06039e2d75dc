/*
 * Passes the static calls of ScriptHost on to one process-wide Provider, which SetProvider
 * replaces as a whole. Its functions may be empty, so each is tested before it is called.
 */
#include "module/shell/script_host.h"

namespace Manager {
namespace {

ScriptHost::Provider& provider() {
  // Made on first use, so a provider can be set even during static initialisation.
  static ScriptHost::Provider current;
  return current;
}

}  // namespace

void ScriptHost::SetProvider(Provider value) { provider() = std::move(value); }

bool ScriptHost::HasProvider() { return static_cast<bool>(provider().instance); }

ScriptHost* ScriptHost::Instance() {
  auto& current = provider();
  return current.instance ? current.instance() : nullptr;
}

ScriptHost* ScriptHost::Existing() {
  auto& current = provider();
  return current.existing ? current.existing() : nullptr;
}

void ScriptHost::CollectGarbage() {
  if (auto& collect = provider().collectGarbage) collect();
}

std::int64_t ScriptHost::HeapSize() {
  auto& size = provider().heapSize;
  return size ? size() : 0;
}

std::int64_t ScriptHost::UsedHeapSize() {
  auto& size = provider().usedHeapSize;
  return size ? size() : 0;
}

}  // namespace Manager
