#include "host/jni_entry.h"

#include <memory>
#include <mutex>

#include "engine/core/debug.h"
#include "host/host_log.h"
#include "host/jni_env.h"
#include "host/jni_host.h"
#include "host/jni_settings.h"
#include "host/module_host.h"
#include "host/process_settings.h"
#include "module/framework/native_android.h"

namespace host::jni {
namespace {

JavaVM* cachedVm = nullptr;
// Stays empty when JNI_OnLoad could not make it, which `create` tests for. It is held here beyond
// the life of one module, so a later `create` can use it again.
std::shared_ptr<JniHost> outgoing;

// The module a handle names when it is the live one (null for a destroyed or made-up
// handle). The lock is held while another thread hands over a message, so that a destroy
// never frees the module under it.
std::mutex liveMutex;
ModuleHost* liveModule = nullptr;

ModuleHost* moduleOf(jlong handle) {
  std::lock_guard lock(liveMutex);
  ModuleHost* module = reinterpret_cast<ModuleHost*>(handle);
  return module && module == liveModule ? module : nullptr;
}

// The live module's settings and its route to the app's log listener, ended after the
// module (its tear-down still logs). Touched only by create and destroy, on the module's thread.
std::unique_ptr<JniSettings> liveSettings;
std::unique_ptr<HostLog> liveLog;

void endLog() {
  liveLog.reset();
  liveSettings.reset();
}

// Every native catches everything: an exception must never unwind into the JVM.
jlong JNICALL create(JNIEnv* env, jclass, jobject javaSettings) {
  try {
    if (!outgoing) {
      engine::Debug::LogError("GameModule.create: the bridge class was not found at load time");
      return 0;
    }
    if (ModuleHost::current()) {
      engine::Debug::LogError("GameModule.create: a module is already running in this process");
      return 0;
    }
    // The log first, so that a refused setting or a failed start reaches the app.
    auto settings = std::make_unique<JniSettings>(cachedVm, env, javaSettings);
    const gamemodule_settings& given = settings->settings();
    engine::Debug::SetEcho(given.log_to_stderr != 0);
    endLog();
    liveSettings = std::move(settings);
    if (given.log_callback) liveLog = std::make_unique<HostLog>(given.log_callback, given.log_user, given.log_level);
    if (!applyProcessSettings(given)) {
      endLog();
      return 0;
    }
    auto* module = new ModuleHost(outgoing);
    std::lock_guard lock(liveMutex);
    liveModule = module;
    return reinterpret_cast<jlong>(module);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("GameModule.create: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("GameModule.create failed");
  }
  endLog();
  return 0;
}

jboolean JNICALL sendToGame(JNIEnv* env, jclass, jlong handle, jstring json) {
  if (!json) return JNI_FALSE;
  try {
    std::string text = toUtf8(env, json);
    std::lock_guard lock(liveMutex);
    ModuleHost* module = reinterpret_cast<ModuleHost*>(handle);
    if (!module || module != liveModule) return JNI_FALSE;
    return module->SendToGame(text) ? JNI_TRUE : JNI_FALSE;
  } catch (...) {
    engine::Debug::LogError("GameModule.sendToGame failed");
    return JNI_FALSE;
  }
}

void JNICALL step(JNIEnv*, jclass, jlong handle, jfloat deltaTime) {
  if (ModuleHost* module = moduleOf(handle)) module->step(deltaTime);
}

void JNICALL destroy(JNIEnv*, jclass, jlong handle) {
  ModuleHost* module = moduleOf(handle);
  if (!module || !module->onOwnThread("GameModule.destroy")) return;
  if (module->inStep()) {
    engine::Debug::LogError("GameModule.destroy: refused from inside the module's own frame");
    return;
  }
  {
    std::lock_guard lock(liveMutex);
    liveModule = nullptr;
  }
  delete module;
  endLog();
}

void JNICALL permissionResult(JNIEnv*, jclass, jlong request, jint answer) {
  try {
    if (outgoing) outgoing->answerPermission(request, answer);
  } catch (...) {
    engine::Debug::LogError("GameModule.permissionResult failed");
  }
}

const JNINativeMethod kNatives[] = {
    {const_cast<char*>("create"), const_cast<char*>("(Lcom/fendo3d/player/GameModule$Settings;)J"),
     reinterpret_cast<void*>(&create)},
    {const_cast<char*>("sendToGame"), const_cast<char*>("(JLjava/lang/String;)Z"),
     reinterpret_cast<void*>(&sendToGame)},
    {const_cast<char*>("step"), const_cast<char*>("(JF)V"), reinterpret_cast<void*>(&step)},
    {const_cast<char*>("destroy"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&destroy)},
    {const_cast<char*>("permissionResult"), const_cast<char*>("(JI)V"), reinterpret_cast<void*>(&permissionResult)},
};

}  // namespace

JavaVM* javaVm() { return cachedVm; }

}  // namespace host::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  using namespace host::jni;
  try {
    void* raw = nullptr;
    if (vm->GetEnv(&raw, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(raw);
    cachedVm = vm;

    jclass moduleClass = env->FindClass(kModuleClass);
    if (!moduleClass) {
      env->ExceptionClear();
      engine::Debug::LogError("JNI_OnLoad: the class com.fendo3d.player.GameModule is missing");
      return JNI_ERR;
    }
    jint bound = env->RegisterNatives(moduleClass, kNatives, sizeof(kNatives) / sizeof(kNatives[0]));
    env->DeleteLocalRef(moduleClass);
    if (bound != JNI_OK) {
      env->ExceptionClear();
      engine::Debug::LogError("JNI_OnLoad: binding the natives of GameModule failed");
      return JNI_ERR;
    }

    try {
      outgoing = std::make_shared<host::JniHost>(vm, env, kyFramework::native_android::JAVA_CLASS);
    } catch (const std::exception& e) {
      // The module still loads; creating it then fails with this reason in the log.
      engine::Debug::LogError(std::string("JNI_OnLoad: ") + e.what());
    }
    return JNI_VERSION_1_6;
  } catch (...) {
    return JNI_ERR;
  }
}
