/*
 * Runs the real start scene against a recording host and a script host whose operations are
 * written to a list. SetUp installs both before it opens the scene, because the entry asks for the
 * script host while it starts. Messages then go in through send(), and the frames it steps carry
 * them to the managers. Code loading finishes in a callback, so isInit() turns true some time
 * after InitCode returns. TearDown puts the static state back, which would otherwise reach the
 * next test.
 */
#include "tests/module/shell/shell_fixture.h"

#include "engine/content/text_asset.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/failure_report.h"
#include "module/framework/ky_native.h"
#include "module/framework/loger.h"
#include "module/framework/native_android.h"
#include "module/shell/game_manager.h"
#include "module/shell/start_scene.h"

namespace shell_testing {

void FakeScriptHost::Init() {
  live = true;
  calls.push_back("Init");
}

void FakeScriptHost::InitCode() {
  calls.push_back("InitCode");
  // Cleared first so that a reload does not pass for ready while its asset is still loading.
  init_ = false;
  startInit_ = true;
  auto* resources = Manager::ResourceManager::Instance();
  if (!resources) return;
  resources->LoadAsset<engine::TextAsset>("code.ab", "HotFixProject", [this](engine::TextAsset* code) {
    // A missing asset and the text "broken" end the same way: loadError() is set and isInit()
    // stays false.
    if (!code || code->text() == "broken") {
      error_ = "the code does not load";
      return;
    }
    init_ = true;
    readyFrame = engine::Time::frameCount();
  });
}

Manager::ScriptHost::MethodHandle FakeScriptHost::GetHotfixFunc(const std::string&, const std::string& methodName) {
  calls.push_back("lookup " + methodName);
  auto found = methods.find(methodName);
  // The handle points into the map. Adding other methods keeps it valid, erasing this one does
  // not, and assigning a new function changes what it calls.
  return found == methods.end() ? nullptr : &found->second;
}

bool FakeScriptHost::Invoke(const std::string&, const std::string& methodName) {
  // Recorded before the lookup, so a missing method is counted too, although the result is false.
  calls.push_back(methodName);
  auto found = methods.find(methodName);
  if (found == methods.end()) return false;
  ++depth;
  try {
    found->second();
  } catch (...) {
    // The depth must also drop on a throw, or a pending unload would never be carried out.
    leaveCall();
    throw;
  }
  leaveCall();
  return true;
}

void FakeScriptHost::leaveCall() {
  // If "Quit" asks for a clear, "GameClear" runs at depth 2 and CleanUp at depth 1; live turns
  // false only when "Quit" brings the depth to 0.
  if (--depth == 0 && unloadPending) {
    unloadPending = false;
    live = false;
  }
}

void FakeScriptHost::CleanUp() {
  calls.push_back("CleanUp");
  init_ = false;
  startInit_ = false;
  error_.reset();
  if (depth > 0)
    unloadPending = true;
  else
    live = false;
}

int FakeScriptHost::count(const std::string& call) const {
  int n = 0;
  // Compares whole entries, so "lookup HotfixUpdate" does not count as "HotfixUpdate".
  for (const auto& c : calls) n += c == call;
  return n;
}

void ShellTest::SetUp() {
  kyFramework::native_android::SetHost(host_);
  engine::PlayerPrefs::SetStorePath("");
  Manager::ScriptHost::Provider provider;
  provider.instance = [this] {
    scripts.live = true;
    return static_cast<Manager::ScriptHost*>(&scripts);
  };
  // Unlike instance, this never brings the domain to life; it gives null once live is false.
  provider.existing = [this]() -> Manager::ScriptHost* { return scripts.live ? &scripts : nullptr; };
  Manager::ScriptHost::SetProvider(std::move(provider));
  StartScene::Open();
  steps(2);
  host_->clear();
  log().clear();
}

void ShellTest::TearDown() {
  // Runs first, while the host and the provider are still set for anything that uses them on the
  // way out.
  EngineTest::TearDown();
  Manager::ScriptHost::SetProvider({});
  kyFramework::kyNative::Clear();
  kyFramework::native_android::SetHost(nullptr);
  kyFramework::installFailureReport(nullptr);
  Loger::isDebug = false;
  AssetBundleDownloadInfo::AB_PATH.clear();
  Manager::GameManager::GameData.reset();
  Manager::GameManager::ApiRequestHeader.reset();
  Manager::GameManager::TEST = true;
  engine::CrashReporter::Reset();
  engine::Device::resetInfo();
  engine::PlayerPrefs::DeleteAll();
  AppConst::ResetForTests();
}

std::vector<std::string> ShellTest::hostLog(const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& message : hostLog())
    if (const std::string* text = message.find(name)) texts.push_back(*text);
  return texts;
}

void ShellTest::send(const std::string& json, int frames) {
  // A failed assertion leaves only this function: the frames are skipped, but the calling test
  // goes on.
  ASSERT_TRUE(kyFramework::kyNative::ins.get()->SendToGame(json)) << json;
  steps(frames);
}

void ShellTest::gameinit(const std::string& game, int frames) {
  kyFramework::Json message = {{"key", "gamemgr"}, {"method", "gameinit"}, {"path", kGames + "/" + game}};
  send(message.dump(), frames);
}

void ShellTest::startGame() {
  // Replaces any "GameStart" the test has set before.
  scripts.methods["GameStart"] = [] {};
  gameinit("game_a");
  stepUntil([&] { return scripts.count("GameStart") == 1; });
}

int ShellTest::linesWith(const std::string& text) {
  int n = 0;
  // Counts entries, not occurrences: a text found twice in one entry adds one.
  for (const auto& entry : log().entries()) n += entry.message.find(text) != std::string::npos;
  return n;
}

}  // namespace shell_testing
