/*
 * Carries outgoing messages and permission questions to static methods of a Java bridge class. The
 * constructor looks up classes and method ids once and keeps the classes as global references, so
 * later calls can use them from other threads through a ScopedEnv. A permission request is parked
 * in requests_ under a number, sent to Java with that number, and finished when answerPermission
 * is called with it.
 */
#include "host/jni_host.h"

#include <string>

#include "engine/core/debug.h"
#include "host/jni_env.h"

namespace host {
namespace {

// The JNI name of a class: dots become slashes.
std::string binaryName(const char* className) {
  std::string name(className);
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// Returns a global reference that the caller must delete. The local one from FindClass is valid
// only on its own thread and only until the native call returns.
jclass globalClass(JNIEnv* env, const std::string& name) {
  jclass local = env->FindClass(name.c_str());
  if (!local) jni::rethrowPending(env, ("FindClass " + name).c_str());
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// Throws where optionalStaticMethod gives null, so a missing required method fails the whole
// constructor.
jmethodID method(JNIEnv* env, jclass owner, bool isStatic, const char* name, const char* sig) {
  jmethodID id = isStatic ? env->GetStaticMethodID(owner, name, sig) : env->GetMethodID(owner, name, sig);
  if (!id) jni::rethrowPending(env, name);
  return id;
}

// A method the bridge class may lack: null then, with the lookup's exception cleared.
jmethodID optionalStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* sig) {
  jmethodID id = env->GetStaticMethodID(owner, name, sig);
  if (!id) env->ExceptionClear();
  return id;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass) : vm_(vm) {
  try {
    bridgeClass_ = globalClass(env, binaryName(bridgeClass));
    hashMapClass_ = globalClass(env, "java/util/HashMap");
    bridgeConstructor_ = method(env, bridgeClass_, false, "<init>", "()V");
    sendToJava_ =
        method(env, bridgeClass_, true, "SendToJava", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V");
    hashMapConstructor_ = method(env, hashMapClass_, false, "<init>", "()V");
    hashMapPut_ = method(env, hashMapClass_, false, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    hasPermission_ = optionalStaticMethod(env, bridgeClass_, "HasUserAuthorizedPermission", "(Ljava/lang/String;)Z");
    requestPermission_ = optionalStaticMethod(env, bridgeClass_, "RequestUserPermission", "(Ljava/lang/String;J)V");
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the global references
    // made so far are released here.
    if (bridgeClass_) env->DeleteGlobalRef(bridgeClass_);
    if (hashMapClass_) env->DeleteGlobalRef(hashMapClass_);
    throw;
  }
}

JniHost::~JniHost() {
  try {
    jni::ScopedEnv env(vm_);
    if (agent_) env->DeleteGlobalRef(agent_);
    env->DeleteGlobalRef(bridgeClass_);
    env->DeleteGlobalRef(hashMapClass_);
  } catch (...) {
    // The VM is gone: its references went with it.
  }
}

void JniHost::makeAgent(JNIEnv* env) {
  // Held through the construction, so two threads sending their first messages at once still make
  // one instance. If the Java constructor throws, agent_ stays null and the next message tries
  // again.
  std::lock_guard lock(agentMutex_);
  if (agent_) return;
  jobject local = env->NewObject(bridgeClass_, bridgeConstructor_);
  if (!local) jni::rethrowPending(env, "the bridge class's constructor");
  agent_ = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
}

void JniHost::SendToJava(const std::string& key, const std::string& method, const kyFramework::StringMap& data) {
  jni::ScopedEnv env(vm_);
  makeAgent(env.get());

  // Every local reference made here is deleted before returning, also on failure: a thread
  // that stays attached (the main thread) would otherwise fill its local table.
  jobject map = nullptr;
  jstring javaKey = nullptr;
  jstring javaMethod = nullptr;
  auto release = [&] {
    if (map) env->DeleteLocalRef(map);
    if (javaKey) env->DeleteLocalRef(javaKey);
    if (javaMethod) env->DeleteLocalRef(javaMethod);
  };
  try {
    map = env->NewObject(hashMapClass_, hashMapConstructor_);
    if (!map) jni::rethrowPending(env.get(), "new java.util.HashMap");
    // Each entry's references are freed within its own pass, so 1000 entries need no more local
    // references at once than a few do.
    for (const auto& [name, value] : data) {
      jstring javaName = jni::newString(env.get(), name);
      jstring javaValue = nullptr;
      try {
        javaValue = jni::newString(env.get(), value);
      } catch (...) {
        env->DeleteLocalRef(javaName);
        throw;
      }
      // put returns the value it replaced, one more local reference to free, or null when the key
      // was new.
      jobject previous = env->CallObjectMethod(map, hashMapPut_, javaName, javaValue);
      if (env->ExceptionCheck()) {
        // DeleteLocalRef is among the few JNI calls allowed while an exception is pending, so the
        // strings go first and rethrowPending clears the exception after.
        env->DeleteLocalRef(javaName);
        env->DeleteLocalRef(javaValue);
        jni::rethrowPending(env.get(), "HashMap.put");
      }
      env->DeleteLocalRef(javaName);
      env->DeleteLocalRef(javaValue);
      if (previous) env->DeleteLocalRef(previous);
    }
    javaKey = jni::newString(env.get(), key);
    javaMethod = jni::newString(env.get(), method);
    env->CallStaticVoidMethod(bridgeClass_, sendToJava_, javaKey, javaMethod, map);
    if (env->ExceptionCheck()) jni::rethrowPending(env.get(), "SendToJava");
  } catch (...) {
    release();
    throw;
  }
  release();
}

bool JniHost::HasUserAuthorizedPermission(const std::string& permission) {
  // A bridge class without this method reads as permission not granted.
  if (!hasPermission_) return false;
  jni::ScopedEnv env(vm_);
  jstring name = jni::newString(env.get(), permission);
  jboolean granted = env->CallStaticBooleanMethod(bridgeClass_, hasPermission_, name);
  env->DeleteLocalRef(name);
  if (env->ExceptionCheck()) jni::rethrowPending(env.get(), "HasUserAuthorizedPermission");
  return granted == JNI_TRUE;
}

void JniHost::RequestUserPermission(const std::string& permission,
                                    std::function<void(engine::PermissionAnswer)> answer) {
  // Without the Java method, the answer runs at once, on the calling thread and before this
  // returns.
  if (!requestPermission_) {
    answer(engine::PermissionAnswer::Denied);
    return;
  }
  std::int64_t request;
  {
    // Parked before the Java call, since Java may answer from inside it. The lock is released by
    // then, so a nested answerPermission can take it.
    std::lock_guard lock(requestsMutex_);
    request = nextRequest_++;
    requests_.emplace(request, std::move(answer));
  }
  jni::ScopedEnv env(vm_);
  jstring name = jni::newString(env.get(), permission);
  env->CallStaticVoidMethod(bridgeClass_, requestPermission_, name, jlong(request));
  env->DeleteLocalRef(name);
  if (env->ExceptionCheck()) {
    {
      std::lock_guard lock(requestsMutex_);
      // No answer is expected after a throw. Erasing by number does nothing if Java had already
      // answered before throwing.
      requests_.erase(request);
    }
    jni::rethrowPending(env.get(), "RequestUserPermission");
  }
}

void JniHost::answerPermission(std::int64_t request, int answer) {
  std::function<void(engine::PermissionAnswer)> waiting;
  {
    std::lock_guard lock(requestsMutex_);
    auto found = requests_.find(request);
    if (found == requests_.end()) {
      engine::Debug::LogWarning("GameModule.permissionResult: no request " + std::to_string(request) + " is waiting");
      return;
    }
    // Taken out under the lock, so a request is answered at most once: a second result for the
    // same number finds nothing and only logs a warning. The call itself comes after the lock is
    // released, so the callback may ask for another permission.
    waiting = std::move(found->second);
    requests_.erase(found);
  }
  // 0 is granted, 1 denied, 2 denied for good; another number, say 7, logs a warning and stays
  // Denied.
  engine::PermissionAnswer given = engine::PermissionAnswer::Denied;
  if (answer == 0)
    given = engine::PermissionAnswer::Granted;
  else if (answer == 2)
    given = engine::PermissionAnswer::DeniedAndDontAskAgain;
  else if (answer != 1)
    engine::Debug::LogWarning("GameModule.permissionResult: answer " + std::to_string(answer) + " reads as denied");
  waiting(given);
}

}  // namespace host
