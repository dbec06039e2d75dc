/*
 * Sends the framework's failure and event lines to one replaceable sink, held in an atomic pointer
 * where null selects a built-in sink writing to the engine log. reportCurrentException collects
 * the message and stack text of the exception being handled and passes both to the current sink.
 */
#include "module/framework/failure_report.h"

#include <atomic>
#include <exception>

#include "engine/core/debug.h"
#include "engine/core/exception.h"

namespace kyFramework {
namespace {

// Echoes to the engine log the way the host log's engine echo reads: "[tag]" and the text.
class EngineLogReport final : public FailureReport {
 public:
  void report(const std::string& tag, const std::string& message,
              const std::string& stackText) override {
    engine::Debug::LogError("[" + tag + "]" + message);
    engine::Debug::LogError(stackText);
  }
  void info(const std::string& tag, const std::string& text) override {
    engine::Debug::Log("[" + tag + "]" + text);
  }
  void debugError(const std::string& message) override { engine::Debug::LogError(message); }
};

EngineLogReport defaultReport;
std::atomic<FailureReport*> installed{nullptr};

}  // namespace

// The acquire load pairs with the release in installFailureReport, so a report built before
// installation is seen complete on other threads. The reference is not owning: an installed report
// must outlive its use.
FailureReport& failureReport() {
  FailureReport* report = installed.load(std::memory_order_acquire);
  return report ? *report : defaultReport;
}

// Passing the returned pointer back later restores the previous state, null included.
FailureReport* installFailureReport(FailureReport* report) {
  return installed.exchange(report, std::memory_order_acq_rel);
}

std::string currentExceptionMessage() {
  try {
    // Rethrows to recover the exception's type; with no exception being handled, this would call
    // std::terminate.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

std::string currentExceptionStack() {
  try {
    throw;
  } catch (const std::exception& e) {
    return engine::stackTraceOf(e);
  } catch (...) {
    return {};
  }
}

void reportCurrentException(const std::string& tag) {
  failureReport().report(tag, currentExceptionMessage(), currentExceptionStack());
}

}  // namespace kyFramework
