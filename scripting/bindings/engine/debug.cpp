// Engine.Debug (the engine log) and Engine.Time (frame times).
#include "engine/core/debug.h"
#include "engine/core/player.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/runtime/managed_exception.h"
#include "scripting/runtime/script_stack.h"

namespace {

// Null is caught before describeManagedObject is called, so logging a null message gives an empty
// text instead of failing on it.
std::string textOf(MonoObject* message) { return message ? scripting::describeManagedObject(message) : ""; }

// What scripts log is marked as the game's own (engine::Debug::ScriptScope).
// The one-argument info log also writes where the script called it from: the text, a line
// break, then the script's stack.
void logInfo(MonoObject* message) {
  // The scope must be a named local: it then lasts until the function returns and covers the log
  // call. An unnamed temporary would end at its own semicolon, before anything was logged.
  engine::Debug::ScriptScope script;
  // The line break is added even when the text is empty, so a null message gives an empty first
  // line with the stack below it.
  engine::Debug::Log(textOf(message) + "\n" + scripting::scriptStackTrace());
}
// The context parameter is there for the two-argument signature and is left unnamed because
// nothing reads it.
void logWithContext(MonoObject* message, engine::Object* /*context*/) {
  engine::Debug::ScriptScope script;
  engine::Debug::Log(textOf(message));
}
void logWarning(MonoObject* message) {
  engine::Debug::ScriptScope script;
  engine::Debug::LogWarning(textOf(message));
}
void logError(MonoObject* message) {
  engine::Debug::ScriptScope script;
  engine::Debug::LogError(textOf(message));
}
// Null is handled before the wrapper is built, so ManagedException is constructed only from a real
// exception object.
void logException(MonoObject* exception) {
  engine::Debug::ScriptScope script;
  if (!exception) {
    // This differs from logError, where a null message becomes an empty text: here the word null
    // is written, so the line stays visible in the log.
    engine::Debug::LogError("null");
    return;
  }
  // Wraps the script's exception in the C++ type that is passed to LogException. Nothing is
  // thrown: the wrapper is a local that lives through the call, and the script goes on afterwards.
  scripting::ManagedException failure(exception);
  engine::Debug::LogException(failure);
}

float timeScale() { return engine::Time::timeScale(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  // LogException shares level 2 with LogError, so the level alone does not tell a logged exception
  // from a plain error.
  table
      .bindEnum<engine::LogType>("Engine", "LogType",
                                 {{"Info", 0, "An ordinary line: what Debug.Log writes."},
                                  {"Warning", 1, "A warning: what Debug.LogWarning writes."},
                                  {"Error", 2, "An error: what Debug.LogError and Debug.LogException write."}})
      .doc("The level of an engine log line.");

  // Both Log entries write at info level, but the choice of overload changes the output: adding a
  // context argument, even an unused one, leaves out the stack.
  table.bindStaticClass("Engine", "Debug")
      .doc("The engine log. What scripts write here is the game's own log: a host shows it, one line each.")
      .staticMethod<&logInfo>(
          "Log", MemberOptions{"message"}.doc(
                     "Writes the message's text (its ToString; null as an empty text) at info level, followed on the "
                     "next lines by the script stack it was called from."))
      .staticMethod<&logWithContext>(
          "Log", MemberOptions{"message", "context"}.doc(
                     "Writes the message's text at info level, without the stack; the context object is not used."))
      .staticMethod<&logWarning>("LogWarning",
                                 MemberOptions{"message"}.doc("Writes the message's text at warning level."))
      .staticMethod<&logError>("LogError", MemberOptions{"message"}.doc("Writes the message's text at error level."))
      .staticMethod<&logException>(
          "LogException",
          MemberOptions{"exception"}.doc(
              "Writes the exception's message at error level, with its stack text; null writes \"null\"."));

  // Of these properties only timeScale can be set. With timeScale 0.5, a frame that took 0.02 real
  // seconds has an unscaledDeltaTime of 0.02 and a deltaTime of 0.01, and time grows by 0.01. Code
  // that must keep running while timeScale is 0 has to use unscaledDeltaTime, since deltaTime is
  // then 0.
  table.bindStaticClass("Engine", "Time")
      .doc("Frame times, in seconds of game time.")
      .staticProperty<&engine::Time::time>(
          "time", scripting::doc("Seconds of game time since the game's player began: every frame's deltaTime added up."))
      .staticProperty<&engine::Time::deltaTime>(
          "deltaTime", scripting::doc("Seconds of game time the current frame advanced: the frame's real time times "
                                      "timeScale."))
      .staticProperty<&engine::Time::unscaledDeltaTime>(
          "unscaledDeltaTime", scripting::doc("Seconds of real time the current frame took, whatever timeScale is."))
      .staticProperty<&timeScale, &engine::Time::setTimeScale>(
          "timeScale", scripting::doc("How fast game time runs against real time: 1 is normal speed, 0 stops time and "
                                      "deltaTime; it applies from the next frame."))
      .staticProperty<&engine::Time::frameCount>(
          "frameCount", scripting::doc("How many frames have run, counting the current one."));
}
