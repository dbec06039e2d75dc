#include "module/framework/failure_report.h"

#include <atomic>
#include <exception>

#include "engine/core/exception.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"

namespace kyFramework {
namespace {

// The host log (with its engine echo) and the debug-gated engine log, from the first frame
// on: whether the bridge component is up yet changes nothing here.
class HostLogReport final : public FailureReport {
 public:
  void report(const std::string& tag, const std::string& message, const std::string& stackText) override {
    Pelmar_log::e(message, stackText, tag);
  }
  void info(const std::string& tag, const std::string& text) override { Pelmar_log::l(text, tag); }
  void debugError(const std::string& message) override { Loger::Error(message); }
};

HostLogReport defaultReport;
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
