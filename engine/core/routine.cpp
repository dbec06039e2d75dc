/*
 * Lets a coroutine be driven as an enumerator: MoveNext resumes it and Current reads the value its
 * last co_yield left in the promise.
 */
#include "engine/core/routine.h"

namespace engine {

class RoutineEnumerator : public IEnumerator {
 public:
  explicit RoutineEnumerator(Routine routine) : routine_(std::move(routine)) {}

  bool MoveNext() override {
    auto h = routine_.handle_;
    if (!h || h.done()) return false;
    h.resume();
    if (h.promise().error) {
      auto error = h.promise().error;
      // Cleared first so that the exception is thrown once; the coroutine is finished by then, and
      // later calls return false.
      h.promise().error = nullptr;
      std::rethrow_exception(error);
    }
    return !h.done();
  }
  Yield Current() override {
    auto h = routine_.handle_;
    return h ? h.promise().current : Yield{};
  }

 private:
  Routine routine_;
};

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
  current = Yield::waitFor(std::move(nested).toEnumerator());
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    // Only one Routine may own a coroutine frame, or it would be destroyed twice.
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::shared_ptr<IEnumerator> Routine::toEnumerator() && {
  return std::make_shared<RoutineEnumerator>(std::move(*this));
}

}  // namespace engine
