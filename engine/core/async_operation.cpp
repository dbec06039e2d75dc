/*
 * Marks an operation done once and tells the waiting callbacks in the order they were added.
 */
#include "engine/core/async_operation.h"

namespace engine {

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> callback) {
  if (done_) {
    callback(*this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  // Moved out first, so a callback may call onCompleted: done_ is set, the new one runs at once
  // and this loop is undisturbed.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine
