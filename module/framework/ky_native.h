#pragma once
// The host bridge. Messages from the host arrive as JSON texts through SendToGame; each names
// a channel in its "key", and the one listener of that channel (keys held in lower case)
// receives the parsed object in a later frame. Messages to the host (a channel key, a method
// and a text map) leave through SendToNative in a later frame. Both directions go through
// the scheduler's delayed calls, so they keep the order in which they were queued; without
// a scheduler they are dropped.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "module/framework/host_message.h"

namespace kyFramework {

class kyNative : public engine::Behaviour {
 public:
  using Listener = std::function<void(const Json&)>;

  // The live bridge; a second bridge component never becomes live.
  static inline engine::Ref<kyNative> ins;

  void Awake() override;
  void Start() override;

  // The entry the host calls with a message. Refuses, with an engine error line and false,
  // a text that is not a JSON object with a text "key" (or nests deeper than
  // kMaxJsonDepth); never throws for what the host sent.
  bool SendToGame(const std::string& data);
  // SendToGame in two steps: reading the text, which any thread may do (null, with the
  // engine error line, for a refused text), and handing the message on, on the main thread.
  static std::shared_ptr<const Json> ParseHostMessage(const std::string& data);
  bool SendToGame(std::shared_ptr<const Json> message);

  static void AddListener(const std::string& key, Listener action);
  static void RemoveListener(const std::string& key);
  // Queues a message to the host; an absent map goes out empty.
  static void SendToNative(const std::string& key, const std::string& method, const StringMap* data = nullptr);
  static void LogToNative(const std::string& log);
  // Calls the listener of `key` at once with data plus "method" as a JSON object.
  static void testSendToGame(const std::string& key, const std::string& method, const StringMap* data = nullptr);
  // Calls the listener of `key` at once with msg parsed as JSON; method is not used.
  static void testSendToGame(const std::string& key, const std::string& method, const std::string& msg);
  static void Clear();
  static std::string RunningTime() { return "ANDROID"; }

  // The channel keys are matched in lower case (ASCII letters).
  static std::string lowerKey(const std::string& key);

 private:
  using ListenerTable = engine::OrderedDictionary<std::string, Listener>;
  static ListenerTable& event_dict();
  static void callListener(const std::string& key, const Json& message);
};

}  // namespace kyFramework
