#pragma once
// An app's GameModule.Settings as the C interface's settings: its texts copied, and its log
// listener as the settings' log callback. The listener is held as a global reference for the
// life of this object, which must outlive every log hook made with the settings.

#include <jni.h>

#include <string>

#include "gamemodule/gamemodule.h"

namespace host::jni {

class JniSettings {
 public:
  // `settings` may be null (the defaults). Throws engine::Exception when the object is not a
  // GameModule.Settings the library knows (a field is missing).
  JniSettings(JavaVM* vm, JNIEnv* env, jobject settings);
  ~JniSettings();
  JniSettings(const JniSettings&) = delete;
  JniSettings& operator=(const JniSettings&) = delete;

  const gamemodule_settings& settings() const { return settings_; }

 private:
  // The log callback: one line to the listener, on the logging thread (attached if the JVM
  // does not know it). A Java exception from the listener is dropped: logging it would
  // come back here.
  static void toListener(void* user, int level, const char* message, const char* stack);

  JavaVM* vm_;
  std::string contentRoot_;
  std::string persistentDataPath_;
  std::string facadePath_;
  std::string builtinResources_;
  jobject listener_ = nullptr;  // global reference
  jmethodID line_ = nullptr;
  gamemodule_settings settings_;
};

}  // namespace host::jni
