#include "module/billiards/console/ovk_console.h"

#include <utility>

#include "engine/core/player.h"
#include "module/billiards/console/ovk_console_log.h"
#include "module/billiards/console/ovk_console_resource.h"

namespace ovk::console {

OvkConsole::OvkConsole() : _logDataQueue(std::make_shared<Inbox>()) {}

OvkConsole::~OvkConsole() { StopListening(); }

OvkConsole* OvkConsole::GetInstance() {
  if (OvkConsole* known = _instance.tryGet()) return known;
  if (OvkConsole* found = FindInScenes()) {
    _instance = found;
    return found;
  }
  RegisterConsoleComponents();
  engine::GameObject* made = ConsoleResource().Instantiate();
  // The new console's Awake has made itself the instance.
  OvkConsole* console = made->GetComponentInChildren<OvkConsole>(true);
  if (!_instance.alive()) _instance = console;
  return console;
}

OvkConsole* OvkConsole::FindInScenes() {
  for (engine::GameObject* root : engine::Player::current().rootObjects()) {
    if (auto* console = root->GetComponentInChildren<OvkConsole>()) return console;
  }
  return nullptr;
}

void OvkConsole::Awake() {
  if (_instance.alive() && _instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  ResolvePaths();
  {
    std::lock_guard lock(_logDataQueue->mutex);
    _logDataQueue->open = true;
    _logDataQueue->owner = this;
    _logDataQueue->mainThread = std::this_thread::get_id();
  }
  _hook =
      engine::Debug::AddHook([inbox = _logDataQueue](engine::LogType, const std::string& message, const std::string&) {
        // A hook that threw would fail the code that logged; a console that cannot show a
        // message has nowhere to report that either.
        try {
          Deliver(*inbox, LogData(message, 0));
        } catch (...) {
        }
      });
  // This console, found in the scene (it never makes another one from here).
  OvkConsole* found = FindInScenes();
  _instance = found ? found : this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void OvkConsole::ResolvePaths() {
  if (!_visual && !_visualPath.empty()) {
    if (engine::Transform* t = transform()->Find(_visualPath)) _visual = t->gameObject();
  }
  if (!_spawnPoint && !_spawnPointPath.empty()) _spawnPoint = transform()->Find(_spawnPointPath);
}

void OvkConsole::Deliver(Inbox& inbox, LogData data) {
  OvkConsole* showNow = nullptr;
  {
    std::lock_guard lock(inbox.mutex);
    if (!inbox.open) return;
    inbox.messages.push_back(std::move(data));
    if (std::this_thread::get_id() == inbox.mainThread) {
      showNow = inbox.owner;
    } else {
      inbox.showRequested = true;
    }
  }
  // Only the main thread destroys the console, so the owner is alive here.
  if (showNow) showNow->Show();
}

void OvkConsole::Publish(int logLevel, const std::string& msg) {
  Inbox& inbox = *_logDataQueue;
  {
    std::lock_guard lock(inbox.mutex);
    if (!inbox.open || std::this_thread::get_id() != inbox.mainThread) {
      // Before Awake, or from another thread: shown by the next frame's Update.
      inbox.messages.emplace_back(msg, logLevel);
      inbox.showRequested = true;
      return;
    }
    inbox.messages.emplace_back(msg, logLevel);
  }
  Show();
}

void OvkConsole::Show() {
  _isVisible = true;
  _visual->SetActive(true);
}

void OvkConsole::Hide() {
  _isVisible = false;
  _visual->SetActive(false);
}

void OvkConsole::Toggle() {
  if (_isVisible) {
    Hide();
  } else {
    Show();
  }
}

void OvkConsole::Dispose() {
  for (const engine::Ref<engine::GameObject>& line : _logInstancesQueue) {
    engine::Object::Destroy(line);
  }
  _logInstancesQueue.clear();
  std::lock_guard lock(_logDataQueue->mutex);
  _logDataQueue->messages.clear();
}

std::size_t OvkConsole::pendingCount() const {
  std::lock_guard lock(_logDataQueue->mutex);
  return _logDataQueue->messages.size();
}

void OvkConsole::Update() {
  bool show = false;
  std::size_t waiting = 0;
  {
    std::lock_guard lock(_logDataQueue->mutex);
    show = std::exchange(_logDataQueue->showRequested, false);
    waiting = _logDataQueue->messages.size();
  }
  if (show) Show();
  if (!_isVisible) return;
  // Only the messages queued before this pass: one logged while a line is made waits for the
  // next frame, so a line that logs cannot keep the pass going.
  for (std::size_t i = 0; i < waiting; ++i) {
    std::unique_lock lock(_logDataQueue->mutex);
    if (_logDataQueue->messages.empty()) break;
    LogData data = std::move(_logDataQueue->messages.front());
    _logDataQueue->messages.pop_front();
    lock.unlock();
    ShowLine(std::move(data));
  }
}

void OvkConsole::ShowLine(LogData data) {
  engine::GameObject* line = _logTemplate->Instantiate(_spawnPoint.get());
  OvkConsoleLog* log = line->GetComponent<OvkConsoleLog>();
  if (!log) engine::throwNullReference();
  log->Publish(data);
  _logInstancesQueue.emplace_back(line);
  if (static_cast<long>(_logInstancesQueue.size()) > _maximumLogInstances) {
    engine::Object::Destroy(_logInstancesQueue.front());
    _logInstancesQueue.pop_front();
  }
}

void OvkConsole::OnDestroy() { StopListening(); }

void OvkConsole::StopListening() {
  if (_hook == 0) return;
  engine::Debug::RemoveHook(std::exchange(_hook, 0));
  std::lock_guard lock(_logDataQueue->mutex);
  _logDataQueue->open = false;
  _logDataQueue->owner = nullptr;
}

}  // namespace ovk::console
