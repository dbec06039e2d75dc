// A real JVM from the JDK runs the module's Java class and a test bridge class; messages go
// both ways through JNI and the test reads what the Java side received.

#include <jni.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/content/content_service.h"
#include "engine/core/debug.h"
#include "engine/image/image_limits.h"
#include "engine/platform/player_prefs.h"
#include "gamemodule/gamemodule.h"
#include "host/jni_entry.h"
#include "host/jni_env.h"
#include "host/module_host.h"
#include "module/content/texture_manage.h"
#include "module/framework/ky_native.h"
#include "module/framework/native_android.h"
#include "module/framework/pm_mgr.h"
#include "scripting/manager/app_domain_manager.h"
#include "tests/host/support/test_jvm.h"
#include "tests/support/log_capture.h"

// The JVM uses SIGSEGV for its own checks and keeps its memory to the end of the process:
// under the sanitizers neither is a fault of ours.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjli.so\n"; }

namespace {

using Record = std::vector<std::string>;

// One JVM per process (a JVM cannot be started twice), with the module bound as JNI_OnLoad
// binds it on a device.
JNIEnv* startJvm() { return testing_support::startTestJvm(HOST_JAVA_CLASS_PATH, {"-Xcheck:jni", "-Xrs"}); }

class JniBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = startJvm();
    ASSERT_NE(env_, nullptr) << "the JVM did not start";
    driver_ = env_->FindClass("com/fendo3d/player/HostDriver");
    bridge_ = env_->FindClass("com/fendo3d/player/FendoToNative");
    ASSERT_TRUE(driver_ && bridge_);
    drain();
    module_ = callDriver<jlong>("open", "()J");
    ASSERT_NE(module_, 0);
    log_.clear();  // the start scene's own start-up lines
    // Replies on "echo" with the message's own text members, in their order.
    kyFramework::kyNative::AddListener("echo", [](const kyFramework::Json& message) {
      kyFramework::StringMap map;
      for (const auto& [name, value] : message.items())
        if (value.is_string()) map.Set(name, value.get<std::string>());
      kyFramework::kyNative::SendToNative("echo", "reply", &map);
    });
  }

  void TearDown() override {
    if (module_) callDriver<void>("close", "(J)V", module_);
    if (env_) {
      env_->DeleteLocalRef(driver_);
      env_->DeleteLocalRef(bridge_);
    }
  }

  template <class R, class... Args>
  R callDriver(const char* name, const char* signature, Args... args) {
    jmethodID method = env_->GetStaticMethodID(driver_, name, signature);
    if constexpr (std::is_same_v<R, void>) {
      env_->CallStaticVoidMethod(driver_, method, args...);
      EXPECT_FALSE(env_->ExceptionCheck());
    } else if constexpr (std::is_same_v<R, jlong>) {
      R result = env_->CallStaticLongMethod(driver_, method, args...);
      EXPECT_FALSE(env_->ExceptionCheck());
      return result;
    } else {
      R result = env_->CallStaticBooleanMethod(driver_, method, args...);
      EXPECT_FALSE(env_->ExceptionCheck());
      return result;
    }
  }

  bool send(const std::string& json) {
    jstring text = host::jni::newString(env_, json);
    bool accepted = callDriver<jboolean>("send", "(JLjava/lang/String;)Z", module_, text) == JNI_TRUE;
    env_->DeleteLocalRef(text);
    return accepted;
  }

  void frames(int count) { callDriver<void>("frames", "(JIF)V", module_, jint(count), jfloat(1.0f / 60)); }

  // The texts of a Java String[] (its local reference deleted).
  std::vector<std::string> textsOf(jobjectArray array) {
    std::vector<std::string> out;
    for (jsize i = 0; i < env_->GetArrayLength(array); ++i) {
      auto text = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
      out.push_back(host::jni::toUtf8(env_, text));
      env_->DeleteLocalRef(text);
    }
    env_->DeleteLocalRef(array);
    return out;
  }

  // What a static method of a Java class without parameters returns as a String[].
  std::vector<std::string> staticTexts(jclass type, const char* name) {
    auto all = static_cast<jobjectArray>(
        env_->CallStaticObjectMethod(type, env_->GetStaticMethodID(type, name, "()[Ljava/lang/String;")));
    expectNoJavaException();
    return textsOf(all);
  }

  // What the Java side received since the last drain.
  std::vector<Record> drain() {
    jmethodID method = env_->GetStaticMethodID(bridge_, "drain", "()[[Ljava/lang/String;");
    auto all = static_cast<jobjectArray>(env_->CallStaticObjectMethod(bridge_, method));
    expectNoJavaException();
    std::vector<Record> out;
    for (jsize i = 0; i < env_->GetArrayLength(all); ++i)
      out.push_back(textsOf(static_cast<jobjectArray>(env_->GetObjectArrayElement(all, i))));
    env_->DeleteLocalRef(all);
    return out;
  }

  int staticInt(const char* name) {
    int value = env_->CallStaticIntMethod(bridge_, env_->GetStaticMethodID(bridge_, name, "()I"));
    expectNoJavaException();
    return value;
  }

  // The permission requests the app was handed since the last call: "permission request".
  std::vector<std::string> permissionRequests() { return staticTexts(bridge_, "requests"); }

  void failNextSends(int count) {
    env_->CallStaticVoidMethod(bridge_, env_->GetStaticMethodID(bridge_, "failNext", "(I)V"), jint(count));
    expectNoJavaException();
  }

  void expectNoJavaException() {
    if (!env_->ExceptionCheck()) return;
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    ADD_FAILURE() << "a Java exception is pending";
  }

  testing_support::LogCapture log_;
  JNIEnv* env_ = nullptr;
  jclass driver_ = nullptr;
  jclass bridge_ = nullptr;
  jlong module_ = 0;
};

