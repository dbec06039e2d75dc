/*
 * Sends each message to standard error and to the registered hooks, on the calling thread. Hooks,
 * the next id and the echo switch share one mutex, while the script marker is a counter per
 * thread. Write copies what it needs under the lock and releases it before any output.
 */
#include "engine/core/debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/exception.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<Debug::HookId, Debug::Hook>> hooks;
  // Ids start at 1 and are not reused after a removal.
  Debug::HookId nextId = 1;
  bool echo = true;
};

// A depth rather than a flag, so that leaving an inner ScriptScope does not end the outer one.
thread_local int scriptDepth = 0;

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogType type) {
  switch (type) {
    case LogType::Info:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Debug::Log(const std::string& message) { Write(LogType::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e) { Write(LogType::Error, e.what(), stackTraceOf(e)); }

void Debug::Write(LogType type, const std::string& message, const std::string& stack) {
  // Calling hooks from a copy lets them log, add or remove hooks without deadlocking on the mutex.
  // A hook removed by another thread meanwhile may still receive this message.
  std::vector<Hook> hooks;
  bool echo;
  {
    std::lock_guard lock(state().mutex);
    hooks.reserve(state().hooks.size());
    for (auto& [id, hook] : state().hooks) hooks.push_back(hook);
    echo = state().echo;
  }
  if (echo) {
    std::fprintf(stderr, "[%s] %s\n", levelName(type), message.c_str());
    // Exceptions from outside the engine's own kinds have no stack text, so they print one line.
    if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
  }
  for (auto& hook : hooks) hook(type, message, stack);
}

Debug::HookId Debug::AddHook(Hook hook) {
  std::lock_guard lock(state().mutex);
  HookId id = state().nextId++;
  state().hooks.emplace_back(id, std::move(hook));
  return id;
}

void Debug::RemoveHook(HookId id) {
  std::lock_guard lock(state().mutex);
  auto& hooks = state().hooks;
  // Ids are unique, so the first match ends the search; an unknown id does nothing.
  for (auto it = hooks.begin(); it != hooks.end(); ++it) {
    if (it->first == id) {
      hooks.erase(it);
      return;
    }
  }
}

Debug::ScriptScope::ScriptScope() { ++scriptDepth; }
Debug::ScriptScope::~ScriptScope() { --scriptDepth; }

// Works inside a hook because Write calls hooks on the thread that logged.
bool Debug::FromScript() { return scriptDepth > 0; }

void Debug::SetEcho(bool on) {
  std::lock_guard lock(state().mutex);
  state().echo = on;
}

}  // namespace engine
