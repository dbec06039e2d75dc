#pragma once
// JNI plumbing shared by the JNI host and the JNI entry points: the environment of the
// calling thread (attached through the cached JavaVM when it is not yet, detached again
// afterwards), texts both ways through UTF-16 (the JVM's own units, so no text ever depends
// on its modified UTF-8), and a pending Java exception turned into a C++ one.

#include <jni.h>

#include <string>

namespace host::jni {

// The calling thread's JNIEnv for the life of this object.
class ScopedEnv {
 public:
  explicit ScopedEnv(JavaVM* vm);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  JNIEnv* operator->() const { return env_; }
  JNIEnv* get() const { return env_; }
  bool attachedHere() const { return attachedHere_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attachedHere_ = false;
};

// A new local reference to a Java string holding the UTF-8 text (ill-formed parts as U+FFFD).
jstring newString(JNIEnv* env, const std::string& utf8);
// The Java string as UTF-8 (unpaired surrogates as U+FFFD); null gives the empty text.
std::string toUtf8(JNIEnv* env, jstring text);
// When a Java exception is pending: clears it and throws engine::Exception naming `what`
// and the exception's own text.
void rethrowPending(JNIEnv* env, const char* what);

}  // namespace host::jni
