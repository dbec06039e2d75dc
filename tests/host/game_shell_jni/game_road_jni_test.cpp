// The main road through JNI, driven by a Java host program on a real JVM: the same two games
// as the C interface's road test, started, asked and ended from Java, with what the Java
// bridge class received as the transcript.

#include <jni.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/jni_entry.h"
#include "host/jni_env.h"
#include "tests/host/support/test_jvm.h"
#include "tests/support/log_capture.h"

// The JVM uses SIGSEGV for its own checks and keeps its memory to the end of the process:
// under the sanitizers neither is a fault of ours.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjli.so\n"; }

namespace {

const std::string kGames = GAMES_ROOT;

JNIEnv* startJvm() { return testing_support::startTestJvm(HOST_JAVA_CLASS_PATH, {"-Xrs"}); }

// The transcript lines that start with the text, in order.
std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& text) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.rfind(text, 0) == 0) out.push_back(line);
  return out;
}

int position(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
  for (std::size_t i = std::size_t(from); i < lines.size(); ++i)
    if (lines[i].rfind(text, 0) == 0) return int(i);
  return -1;
}

TEST(GameRoadJni, AJavaHostRunsTwoGamesOneAfterTheOther) {
  testing_support::LogCapture log;
  JNIEnv* env = startJvm();
  ASSERT_NE(env, nullptr) << "the JVM did not start";
  jclass driver = env->FindClass("com/fendo3d/player/GameShellDriver");
  ASSERT_NE(driver, nullptr);
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray games = env->NewObjectArray(2, stringClass, nullptr);
  for (jsize i = 0; i < 2; ++i) {
    jstring game = host::jni::newString(env, kGames + (i == 0 ? "/game_one" : "/game_two"));
    env->SetObjectArrayElement(games, i, game);
    env->DeleteLocalRef(game);
  }
  jmethodID road = env->GetStaticMethodID(driver, "road", "([Ljava/lang/String;)[Ljava/lang/String;");
  auto result = static_cast<jobjectArray>(env->CallStaticObjectMethod(driver, road, games));
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    FAIL() << "the Java host failed";
  }
  std::vector<std::string> transcript;
  for (jsize i = 0; i < env->GetArrayLength(result); ++i) {
    auto line = static_cast<jstring>(env->GetObjectArrayElement(result, i));
    transcript.push_back(host::jni::toUtf8(env, line));
    env->DeleteLocalRef(line);
  }
  env->DeleteLocalRef(result);
  env->DeleteLocalRef(games);
  env->DeleteLocalRef(stringClass);
  env->DeleteLocalRef(driver);

  EXPECT_TRUE(starting(transcript, "== gave up").empty()) << starting(transcript, "== gave up")[0];
  EXPECT_TRUE(starting(transcript, "== refused").empty());
  ASSERT_EQ(transcript.back(), "== done");
  EXPECT_EQ(starting(transcript, "native|start|").size(), 1u);
  EXPECT_EQ(starting(transcript, "pel|start|").size(), 1u);

  // Each game: the script host ready, the game's own start, the answers, the tear-down.
  auto starts = starting(transcript, "test|started|");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[0].find("|game|first|"), std::string::npos) << starts[0];
  EXPECT_NE(starts[1].find("|game|second|"), std::string::npos) << starts[1];
  EXPECT_NE(starts[0].find("|culture|en-US|"), std::string::npos) << starts[0];
  EXPECT_NE(starts[0].find("|userid|java-user"), std::string::npos) << starts[0];
  EXPECT_NE(starts[0].find("|nullCheck|caught|"), std::string::npos) << starts[0];
  for (int game = 0, from = 0; game < 2; ++game) {
    int init = position(transcript, "== gameinit", from);
    int ready = position(
        transcript, "pel|uop_navite_log|java.util.HashMap|main|uLogAppDomainManager._InitializeKelvane|Init Finish!",
        init);
    int started = position(transcript, "test|started|", ready);
    int ping = position(transcript, "pel|uop_ping_death|java.util.HashMap|main", started);
    int version = position(transcript, "pel|uop_sdk_version|java.util.HashMap|main|version|2480", started);
    int unload = position(transcript, "== unload", started);
    int report =
        position(transcript, "pel|uop_navite_log|java.util.HashMap|main|uLog|==================== Profiler", unload);
    EXPECT_TRUE(init >= 0 && ready > init && started > ready && ping > started && version > started &&
                unload > version && report > unload)
        << "game " << game + 1 << ": " << init << " " << ready << " " << started << " " << ping << " " << version << " "
        << unload << " " << report;
    from = std::max(report, 0);
  }
  EXPECT_TRUE(log.contains("GameClear of the first game"));
  EXPECT_TRUE(log.contains("GameClear of the second game"));
}

}  // namespace
