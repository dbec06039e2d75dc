#pragma once
// A debugging overlay: a panel that lists every message of the engine log, newest last,
// keeping the last _maximumLogInstances lines. One console lives per process and survives
// scene loads; GetInstance makes it from the built-in "OvkConsole" resource when no scene
// has one.
//
// Messages may arrive on any thread. They wait in a locked queue; the main thread makes the
// line objects in Update while the console is visible. A message on the main thread shows
// the console at once, one from another thread at the next frame. The console stops
// listening to the log when it is destroyed.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/content/game_object_template.h"
#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ovk::console {

class OvkConsole : public engine::Behaviour {
 public:
  // One message: its text and level (0 normal, -1 error).
  struct LogData {
    LogData(std::string data, int level) : Data(std::move(data)), Level(level) {}
    std::string Data;
    int Level = 0;
  };

  OvkConsole();
  ~OvkConsole() override;

  // The console: the one already known, else one found in the loaded scenes, else a new one
  // made from the built-in resource.
  static OvkConsole* GetInstance();

  void Publish(const std::string& msg) { Publish(0, msg); }
  // Queues the message and shows the console.
  void Publish(int logLevel, const std::string& msg);
  void Show();
  void Hide();
  void Toggle();
  // Destroys every line object and drops every queued message.
  void Dispose();

  bool isVisible() const { return _isVisible; }
  // The line objects shown, oldest first.
  const std::deque<engine::Ref<engine::GameObject>>& lines() const { return _logInstancesQueue; }
  // Messages not yet shown.
  std::size_t pendingCount() const;

  // Set in the editor, or by path from the built-in resource (see ovk_console_resource.h).
  std::int16_t _maximumLogInstances = 100;
  engine::Ref<engine::Component> _scrollRect;            // the panel's scroll view; not read
  engine::Ref<engine::Transform> _spawnPoint;            // lines are made under it
  engine::Ref<engine::GameObject> _visual;               // shown and hidden
  engine::Ref<engine::GameObjectTemplate> _logTemplate;  // one line, with an OvkConsoleLog
  // Paths below the console's object for the references left unset.
  std::string _spawnPointPath;
  std::string _visualPath;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // What the log hook may touch from any thread. The hook keeps it alive on its own, so a
  // message in flight while the console is destroyed finds it closed instead of freed.
  struct Inbox {
    std::mutex mutex;
    std::deque<LogData> messages;
    bool showRequested = false;  // by a message from another thread
    bool open = false;
    OvkConsole* owner = nullptr;  // read on the main thread only
    std::thread::id mainThread;
  };

  static void Deliver(Inbox& inbox, LogData data);
  // The console of the loaded scenes, if any.
  static OvkConsole* FindInScenes();
  void ResolvePaths();
  void ShowLine(LogData data);
  void StopListening();

  std::deque<engine::Ref<engine::GameObject>> _logInstancesQueue;
  std::shared_ptr<Inbox> _logDataQueue;
  bool _isVisible = false;
  engine::Debug::HookId _hook = 0;

  static inline engine::Ref<OvkConsole> _instance;
};

}  // namespace ovk::console
