#pragma once
// The module's JNI side on a device: JNI_OnLoad keeps the JavaVM, binds the natives of
// com.fendo3d.player.GameModule and makes the JNI host of outgoing messages (looked up on
// the loading thread, whose class loader sees the app's classes). A program that starts a
// JVM itself (the tests) calls JNI_OnLoad the same way once its classes are on the path.

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace host::jni {

// The Java class whose natives the module binds.
inline constexpr const char* kModuleClass = "com/fendo3d/player/GameModule";

// The VM kept by JNI_OnLoad, or null.
JavaVM* javaVm();

}  // namespace host::jni
