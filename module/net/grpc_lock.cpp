#include "module/net/grpc_lock.h"

namespace kyFramework {

std::mutex& grpcLock() {
  // Never destroyed: the worker thread outlives static destruction.
  static auto* lock = new std::mutex;
  return *lock;
}

}  // namespace kyFramework
