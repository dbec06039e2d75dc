#pragma once
// Where the framework core sends what it logs about the callbacks it runs: caught failures
// and notable events for the host log, and the debug-gated engine error lines. The default
// sends them to the host log and the debug-gated engine log; tests install a capturing one.

#include <string>

namespace kyFramework {

class FailureReport {
 public:
  virtual ~FailureReport() = default;
  // A caught failure for the host log, under a place tag ("<key>.logic_update").
  virtual void report(const std::string& tag, const std::string& message, const std::string& stackText) = 0;
  // A notable event for the host log, under a place tag.
  virtual void info(const std::string& tag, const std::string& text) = 0;
  // An engine error line that is written only while debug logging is on.
  virtual void debugError(const std::string& message) = 0;
};

// The report in use.
FailureReport& failureReport();
// Installs a report (null restores the default) and returns the one it replaces, or null
// when that was the default. The caller keeps ownership.
FailureReport* installFailureReport(FailureReport* report);

// Inside a catch block: reports the exception being handled under the tag, with its
// message and stack text.
void reportCurrentException(const std::string& tag);
// Inside a catch block: the message of the exception being handled.
std::string currentExceptionMessage();
// Inside a catch block: the stack text of the exception being handled (empty when it has
// none).
std::string currentExceptionStack();

}  // namespace kyFramework