const char* const kMap = "java.util.HashMap";

TEST_F(JniBridgeTest, TheBridgeStartsAndAnswersInOrderWithExactMaps) {
  frames(2);
  std::vector<Record> expected = {
      {"pel", "uop_navite_log", kMap, "main", "uLogky_update.Start", "kyUpdate Init"},
      {"pel", "uop_navite_log", kMap, "main", "uLogkyNative.Start", "kyNative Init !!!!"},
      {"native", "start", kMap, "main"},
      {"pel", "start", kMap, "main"},
      {"pel", "uop_navite_log", kMap, "main", "uLogkyNative.Start", "SDK version: 2480"},
  };
  EXPECT_EQ(drain(), expected);
  EXPECT_EQ(staticInt("instances"), 1);

  // Texts outside the basic plane and an embedded NUL cross unchanged in both directions.
  ASSERT_TRUE(send(R"({"key":"ECHO","method":"first","text":"棋 🎱 \u0000 end"})"));
  ASSERT_TRUE(send(R"({"key":"echo","method":"second","z":"1","a":"2"})"));
  EXPECT_TRUE(drain().empty());  // nothing leaves inside the host's call
  frames(2);                     // received between frames: dispatched in the second
  EXPECT_TRUE(drain().empty());
  frames(1);  // the replies queued by the listener leave
  expected = {
      {"echo", "reply", kMap, "main", "key", "ECHO", "method", "first", "text", std::string("棋 🎱 ") + '\0' + " end"},
      {"echo", "reply", kMap, "main", "a", "2", "key", "echo", "method", "second", "z", "1"},
  };
  EXPECT_EQ(drain(), expected);
  EXPECT_EQ(staticInt("instances"), 1);  // one agent, made once
}

TEST_F(JniBridgeTest, AMissingMapArrivesAsAnEmptyHashMap) {
  frames(2);
  drain();
  kyFramework::kyNative::LogToNative("free text");
  frames(2);
  EXPECT_EQ(drain(), (std::vector<Record>{{"log", "free text", kMap, "main"}}));
}

TEST_F(JniBridgeTest, MalformedTextFromJavaIsRefusedAndTheModuleGoesOn) {
  frames(2);
  drain();
  for (const char* bad : {"", "{", "[1,2]", "{\"key\":7}", "{\"method\":\"x\"}", "\xff\xfe"})
    EXPECT_FALSE(send(bad)) << bad;
  EXPECT_TRUE(send(R"({"key":"echo","method":"after"})"));
  frames(3);
  auto received = drain();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0][7], "after");
}

TEST_F(JniBridgeTest, AFailingJavaCallGoesToTheEngineLogOnly) {
  frames(2);
  drain();
  failNextSends(1);
  kyFramework::kyNative::SendToNative("grpc", "lost");
  kyFramework::kyNative::SendToNative("grpc", "kept");
  frames(4);
  auto received = drain();
  ASSERT_EQ(received.size(), 1u);  // no host report of the failure
  EXPECT_EQ(received[0][1], "kept");
  auto errors = log_.messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[kyNative.SendToNative.logic_later]"), std::string::npos);
  EXPECT_NE(errors[0].find("IllegalStateException"), std::string::npos);
}

TEST_F(JniBridgeTest, AThreadTheJvmDoesNotKnowIsAttachedForItsSend) {
  std::thread worker([] {
    kyFramework::StringMap map;
    map.Set("from", "worker");
    kyFramework::native_android::SendToJava("grpc", "direct", &map);
  });
  worker.join();
  auto received = drain();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0][0], "grpc");
  EXPECT_NE(received[0][3], "main");
  EXPECT_EQ((Record(received[0].begin() + 4, received[0].end())), (Record{"from", "worker"}));
}

TEST_F(JniBridgeTest, OneModuleAtATime) {
  EXPECT_EQ(callDriver<jlong>("open", "()J"), 0);
  callDriver<void>("close", "(J)V", module_);
  module_ = callDriver<jlong>("open", "()J");
  EXPECT_NE(module_, 0);
}

