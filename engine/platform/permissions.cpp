/*
 * Passes permission requests to an installed service and brings the answers back to the player's
 * frame loop. A request wraps the caller's callbacks in a function that the service may call at
 * once or later, from whatever thread it uses. That function only puts a delivery in the player's
 * inbox, and the frame pump runs the deliveries on the next frame. A table-backed service at the
 * end answers from preset entries.
 */
#include "engine/platform/permissions.h"

#include <vector>

#include "engine/core/player.h"
#include "engine/core/player_service.h"

namespace engine {

namespace {

std::mutex serviceMutex;
// Takes no lock itself: callers hold serviceMutex while they use the reference.
std::shared_ptr<PermissionService>& service() {
  static std::shared_ptr<PermissionService> installed;
  return installed;
}

// Answers that arrived, for the next frame; shared with the requests still waiting, which
// hold it weakly, so that an answer after the player ended goes nowhere.
struct Inbox {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;

  void queue(std::function<void()> delivery) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(delivery));
  }
};

// Ties the inbox to the player's lifetime: it holds the only lasting strong reference, so the
// inbox goes when this service does. The pump captures this, which is why the destructor must
// remove it.
class PermissionAnswers : public PlayerService {
 public:
  explicit PermissionAnswers(Player& player) : player_(player) {
    pumpId_ = player_.addFramePump([this] { deliver(); });
  }
  ~PermissionAnswers() override { player_.removeFramePump(pumpId_); }

  std::weak_ptr<Inbox> inbox() const { return inbox_; }

 private:
  void deliver() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(inbox_->mutex);
      // The list is taken under the lock but run without it. A callback may request another
      // permission, whose answer can arrive at once and lock the same mutex; that answer lands in
      // the emptied list and waits for the next pump.
      due.swap(inbox_->pending);
    }
    for (auto& delivery : due) delivery();
  }

  Player& player_;
  Player::PumpId pumpId_ = 0;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

void call(const std::function<void(const std::string&)>& callback, const std::string& permission) {
  if (callback) callback(permission);
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
  // The copied pointer keeps the service alive through the call, even if another thread installs a
  // different one meanwhile.
  std::shared_ptr<PermissionService> installed = Service();
  return installed && installed->HasUserAuthorizedPermission(permission);
}

void Permission::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
  Player* player = Player::currentOrNull();
  // Without a player there is no frame to deliver on, so none of the callbacks is called.
  if (!player) return;
  std::weak_ptr<Inbox> inbox = player->service<PermissionAnswers>().inbox();
  // Everything is captured by value, since the answer may come long after this call has returned.
  auto deliverLater = [inbox, permission, callbacks](PermissionAnswer answer) {
    std::shared_ptr<Inbox> open = inbox.lock();
    if (!open) return;
    open->queue([permission, callbacks, answer] {
      switch (answer) {
        case PermissionAnswer::Granted:
          call(callbacks.PermissionGranted, permission);
          break;
        case PermissionAnswer::Denied:
          call(callbacks.PermissionDenied, permission);
          break;
        case PermissionAnswer::DeniedAndDontAskAgain:
          call(callbacks.PermissionDeniedAndDontAskAgain, permission);
          break;
      }
    });
  };
  std::shared_ptr<PermissionService> installed = Service();
  if (!installed) {
    // Even this immediate refusal goes through the inbox, so callers can rely on no callback
    // running before the request returns.
    deliverLater(PermissionAnswer::Denied);
    return;
  }
  installed->RequestUserPermission(permission, deliverLater);
}

void Permission::SetService(std::shared_ptr<PermissionService> installed) {
  std::lock_guard lock(serviceMutex);
  service() = std::move(installed);
}

std::shared_ptr<PermissionService> Permission::Service() {
  std::lock_guard lock(serviceMutex);
  return service();
}

void TablePermissionService::set(const std::string& permission, PermissionAnswer answer) {
  std::lock_guard lock(mutex_);
  // Only decides what a later request is told. A permission already in authorized_ stays
  // authorized, even if its answer is now Denied.
  answers_[permission] = answer;
}

void TablePermissionService::authorize(const std::string& permission) {
  std::lock_guard lock(mutex_);
  authorized_.insert(permission);
}

bool TablePermissionService::HasUserAuthorizedPermission(const std::string& permission) {
  std::lock_guard lock(mutex_);
  return authorized_.count(permission) > 0;
}

void TablePermissionService::RequestUserPermission(const std::string& permission,
                                                   std::function<void(PermissionAnswer)> answer) {
  // The answer for a permission without an entry.
  PermissionAnswer given = PermissionAnswer::Denied;
  {
    std::lock_guard lock(mutex_);
    if (auto found = answers_.find(permission); found != answers_.end()) given = found->second;
    // A granted request is remembered, so that HasUserAuthorizedPermission says yes from then on.
    if (given == PermissionAnswer::Granted) authorized_.insert(permission);
  }
  // Called after the lock is released, so the receiver may call back into this service without
  // deadlock.
  answer(given);
}

// Matches the three words exactly, case included; any other text returns false and leaves answer
// untouched.
bool parsePermissionAnswer(const std::string& text, PermissionAnswer& answer) {
  if (text == "granted")
    answer = PermissionAnswer::Granted;
  else if (text == "denied")
    answer = PermissionAnswer::Denied;
  else if (text == "denied-forever")
    answer = PermissionAnswer::DeniedAndDontAskAgain;
  else
    return false;
  return true;
}

}  // namespace engine
