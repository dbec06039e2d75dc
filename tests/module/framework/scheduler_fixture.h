/*
 * Sets up a scheduler test and records what happens in it. The fixture resets the scheduler's
 * static clock, then creates the scheduler before the probe, an order on which the tests' expected
 * frames rest. Tests register callbacks made by the marker helpers, step the player, and compare
 * the trace of "name@frame" entries. Failures the scheduler reports land in the capturing report,
 * which is in place before the scheduler exists.
 */
#pragma once
// A fresh player with a scheduler on its own object, the failure report captured, and a
// probe component stepped after the scheduler (for work registered later in the frame).

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "module/framework/failure_report.h"
#include "module/framework/ky_update.h"
#include "module/framework/ky_update_unsafe.h"
#include "tests/support/engine_fixture.h"

namespace scheduler_testing {

struct Reported {
  std::string tag;
  std::string message;
  std::string stack;
  // Compares all three fields, so a test can check a whole report in one EXPECT_EQ.
  bool operator==(const Reported&) const = default;
};

class CapturingReport : public kyFramework::FailureReport {
 public:
  // Keeps the report that was installed before, for the destructor to put back; nested instances
  // must therefore end in reverse order of creation.
  CapturingReport() { previous_ = kyFramework::installFailureReport(this); }
  ~CapturingReport() override { kyFramework::installFailureReport(previous_); }

  void report(const std::string& tag, const std::string& message, const std::string& stackText) override {
    reports.push_back({tag, message, stackText});
  }
  // The stack stays empty, as an info line has none.
  void info(const std::string& tag, const std::string& text) override { infos.push_back({tag, text, {}}); }
  void debugError(const std::string& message) override { debugErrors.push_back(message); }

  std::vector<std::string> tags() const {
    std::vector<std::string> out;
    for (auto& r : reports) out.push_back(r.tag);
    return out;
  }

  std::vector<Reported> reports;
  std::vector<Reported> infos;
  std::vector<std::string> debugErrors;

 private:
  kyFramework::FailureReport* previous_ = nullptr;
};

// Runs the hooks in its own Update and LateUpdate, after the scheduler's step.
class Probe : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

template <class Scheduler>
class SchedulerFixture : public testing_support::EngineTest {
 public:
  SchedulerFixture() {
    // Clock and scale are static and outlive a test, so values left by an earlier one would shift
    // the due times.
    Scheduler::TotalTime = 0.0f;
    Scheduler::TimeScale = 1.0f;
    scheduler = engine::GameObject::Create("scheduler")->template AddComponent<Scheduler>();
    probe = engine::GameObject::Create("probe")->template AddComponent<Probe>();
  }
  ~SchedulerFixture() override { Scheduler::TimeScale = 1.0f; }

  using testing_support::EngineTest::log;
  using testing_support::EngineTest::player;
  using testing_support::EngineTest::step;
  using testing_support::EngineTest::steps;

  int frame() { return player().frameCount(); }
  // Appends "name@frame" to the trace.
  void mark(const std::string& name) { trace.push_back(name + "@" + std::to_string(frame())); }
  // The frame is read when the callback runs, not when it is made. The callback holds a pointer to
  // the fixture and must not run after it is gone.
  std::function<void()> marker(const std::string& name) {
    return [this, name] { mark(name); };
  }
  std::function<void(float)> updateMarker(const std::string& name) {
    return [this, name](float) { mark(name); };
  }

  CapturingReport report;
  Scheduler* scheduler = nullptr;
  Probe* probe = nullptr;
  std::vector<std::string> trace;
};

using SchedulerTest = SchedulerFixture<kyFramework::ky_update>;
using UnsafeSchedulerTest = SchedulerFixture<kyFramework::ky_update_unsafe>;

using Trace = std::vector<std::string>;

// A parameterised test's name: the letters and digits of a description.
inline std::string caseName(const std::string& description) {
  std::string name;
  // "the same text key" becomes "thesametextkey", since test names may not contain spaces. The
  // cast matters because isalnum is undefined for negative char values.
  for (char c : description)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace scheduler_testing
