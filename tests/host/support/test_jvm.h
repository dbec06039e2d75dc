#pragma once
// Starts the test process's one JVM with the given class path and options (once; later calls
// answer the same environment) and hands it to the module's JNI_OnLoad as a device would.

#include <jni.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/jni_entry.h"

namespace testing_support {

inline JNIEnv* startTestJvm(const std::string& classPath, std::initializer_list<const char*> extraOptions) {
  static JavaVM* vm = nullptr;
  static JNIEnv* env = nullptr;
  if (vm) return env;
  std::string classPathOption = "-Djava.class.path=" + classPath;
  std::vector<JavaVMOption> options{{const_cast<char*>(classPathOption.c_str()), nullptr}};
  for (const char* option : extraOptions) options.push_back({const_cast<char*>(option), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  void* rawEnv = nullptr;
  if (JNI_CreateJavaVM(&vm, &rawEnv, &args) != JNI_OK) return nullptr;
  env = static_cast<JNIEnv*>(rawEnv);
  if (JNI_OnLoad(vm, nullptr) != JNI_VERSION_1_6) return nullptr;
  return env;
}

}  // namespace testing_support
