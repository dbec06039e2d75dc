#pragma once
// Outgoing messages through JNI: each one calls the static Java method
// "SendToJava"(String, String, java.util.HashMap) of the host's bridge class, with a new
// HashMap filled by "put" in the map's order. One instance of the bridge class is made with
// its constructor without arguments before the first send.
//
// The classes and methods are looked up once, on the thread that makes this object (on a
// device the thread of JNI_OnLoad, whose class loader sees the app's classes), and held as
// global references. Any thread may send: a thread the JVM does not know is attached for the
// call and detached after it.

#include <jni.h>

#include <mutex>
#include <string>

#include "module/framework/native_host.h"

namespace host {

class JniHost : public kyFramework::NativeHost {
 public:
  // Throws when the JVM lacks the bridge class or one of its members.
  JniHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void SendToJava(const std::string& key, const std::string& method,
                  const kyFramework::StringMap& data) override;

 private:
  void makeAgent(JNIEnv* env);

  JavaVM* vm_;
  jclass bridgeClass_ = nullptr;   // global reference
  jclass hashMapClass_ = nullptr;  // global reference
  jmethodID bridgeConstructor_ = nullptr;
  jmethodID sendToJava_ = nullptr;
  jmethodID hashMapConstructor_ = nullptr;
  jmethodID hashMapPut_ = nullptr;
  std::mutex agentMutex_;
  jobject agent_ = nullptr;  // global reference, made before the first send
};

}  // namespace host
