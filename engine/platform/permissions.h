#pragma once
// Runtime permissions (the record-audio permission, say): whether the user has granted one,
// and a request that ends in one of three answers. The host answers both: on Android through
// the JNI host, on the desktop from gamehost's settings, in tests from the recording host.
// An answer reaches the request's callbacks at the start of a later frame, as a dialog's
// would; without a service nothing is granted and every request is denied.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// The callbacks of one request; each receives the permission's name.
struct PermissionCallbacks {
  std::function<void(const std::string&)> PermissionGranted;
  std::function<void(const std::string&)> PermissionDenied;
  std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

// What a host implements. answer may be called at once or later, from any thread, once.
class PermissionService {
 public:
  virtual ~PermissionService() = default;
  virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
  virtual void RequestUserPermission(const std::string& permission, std::function<void(PermissionAnswer)> answer) = 0;
};

class Permission {
 public:
  static bool HasUserAuthorizedPermission(const std::string& permission);
  // Asks the service; the matching callback runs on the frame thread in a later frame.
  static void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);

  // Null for none. The service is process-wide, as the platform's is.
  static void SetService(std::shared_ptr<PermissionService> service);
  static std::shared_ptr<PermissionService> Service();
};

// Answers from a table, as a user would: each named permission's request is granted,
// denied or denied for good; names not in the table are denied. A permission is authorised
// once a request granted it, or when it is authorised beforehand.
class TablePermissionService : public PermissionService {
 public:
  // How the user answers a request of the permission.
  void set(const std::string& permission, PermissionAnswer answer);
  // Granted before anything asks.
  void authorize(const std::string& permission);
  bool HasUserAuthorizedPermission(const std::string& permission) override;
  void RequestUserPermission(const std::string& permission, std::function<void(PermissionAnswer)> answer) override;

 private:
  std::mutex mutex_;
  std::map<std::string, PermissionAnswer> answers_;
  std::set<std::string> authorized_;
};

// "granted", "denied" or "denied-forever"; false for another text.
bool parsePermissionAnswer(const std::string& text, PermissionAnswer& answer);

}  // namespace engine
