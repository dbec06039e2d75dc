/*
 * Reads a Java settings object field by field into a gamemodule_settings for C callers. The
 * constructor first copies the texts into member strings and points the C fields at them last, so
 * those pointers live only as long as the object. A Java log listener is hooked in by passing the
 * object itself as log_user, from which the static callback finds the listener again on whichever
 * thread logs.
 */
#include "host/jni_settings.h"

#include "engine/core/exception.h"
#include "host/jni_env.h"

namespace host::jni {
namespace {

jfieldID field(JNIEnv* env, jclass type, const char* name, const char* signature) {
  jfieldID id = env->GetFieldID(type, name, signature);
  // A failed GetFieldID leaves a Java exception pending, and most JNI calls are not allowed in
  // that state, so the lookup must not return to its caller.
  if (!id) rethrowPending(env, "GameModule.Settings");
  return id;
}

std::string text(JNIEnv* env, jobject object, jclass type, const char* name) {
  auto value = static_cast<jstring>(env->GetObjectField(object, field(env, type, name, "Ljava/lang/String;")));
  std::string utf8 = toUtf8(env, value);
  if (value) env->DeleteLocalRef(value);
  return utf8;
}

// The pointer goes into the caller's string, not a copy: an empty contentRoot_ gives null, any
// other text gives that member's own buffer.
const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

JniSettings::JniSettings(JavaVM* vm, JNIEnv* env, jobject settings)
    : vm_(vm), settings_(gamemodule_default_settings()) {
  if (!settings) return;
  jclass type = env->GetObjectClass(settings);
  try {
    contentRoot_ = text(env, settings, type, "contentRoot");
    persistentDataPath_ = text(env, settings, type, "persistentDataPath");
    facadePath_ = text(env, settings, type, "facadePath");
    settings_.audio_output = env->GetIntField(settings, field(env, type, "audioOutput", "I"));
    settings_.log_level = env->GetIntField(settings, field(env, type, "logLevel", "I"));
    settings_.log_to_stderr = env->GetBooleanField(settings, field(env, type, "logToStderr", "Z")) ? 1 : 0;
    settings_.allow_native_imports =
        env->GetBooleanField(settings, field(env, type, "allowNativeImports", "Z")) ? 1 : 0;
    settings_.max_image_decoded_bytes = env->GetLongField(settings, field(env, type, "maxImageDecodedBytes", "J"));
    settings_.max_texture_bytes = env->GetLongField(settings, field(env, type, "maxTextureBytes", "J"));
    settings_.script_time_limit = env->GetDoubleField(settings, field(env, type, "scriptTimeLimit", "D"));
    builtinResources_ = text(env, settings, type, "builtinResources");
    jobject listener =
        env->GetObjectField(settings, field(env, type, "log", "Lcom/fendo3d/player/GameModule$LogListener;"));
    if (listener) {
      jclass listenerType = env->GetObjectClass(listener);
      line_ = env->GetMethodID(listenerType, "line", "(ILjava/lang/String;Ljava/lang/String;)V");
      env->DeleteLocalRef(listenerType);
      // Checked before NewGlobalRef: a constructor that throws runs no destructor, so a global
      // reference made earlier would never be deleted.
      if (!line_) {
        env->DeleteLocalRef(listener);
        rethrowPending(env, "GameModule.LogListener");
      }
      listener_ = env->NewGlobalRef(listener);
      env->DeleteLocalRef(listener);
      settings_.log_callback = &JniSettings::toListener;
      settings_.log_user = this;
    }
  } catch (...) {
    env->DeleteLocalRef(type);
    throw;
  }
  env->DeleteLocalRef(type);
  // Taken after the last assignment to the strings, since assigning to a std::string may move its
  // buffer and leave an earlier c_str() dangling.
  settings_.content_root = orNull(contentRoot_);
  settings_.persistent_data_path = orNull(persistentDataPath_);
  settings_.facade_path = orNull(facadePath_);
  settings_.builtin_resources = orNull(builtinResources_);
}

JniSettings::~JniSettings() {
  if (!listener_) return;
  try {
    ScopedEnv env(vm_);
    env->DeleteGlobalRef(listener_);
  } catch (...) {
    // The JVM is going: its references go with it.
  }
}

void JniSettings::toListener(void* user, int level, const char* message, const char* stack) {
  auto* self = static_cast<JniSettings*>(user);
  try {
    ScopedEnv env(self->vm_);
    jstring messageText = newString(env.get(), message);
    jstring stackText = newString(env.get(), stack);
    env->CallVoidMethod(self->listener_, self->line_, static_cast<jint>(level), messageText, stackText);
    // Without this, a Java thread that logged would return with the listener's exception pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(messageText);
    env->DeleteLocalRef(stackText);
  } catch (...) {
    // No JVM for this thread, or no memory for the texts: the line is lost, as a line to a
    // closed stream would be.
  }
}

}  // namespace host::jni
