/*
 * Gives native code a JNIEnv for the current thread, converts strings between UTF-8 and Java, and
 * turns failed JNI calls into C++ exceptions. newString hands a failure to rethrowPending, which
 * in turn reads the Java exception's text through toUtf8.
 */
#include "host/jni_env.h"

#include "engine/core/exception.h"
#include "engine/text/utf16.h"

namespace host::jni {

ScopedEnv::ScopedEnv(JavaVM* vm) : vm_(vm) {
  if (!vm_) throw engine::InvalidOperationException("JNI: no Java VM");
  void* env = nullptr;
  jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_EDETACHED) {
    if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK)
      throw engine::InvalidOperationException("JNI: cannot attach the thread to the Java VM");
    attachedHere_ = true;
  } else if (status != JNI_OK) {
    throw engine::InvalidOperationException("JNI: the Java VM refused this thread");
  }
  env_ = static_cast<JNIEnv*>(env);
}

ScopedEnv::~ScopedEnv() {
  // A ScopedEnv on a thread that was already attached leaves it so; detaching there would
  // invalidate the JNIEnv an outer user still holds.
  if (attachedHere_) vm_->DetachCurrentThread();
}

jstring newString(JNIEnv* env, const std::string& utf8) {
  std::u16string units = engine::utf8ToUtf16(utf8);
  jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (!text) rethrowPending(env, "NewString");
  return text;
}

std::string toUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return engine::utf16ToUtf8(units);
}

// Does not return: with no exception pending it still throws, with a plain "failed" message.
void rethrowPending(JNIEnv* env, const char* what) {
  if (!env->ExceptionCheck()) {
    throw engine::Exception(std::string("JNI: ") + what + " failed");
  }
  jthrowable thrown = env->ExceptionOccurred();
  // Cleared before the lookups below, as FindClass and CallObjectMethod must not run with an
  // exception pending; the local reference keeps the object.
  env->ExceptionClear();
  std::string text = "(no description)";
  if (jclass objectClass = env->FindClass("java/lang/Object")) {
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    if (toString) {
      auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
      // A toString that itself throws is cleared too, and the placeholder text stays.
      if (env->ExceptionCheck()) {
        env->ExceptionClear();
      } else if (described) {
        text = toUtf8(env, described);
        env->DeleteLocalRef(described);
      }
    }
    env->DeleteLocalRef(objectClass);
  } else {
    env->ExceptionClear();
  }
  env->DeleteLocalRef(thrown);
  throw engine::Exception(std::string("JNI: ") + what + " threw " + text);
}

}  // namespace host::jni
