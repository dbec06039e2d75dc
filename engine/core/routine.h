#pragma once
// Routines: work that spans frames. A routine is an enumerator (move next, current) whose
// current value says what it waits for; C++ code writes them as coroutines of type Routine,
// the script host supplies its own enumerators.

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/core/async_operation.h"

namespace engine {

class IEnumerator;

// What a routine waits for before it is resumed.
struct Yield {
  enum class Kind { NextFrame, Seconds, EndOfFrame, Nested, Async };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;
  std::shared_ptr<IEnumerator> nested;
  std::shared_ptr<AsyncOperation> operation;

  static Yield nextFrame() { return {}; }
  // Game time; a wait of 0 still resumes in a later frame.
  static Yield waitSeconds(float seconds) { return {Kind::Seconds, seconds, {}, {}}; }
  static Yield endOfFrame() { return {Kind::EndOfFrame, 0.0f, {}, {}}; }
  static Yield waitFor(std::shared_ptr<IEnumerator> routine) { return {Kind::Nested, 0.0f, std::move(routine), {}}; }
  static Yield waitFor(std::shared_ptr<AsyncOperation> operation) {
    return {Kind::Async, 0.0f, {}, std::move(operation)};
  }
};

inline Yield WaitForSeconds(float seconds) { return Yield::waitSeconds(seconds); }
inline Yield WaitForEndOfFrame() { return Yield::endOfFrame(); }

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Runs to the next yield; false when the routine has ended.
  virtual bool MoveNext() = 0;
  virtual Yield Current() = 0;
};

// The coroutine type for routines written in C++: co_yield a Yield, nullptr (next frame), an
// AsyncOperation or another Routine (waits until it ends).
class Routine {
 public:
  struct promise_type {
    Yield current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield y) {
      current = std::move(y);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
      current = Yield::nextFrame();
      return {};
    }
    std::suspend_always yield_value(std::shared_ptr<AsyncOperation> operation) {
      current = Yield::waitFor(std::move(operation));
      return {};
    }
    std::suspend_always yield_value(Routine&& nested);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // This routine as an enumerator; the routine object is left empty.
  std::shared_ptr<IEnumerator> toEnumerator() &&;

 private:
  friend class RoutineEnumerator;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// Shared between a running routine and the handles to it.
struct RoutineState {
  bool stopped = false;
  bool finished = false;
  bool running() const { return !stopped && !finished; }
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool valid() const { return state_ != nullptr; }
  bool running() const { return state_ && state_->running(); }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
