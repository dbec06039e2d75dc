#pragma once
// A host for tests: keeps every outgoing message in the order it arrived, and can be told to
// fail its next sends the way a broken Java side would.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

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

class RecordingHost : public kyFramework::NativeHost {
 public:
  void SendToJava(const std::string& key, const std::string& method,
                  const kyFramework::StringMap& data) override;

  std::vector<HostMessage> messages() const;
  // The messages on one channel and method, in order.
  std::vector<HostMessage> messages(const std::string& key, const std::string& method) const;
  std::size_t count() const;
  void clear();
  // The next `count` sends throw instead of being kept.
  void failNextSends(int count);

 private:
  mutable std::mutex mutex_;
  std::vector<HostMessage> messages_;
  int failures_ = 0;
};

}  // namespace host
