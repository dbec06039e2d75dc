/*
 * Keeps the one installed host behind a mutex and passes outgoing messages to it.
 */
#include "module/framework/native_android.h"

#include <mutex>

#include "engine/core/exception.h"

namespace kyFramework {
namespace {

struct HostSlot {
  std::mutex mutex;
  std::shared_ptr<NativeHost> host;
};

HostSlot& slot() {
  static HostSlot s;
  return s;
}

}  // namespace

void native_android::SendToJava(const std::string& key, const std::string& method, const StringMap* data) {
  // The local shared pointer keeps the host alive through the call, and the mutex is already
  // released by then, so SetHost may run meanwhile, even from within the host.
  std::shared_ptr<NativeHost> host = Host();
  if (!host) throw engine::InvalidOperationException("native_android: no host is attached");
  static const StringMap empty;
  host->SendToJava(key, method, data ? *data : empty);
}

void native_android::SetHost(std::shared_ptr<NativeHost> host) {
  std::lock_guard lock(slot().mutex);
  slot().host = std::move(host);
}

std::shared_ptr<NativeHost> native_android::Host() {
  std::lock_guard lock(slot().mutex);
  return slot().host;
}

}  // namespace kyFramework
