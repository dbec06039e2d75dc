/*
 * Delivers a message by copying its strings into a Java HashMap and calling one static method of
 * the bridge class. The constructor resolves the classes and method IDs up front, so a send does
 * no lookups and can run on threads whose class loader would not find the app's classes. A send
 * gets the thread's environment first, then makes sure the agent object exists, then builds the
 * arguments. Java exceptions become C++ ones at the step that raised them.
 */
#include "host/jni_host.h"

#include <string>

#include "host/jni_env.h"

namespace host {
namespace {

// The JNI name of a class: dots become slashes.
std::string binaryName(const char* className) {
  // "com.foo.Bar" becomes "com/foo/Bar", the form FindClass expects.
  std::string name(className);
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

jclass globalClass(JNIEnv* env, const std::string& name) {
  jclass local = env->FindClass(name.c_str());
  if (!local) jni::rethrowPending(env, ("FindClass " + name).c_str());
  // A local reference is bound to this thread and native call. The global one works on other
  // threads and also keeps the class loaded, which the method IDs taken from it depend on.
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

jmethodID method(JNIEnv* env, jclass owner, bool isStatic, const char* name, const char* sig) {
  jmethodID id = isStatic ? env->GetStaticMethodID(owner, name, sig)
                          : env->GetMethodID(owner, name, sig);
  if (!id) jni::rethrowPending(env, name);
  return id;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass) : vm_(vm) {
  try {
    bridgeClass_ = globalClass(env, binaryName(bridgeClass));
    hashMapClass_ = globalClass(env, "java/util/HashMap");
    bridgeConstructor_ = method(env, bridgeClass_, false, "<init>", "()V");
    sendToJava_ = method(env, bridgeClass_, true, "SendToJava",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V");
    hashMapConstructor_ = method(env, hashMapClass_, false, "<init>", "()V");
    hashMapPut_ = method(env, hashMapClass_, false, "put",
                         "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the global references
    // made so far are released here.
    if (bridgeClass_) env->DeleteGlobalRef(bridgeClass_);
    if (hashMapClass_) env->DeleteGlobalRef(hashMapClass_);
    throw;
  }
}

JniHost::~JniHost() {
  try {
    // Whichever thread destroys the host may be unknown to the VM, so it is attached for the
    // deletes. ScopedEnv throws when that fails, and a destructor must not let it out.
    jni::ScopedEnv env(vm_);
    if (agent_) env->DeleteGlobalRef(agent_);
    env->DeleteGlobalRef(bridgeClass_);
    env->DeleteGlobalRef(hashMapClass_);
  } catch (...) {
    // The VM is gone: its references went with it.
  }
}

void JniHost::makeAgent(JNIEnv* env) {
  // Two threads making their first send at once would otherwise create two agents. The lock ends
  // with this method, so it does not serialize the sends. If the Java constructor throws, agent_
  // stays null and the next send tries again.
  std::lock_guard lock(agentMutex_);
  if (agent_) return;
  jobject local = env->NewObject(bridgeClass_, bridgeConstructor_);
  if (!local) jni::rethrowPending(env, "the bridge class's constructor");
  agent_ = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
}

void JniHost::SendToJava(const std::string& key, const std::string& method,
                         const kyFramework::StringMap& data) {
  jni::ScopedEnv env(vm_);
  makeAgent(env.get());

  // Every local reference made here is deleted before returning, also on failure: a thread
  // that stays attached (the main thread) would otherwise fill its local table.
  jobject map = nullptr;
  jstring javaKey = nullptr;
  jstring javaMethod = nullptr;
  // Declared after env, and run while env still holds the thread attached. The null checks let it
  // work from whichever step failed.
  auto release = [&] {
    if (map) env->DeleteLocalRef(map);
    if (javaKey) env->DeleteLocalRef(javaKey);
    if (javaMethod) env->DeleteLocalRef(javaMethod);
  };
  try {
    map = env->NewObject(hashMapClass_, hashMapConstructor_);
    if (!map) jni::rethrowPending(env.get(), "new java.util.HashMap");
    for (const auto& [name, value] : data) {
      jstring javaName = jni::newString(env.get(), name);
      jstring javaValue = nullptr;
      try {
        javaValue = jni::newString(env.get(), value);
      } catch (...) {
        // The name is not covered by release(), so it is dropped here when converting the value
        // fails.
        env->DeleteLocalRef(javaName);
        throw;
      }
      jobject previous = env->CallObjectMethod(map, hashMapPut_, javaName, javaValue);
      if (env->ExceptionCheck()) {
        env->DeleteLocalRef(javaName);
        env->DeleteLocalRef(javaValue);
        jni::rethrowPending(env.get(), "HashMap.put");
      }
      // Freed on each round, so the local table does not grow with the number of entries.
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

}  // namespace host
