#pragma once
// An operation that completes in a later frame (a bundle load, a web request, a scene load).
// Routines can wait for one; callers can also poll it or be told when it completes.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  int priority = 0;
  // Scene loads stop at 0.9 progress while this is false.
  bool allowSceneActivation = true;

  // Runs once when the operation completes; at once if it already has.
  void onCompleted(std::function<void(AsyncOperation&)> callback);

  // For the producer.
  void setProgress(float progress) { progress_ = progress; }
  void complete();

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
