#pragma once
// Runs work that used to loop for ever on some inputs. If it is still running after a
// generous deadline the test binary stops with a message instead of hanging the whole run;
// the deadline only catches a hang and says nothing about speed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace billiards_test {

inline void mustEnd(const char* what, const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fprintf(stderr, "still running after 60 s, taken as a hang: %s\n", what);
    std::fflush(stderr);
    std::_Exit(3);
  }
  runner.join();
  done.get();
}

}  // namespace billiards_test
