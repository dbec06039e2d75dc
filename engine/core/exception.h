#pragma once
// Failures are exceptions with a message and a stack text, in the kinds the managed runtime
// names, so that the script host can translate them both ways without losing the kind.

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::string stackTrace = {})
      : std::runtime_error(message), stackTrace_(std::move(stackTrace)) {}

  std::string message() const { return what(); }
  const std::string& stackTrace() const { return stackTrace_; }
  // The managed type name of this kind ("System.ArgumentException").
  virtual const char* typeName() const { return "System.Exception"; }

 private:
  std::string stackTrace_;
};

#define ENGINE_EXCEPTION_KIND(Name, Base, Managed)            \
  class Name : public Base {                                  \
   public:                                                    \
    using Base::Base;                                         \
    const char* typeName() const override { return Managed; } \
  };

ENGINE_EXCEPTION_KIND(NullReferenceException, Exception, "System.NullReferenceException")

// The parameter an argument failure names ("index", "hex"); scripts read it as ParamName.
struct ParamName {
  explicit ParamName(std::string parameter) : name(std::move(parameter)) {}
  std::string name;
};

// An argument failure, optionally naming its parameter. Its text ends with the line the
// managed runtime adds for a named parameter ("\nParameter name: index"), so native logs
// read as the script sees the message.
class ArgumentException : public Exception {
 public:
  using Exception::Exception;
  ArgumentException(const std::string& message, const ParamName& parameter)
      : Exception(parameter.name.empty() ? message : message + "\nParameter name: " + parameter.name),
        plainMessage_(message),
        paramName_(parameter.name) {}
  const char* typeName() const override { return "System.ArgumentException"; }
  // Empty when no parameter is named.
  const std::string& paramName() const { return paramName_; }
  // The message without the parameter line.
  std::string plainMessage() const { return paramName_.empty() ? message() : plainMessage_; }

 private:
  std::string plainMessage_;
  std::string paramName_;
};

// As in the managed runtime, a single text names the parameter, and two are the parameter's
// name and the message: ArgumentNullException("hex"),
// ArgumentOutOfRangeException("points", "A polygon takes 3 to 8 points.").
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const ParamName& parameter) : ArgumentException("Value cannot be null.", parameter) {}
  explicit ArgumentNullException(const std::string& paramName) : ArgumentNullException(ParamName(paramName)) {}
  ArgumentNullException(const std::string& paramName, const std::string& message)
      : ArgumentException(message, ParamName(paramName)) {}
  ArgumentNullException(const std::string& message, const ParamName& parameter)
      : ArgumentException(message, parameter) {}
  const char* typeName() const override { return "System.ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  // Naming no parameter.
  ArgumentOutOfRangeException() : ArgumentException("Specified argument was out of the range of valid values.") {}
  explicit ArgumentOutOfRangeException(const ParamName& parameter)
      : ArgumentException("Specified argument was out of the range of valid values.", parameter) {}
  explicit ArgumentOutOfRangeException(const std::string& paramName)
      : ArgumentOutOfRangeException(ParamName(paramName)) {}
  ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
      : ArgumentException(message, ParamName(paramName)) {}
  ArgumentOutOfRangeException(const std::string& message, const ParamName& parameter)
      : ArgumentException(message, parameter) {}
  const char* typeName() const override { return "System.ArgumentOutOfRangeException"; }
};

ENGINE_EXCEPTION_KIND(IndexOutOfRangeException, Exception, "System.IndexOutOfRangeException")
ENGINE_EXCEPTION_KIND(InvalidCastException, Exception, "System.InvalidCastException")
ENGINE_EXCEPTION_KIND(InvalidOperationException, Exception, "System.InvalidOperationException")
ENGINE_EXCEPTION_KIND(KeyNotFoundException, Exception, "System.Collections.Generic.KeyNotFoundException")
ENGINE_EXCEPTION_KIND(FormatException, Exception, "System.FormatException")
ENGINE_EXCEPTION_KIND(OverflowException, Exception, "System.OverflowException")
ENGINE_EXCEPTION_KIND(NotSupportedException, Exception, "System.NotSupportedException")
ENGINE_EXCEPTION_KIND(DivideByZeroException, Exception, "System.DivideByZeroException")
// Calling a script function whose game (its script domain) has ended: nothing of that game runs.
ENGINE_EXCEPTION_KIND(ScriptEndedException, NullReferenceException, "System.NullReferenceException")
// Using an engine object after it was destroyed.
ENGINE_EXCEPTION_KIND(MissingReferenceException, NullReferenceException, "Engine.MissingReferenceException")

#undef ENGINE_EXCEPTION_KIND

// Thrown by script code; carries the script's own type name, message and stack text.
class ScriptException : public Exception {
 public:
  ScriptException(std::string scriptType, const std::string& message, std::string stackTrace)
      : Exception(message, std::move(stackTrace)), scriptType_(std::move(scriptType)) {}
  const char* typeName() const override { return scriptType_.c_str(); }

 private:
  std::string scriptType_;
};

// The stack text of any exception: an engine exception's own, else empty.
inline std::string stackTraceOf(const std::exception& e) {
  if (auto* ee = dynamic_cast<const Exception*>(&e)) return ee->stackTrace();
  return {};
}

}  // namespace engine