// Settings from Java: the listener gets the lines at its level and above, on any thread, the
// refusal of a bad setting included, and nothing once the module is gone; a Java exception
// thrown by the listener stays in Java.
TEST_F(JniBridgeTest, CreateWithSettingsRoutesTheLogToTheAppsListener) {
  auto logLines = [&] { return staticTexts(driver_, "logLines"); };
  auto openWith = [&](jint audio, jint level) {
    jlong module = env_->CallStaticLongMethod(driver_, env_->GetStaticMethodID(driver_, "openWith", "(II)J"), audio, level);
    expectNoJavaException();
    return module;
  };
  callDriver<void>("close", "(J)V", module_);
  module_ = 0;

  EXPECT_EQ(openWith(7, 0), 0);  // an unknown audio output is refused, and the app hears why
  const auto refused = logLines();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].rfind("2 ", 0), 0u) << refused[0];
  EXPECT_NE(refused[0].find("unknown audio output 7"), std::string::npos) << refused[0];

  module_ = openWith(0, 1);  // warnings and errors only
  ASSERT_NE(module_, 0);
  logLines();
  engine::Debug::Log("info line");
  engine::Debug::LogWarning("warning line");
  engine::Debug::LogError("throw in the listener");
  std::thread([] { engine::Debug::LogError("from a worker"); }).join();
  engine::Debug::LogWarning("after the throw");
  EXPECT_EQ(logLines(), (std::vector<std::string>{"1 warning line", "2 throw in the listener", "2 from a worker",
                                                  "1 after the throw"}));
  callDriver<void>("close", "(J)V", module_);
  module_ = 0;
  logLines();
  engine::Debug::LogError("after destroy");
  EXPECT_TRUE(logLines().empty());
}

// What games may do and take, from Java: the settings reach their owners, a limit below 1 is
// refused, and a module made with Java's default settings has the C interface's defaults.
TEST_F(JniBridgeTest, CreateWithSettingsSetsWhatGamesMayDoAndTake) {
  auto openWithLimits = [&](bool allow, jlong image, jlong textures) {
    jlong module = env_->CallStaticLongMethod(driver_, env_->GetStaticMethodID(driver_, "openWithLimits", "(ZJJ)J"),
                                              jboolean(allow), image, textures);
    expectNoJavaException();
    return module;
  };
  callDriver<void>("close", "(J)V", module_);
  module_ = openWithLimits(true, 1 << 20, jlong(8) << 30);
  ASSERT_NE(module_, 0);
  EXPECT_TRUE(Manager::AppDomainManager::AllowNativeImports);
  EXPECT_EQ(TextureManage::imageLimits.maxDecodedBytes, 1 << 20);
  EXPECT_EQ(engine::DecodedImageByteLimit(), 1 << 20);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), jlong(8) << 30);
  callDriver<void>("close", "(J)V", module_);

  module_ = openWithLimits(false, 0, 1);
  EXPECT_EQ(module_, 0);
  EXPECT_TRUE(log_.contains("max_image_decoded_bytes is at least 1, not 0"));

  const gamemodule_settings defaults = gamemodule_default_settings();
  module_ = callDriver<jlong>("openWithDefaultSettings", "()J");
  ASSERT_NE(module_, 0);
  EXPECT_FALSE(Manager::AppDomainManager::AllowNativeImports);
  EXPECT_EQ(TextureManage::imageLimits.maxDecodedBytes, defaults.max_image_decoded_bytes);
  EXPECT_EQ(engine::DecodedImageByteLimit(), defaults.max_image_decoded_bytes);
  EXPECT_EQ(engine::ContentService::TextureMemoryLimit(), defaults.max_texture_bytes);
}

// The app answers permission checks and requests; its dialog's answer comes back through
// GameModule.permissionResult and reaches the callback in a later frame.
TEST_F(JniBridgeTest, PermissionsAreAskedOfTheAppAndAnsweredThroughTheModulesClass) {
  frames(2);
  engine::PlayerPrefs::DeleteAll();
  std::vector<std::string> answers;
  auto record = [&](bool granted) { answers.push_back(granted ? "granted" : "refused"); };
  const std::string audio = SDK::PMMgr::PM_AUDIO;

  struct Case {
    jint answer;
    const char* heard;
  };
  const Case cases[] = {{2, "refused"}, {7, "refused"}, {0, "granted"}};
  for (const auto& c : cases) {
    answers.clear();
    EXPECT_FALSE(SDK::PMMgr::GetPer_AUDIO(record));
    std::vector<std::string> requests = permissionRequests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].rfind(audio + " ", 0), 0u) << requests[0];
    const jlong request = std::stoll(requests[0].substr(audio.size() + 1));
    callDriver<void>("answerPermission", "(JI)V", request, c.answer);
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{c.heard});
    callDriver<void>("answerPermission", "(JI)V", request, c.answer);  // answered once only
    frames(1);
    EXPECT_EQ(answers.size(), 1u);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("player_talk_1"), "_open");

  env_->CallStaticVoidMethod(bridge_, env_->GetStaticMethodID(bridge_, "grant", "(Ljava/lang/String;)V"),
                             host::jni::newString(env_, audio));
  expectNoJavaException();
  EXPECT_TRUE(SDK::PMMgr::GetPer_AUDIO(record));
  EXPECT_TRUE(permissionRequests().empty());
  engine::PlayerPrefs::DeleteAll();
}

}  // namespace
