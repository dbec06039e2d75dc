#pragma once
// A host for tests: keeps every outgoing message in the order it arrived, and can be told to
// fail its next sends the way a broken Java side would. It answers permission checks and
// requests from a table the test fills, and keeps the names of the requests.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/permissions.h"
#include "module/framework/native_host.h"

namespace host {

struct HostMessage {
  std::string key;
  std::string method;
  std::vector<std::pair<std::string, std::string>> entries;  // in the module's map order

  // The value of an entry, or null.
  const std::string* find(const std::string& name) const;
  bool operator==(const HostMessage&) const = default;
};

class RecordingHost : public kyFramework::NativeHost, public engine::PermissionService {
 public:
  void SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) override;

  std::vector<HostMessage> messages() const;
  // The messages on one channel and method, in order.
  std::vector<HostMessage> messages(const std::string& key, const std::string& method) const;
  std::size_t count() const;
  void clear();
  // The next `count` sends throw instead of being kept.
  void failNextSends(int count);

  // How the user answers a request of the permission (denied until set); a granted request
  // authorises it.
  void setPermission(const std::string& permission, engine::PermissionAnswer answer);
  // Granted before anything asks.
  void authorizePermission(const std::string& permission);
  // The permissions requested so far, in order.
  std::vector<std::string> permissionRequests() const;
  bool HasUserAuthorizedPermission(const std::string& permission) override;
  void RequestUserPermission(const std::string& permission,
                             std::function<void(engine::PermissionAnswer)> answer) override;

 private:
  mutable std::mutex mutex_;
  std::vector<HostMessage> messages_;
  int failures_ = 0;
  engine::TablePermissionService permissions_;
  std::vector<std::string> permissionRequests_;
};

}  // namespace host
