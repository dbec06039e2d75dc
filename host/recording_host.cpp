/*
 * Records outgoing messages and permission requests in memory so that a test can read them back.
 * Sends and reads share one mutex, so messages may arrive from several threads, and reads return
 * copies that later sends do not change.
 */
#include "host/recording_host.h"

#include "engine/core/exception.h"

namespace host {

// Returns the first match as a pointer into this message, valid while its entries are unchanged.
// An entry with an empty value is found, unlike a missing one.
const std::string* HostMessage::find(const std::string& name) const {
  for (const auto& [entryName, value] : entries)
    if (entryName == name) return &value;
  return nullptr;
}

void RecordingHost::SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) {
  HostMessage message{key, method, {}};
  message.entries.reserve(data.size());
  for (const auto& [name, value] : data) message.entries.emplace_back(name, value);
  std::lock_guard lock(mutex_);
  // After failNextSends(2), two sends throw and leave no message, and the third is kept.
  if (failures_ > 0) {
    --failures_;
    throw engine::Exception("RecordingHost: the send was told to fail");
  }
  messages_.push_back(std::move(message));
}

std::vector<HostMessage> RecordingHost::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<HostMessage> RecordingHost::messages(const std::string& key, const std::string& method) const {
  std::lock_guard lock(mutex_);
  std::vector<HostMessage> out;
  for (const auto& m : messages_)
    if (m.key == key && m.method == method) out.push_back(m);
  return out;
}

std::size_t RecordingHost::count() const {
  std::lock_guard lock(mutex_);
  return messages_.size();
}

void RecordingHost::clear() {
  std::lock_guard lock(mutex_);
  // Pending failures and recorded permission requests stay.
  messages_.clear();
}

void RecordingHost::failNextSends(int count) {
  std::lock_guard lock(mutex_);
  // Replaces what was left of an earlier count rather than adding to it; 0 cancels it.
  failures_ = count;
}

void RecordingHost::setPermission(const std::string& permission, engine::PermissionAnswer answer) {
  permissions_.set(permission, answer);
}

void RecordingHost::authorizePermission(const std::string& permission) { permissions_.authorize(permission); }

std::vector<std::string> RecordingHost::permissionRequests() const {
  std::lock_guard lock(mutex_);
  return permissionRequests_;
}

bool RecordingHost::HasUserAuthorizedPermission(const std::string& permission) {
  return permissions_.HasUserAuthorizedPermission(permission);
}

void RecordingHost::RequestUserPermission(const std::string& permission,
                                          std::function<void(engine::PermissionAnswer)> answer) {
  {
    // The lock covers the list only and is released before the request goes on, so an answer
    // callback run within that call can use this host without deadlocking on the mutex.
    std::lock_guard lock(mutex_);
    permissionRequests_.push_back(permission);
  }
  permissions_.RequestUserPermission(permission, std::move(answer));
}

}  // namespace host
