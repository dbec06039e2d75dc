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
//
// Runtime permissions go to the bridge class too, when it has the static methods
// "HasUserAuthorizedPermission"(String): boolean and "RequestUserPermission"(String, long):
// the app shows its dialog and answers with GameModule.permissionResult(request, answer)
// (0 granted, 1 denied, 2 denied for good). Without them nothing is granted and every
// request is denied.

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/platform/permissions.h"
#include "module/framework/native_host.h"

namespace host {

class JniHost : public kyFramework::NativeHost, public engine::PermissionService {
 public:
  // Throws when the JVM lacks the bridge class or one of its members.
  JniHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) override;

  bool HasUserAuthorizedPermission(const std::string& permission) override;
  void RequestUserPermission(const std::string& permission,
                             std::function<void(engine::PermissionAnswer)> answer) override;
  // The app's answer to a request; an unknown request or answer is logged and dropped.
  void answerPermission(std::int64_t request, int answer);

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
  jobject agent_ = nullptr;                // global reference, made before the first send
  jmethodID hasPermission_ = nullptr;      // null when the bridge class has none
  jmethodID requestPermission_ = nullptr;  // null when the bridge class has none
  std::mutex requestsMutex_;
  std::int64_t nextRequest_ = 1;
  std::map<std::int64_t, std::function<void(engine::PermissionAnswer)>> requests_;
};

}  // namespace host
