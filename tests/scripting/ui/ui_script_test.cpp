// The UI shell, the input widgets, audio and the image loader driven by a C# script
// (UiScripts.dll) through the facade, with the managers on an entry object as start-up adds
// them. The script returns what it saw as text; the test checks that and the engine side.
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/image/image_codec.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/soft_keyboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/audio_manager.h"
#include "module/content/resource_manager.h"
#include "module/content/texture_manage.h"
#include "module/ui/application_manager.h"
#include "module/ui/input_manage.h"
#include "module/ui/ky_left_to_right.h"
#include "module/ui/ky_lr_pos.h"
#include "module/ui/load_scenes_manage.h"
#include "module/ui/scene_loader.h"
#include "module/ui/ui_module_component_types.h"
#include "module/ui/ui_quon_manager.h"
#include "module/ui/ui_theme.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "tests/engine/media/image_fixtures.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/scripting/support/script_statics.h"

namespace {

using Manager::AudioManager;

// Reads the whole built assembly into memory and throws when the file can't be opened. SetUp calls
// it to initialise a static, so a successful read happens once per process; after a throw the
// static stays uninitialised and the next SetUp tries again.
std::vector<char> scriptAssembly() {
  std::ifstream in(UI_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + UI_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fixture that sets up the native managers on one entry object and then loads the script assembly
// into a domain of its own for the test. Much of the module's state is static and outlives a test,
// so whatever a test changes there must be put back in TearDown or at the end of that test.
class UiScriptTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::AudioSettings settings;
    settings.sampleRate = 8000;
    engine::AudioSystem::current().configure(settings);
    // The canvas numbers expected below rest on this size: 1080 pixels across are 750 canvas
    // units, so one unit is 1.44 pixels and 2340 pixels are 1625 units.
    engine::Screen::setResolution(1080, 2340);
    AssetBundleDownloadInfo::AB_PATH = UI_SCRIPT_CONTENT_ROOT;
    entry = engine::GameObject::Create("GameEntrance");
    resources = entry->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    // The managers below are added once the resource manager reports itself ready. The content
    // root has to be set before InitABManifestData, which starts that work.
    stepUntil([&] { return resources->isInit; });
    entry->AddComponent<UIQuonManager>();
    entry->AddComponent<AudioManager>();
    entry->AddComponent<InputManage>();
    entry->AddComponent<ApplicationManager>();
    entry->AddComponent<TextureManage>();

    // The bytes are shared by the tests of the process, while the domain they are loaded into is
    // new for each one, so static fields of the script start afresh.
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("ui script test");
    domain_->loadAssembly(bytes, "UiScripts.dll");
  }

  // Statics are cleared one by one because they belong to the module, not to the entry object or
  // the domain. A static added to the module and changed by these tests needs a line here too.
  void TearDown() override {
    // The base teardown comes first, while the domain still exists; the domain's reference is
    // dropped after it. ScriptGameTest keeps the same order.
    BridgeTest::TearDown();
    domain_.reset();
    AssetBundleDownloadInfo::AB_PATH.clear();
    AudioManager::ins.reset();
    AudioManager::as_music.reset();
    AudioManager::as_effect.clear();
    TextureManage::Clear();
    TextureManage::_instance.reset();
    ky_leftToRight::isLR = true;
    ky_leftToRight::LRList.clear();
    sceneLoader::onFinsh = nullptr;
    sceneLoader::scene_anme = "Entrance";
    // The path is empty unless the test called file(). The folder name depends on the process id
    // alone, so tests of one process share it, and removing it keeps one test's files from the
    // next.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // A static method of UiTests.UiScript.
  template <class R, class... A>
  R script(const char* name, A... args) {
    // The method is looked up by name and argument count, so argument types don't choose between
    // overloads. They do shape the thunk's signature and must fit the C# parameters.
    return testing_support::callScriptStatic<R>(*domain_, "UiTests.UiScript", name, args...);
  }

  // On a timeout the assertion fails the test but returns from the helper alone; the caller goes
  // on. A caller that can't continue without the condition has to assert it again.
  template <class Condition>
  void stepUntil(Condition done, int maxFrames = 60) {
    testing_support::stepUntil([this] { step(); }, done, maxFrames);
  }

  // A file of the test's own folder; its file URL.
  std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // Created on first use, so a test without files leaves nothing on disk. The process id keeps
    // test processes running side by side out of each other's folder.
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() / ("ui_script_" + std::to_string(::getpid()));
      std::filesystem::create_directories(folder_);
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its URL is handed out.
    std::ofstream(folder_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return "file://" + (folder_ / name).string();
  }

  engine::GameObject* entry = nullptr;
  Manager::ResourceManager* resources = nullptr;
  std::shared_ptr<scripting::Domain> domain_;
  // Empty until file() is first called; TearDown takes that as the sign that there is nothing to
  // remove.
  std::filesystem::path folder_;
};

TEST_F(UiScriptTest, ALayerUnderTheRootCanvasWithAMirroredText) {
  // One object for the name "main", drawn at the first key's order, under the root.
  EXPECT_EQ(script<std::string>("BuildLayer"), "main 5 True True True UIRootCanvas");
  engine::GameObject* root = engine::GameObject::Find("UIRootCanvas");
  ASSERT_TRUE(root);
  // Exactly one child: a second object made for the same name would show up here.
  ASSERT_EQ(root->transform()->childCount(), 1);
  engine::Transform* layer = root->transform()->GetChild(0);
  auto* canvas = layer->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->sortingOrder(), 5);
  EXPECT_TRUE(canvas->overrideSorting());

  engine::GameObject* label = engine::GameObject::Find("label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->transform()->parent(), layer);
  auto* text = label->GetComponent<engine::Text>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "hello from the script");
  EXPECT_EQ(text->fontSize(), 30);

  EXPECT_EQ(script<std::string>("Mirror"), "UpperRight UpperLeft");
  EXPECT_EQ(text->alignment(), engine::TextAnchor::UpperLeft);
}

// With 1.44 pixels to the unit, x 540 is 375, y 1080 is 750 and the full height 2340 is 1625.
TEST_F(UiScriptTest, CanvasUnitsOfA1080By2340ScreenAndAToucherDrag) {
  EXPECT_EQ(script<std::string>("Conversions"), "750 375 5 1625 1080x2340");
  // Called for the layer it builds; its text is checked in the layer test.
  script<std::string>("BuildLayer");
  // Screen (540, 1080) is canvas (375, 750); the step to (1080, 1080) is 375 units.
  EXPECT_EQ(script<std::string>("Drag"), "begin 375,750;move 375,0;up; from 375 at 750");
}

TEST_F(UiScriptTest, TheInputsPointerDownEventKeepsWorkingWhenTheScriptAddsToIt) {
  EXPECT_EQ(script<std::string>("InputToucherDown"), "True script 375,750");
  // Exactly one message is expected below, so a handler that was lost and one that ran twice both
  // fail.
  steps(2);
  // The input's own handler ran too: it asked the host for text input.
  EXPECT_EQ(sent("ky_input", "enableinput").size(), 1u);
}

TEST_F(UiScriptTest, MembersScriptsReachWithoutTheShellsOwnCallsAreDeclaredAndWork) {
  struct Case {
    const char* step;
    const char* seen;
  };
  const Case cases[] = {
      {"Forwarders", "down 10;up 11;begin 1;drag 2;end 3;tdown 5;tmove 6;tup 7;texit 8 True"},
      {"Layers", "2 b True True"},
      {"Scenes", "finished True False True scene_other 2 True True Hall True"},
      {"Layout", "-2 2 True"},
      {"Widgets", "True True True True 0 True"},
      {"MasksAndNumbers", "spot True 123 3 True True"},
  };
  // A failed expectation doesn't end the loop, so the remaining steps still run; the step's name
  // is printed with the failure.
  for (const Case& c : cases)
    EXPECT_EQ(testing_support::callScriptStatic<std::string>(*domain_, "UiTests.UiReach", c.step), c.seen) << c.step;
  EXPECT_EQ(engine::Clipboard::text(), "copied");
  steps(2);
  EXPECT_EQ(sent("ky_input", "enableinput").size(), 1u);
  // The canvas table and the counter are static and TearDown doesn't reset them. Left filled, the
  // table would add names to the listing that the canvas registry test compares exactly.
  LoadScenesManage::CanvasList.Clear();
  LoadScenesManage::pCout = 0;
}

TEST_F(UiScriptTest, AssetsByTheScriptsTypeAndLocalFramesWithTheirCache) {
  auto red = media_fixtures::SolidRgba(3, 2, 255, 0, 0);
  std::string png = file("red.png", engine::EncodePng(3, 2, red.data()));
  std::vector<media_fixtures::WebpFrameSpec> frames;
  // Three 4x2 frames with green 0, 40 and 80, so they differ in content, each with a duration of
  // 100.
  for (int i = 0; i < 3; ++i) frames.push_back({media_fixtures::SolidRgba(4, 2, 0, std::uint8_t(40 * i), 0), 100});
  std::string webp = file("three.webp", media_fixtures::EncodeWebpAnimation(4, 2, frames));

  testing_support::callScriptStatic<void>(*domain_, "UiTests.UiReach", "LoadByType", png, webp);
  auto answers = [&] { return testing_support::callScriptStatic<std::string>(*domain_, "UiTests.UiReach", "Answers"); };
  stepUntil([&] {
    std::string seen = answers();
    // Seven answers are joined by six semicolons, so the sixth one means the last answer is in.
    return std::count(seen.begin(), seen.end(), ';') == 6;
  });
  // A texture asked of an audio clip is missing: null.
  EXPECT_EQ(answers(), "clip music;info 3 400;local 1 3;object True;still 1;texture null;webp 3");
  // Frames 2 and 3 rebuilt from the cache, then frame 1 into the same list.
  EXPECT_EQ(testing_support::callScriptStatic<std::string>(*domain_, "UiTests.UiReach", "FromCache", webp),
            "2 True 2 True True True webp");
}

TEST_F(UiScriptTest, AThemeFromABundleReachesACallbackOfItsOwnType) {
  // The theme type is registered before the script asks for the load.
  UITheme::Register();
  testing_support::callScriptStatic<void>(*domain_, "UiTests.UiReach", "LoadTheme");
  auto seen = [&] { return testing_support::callScriptStatic<std::string>(*domain_, "UiTests.UiReach", "ThemeSeen"); };
  // Empty text means the callback hasn't run yet.
  stepUntil([&] { return !seen().empty(); });
  EXPECT_EQ(seen(), "2 warn red plain True 1 only");
}

TEST_F(UiScriptTest, MusicAndAnEffectFromTheScriptReachTheNullSinkAtTheirVolumes) {
  script<void>("PlayAudio");
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effect = nullptr;
  stepUntil([&] {
    // Both sources are fetched again every frame, since the script's call may return before they
    // exist. The comparison below needs the two of them playing.
    music = AudioManager::as_music.get();
    effect = AudioManager::as_effect.empty() ? nullptr : AudioManager::as_effect[0].get();
    return music && effect && music->isPlaying() && effect->isPlaying();
  });
  // Playback position as a sample index. Rounding matters because the float time can land just
  // under a whole sample: 0.1 s at 8000 Hz must give 800, not 799.
  auto position = [](engine::AudioSource* s) { return std::llround(double(s->time()) * s->clip()->frequency()); };
  auto heard = [&] {
    engine::NullAudioSink& sink = *engine::AudioSystem::current().nullSink();
    // The sink's samples are interleaved in pairs, so every second value, from the first on, is
    // the left channel. Just the frames of the last pump are taken, which is what one step
    // produced.
    std::vector<float> both = sink.recent(sink.lastPumpFrames()), left;
    for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
  };
  const std::vector<float>& tune = music->clip()->data();
  const std::vector<float>& boom = effect->clip()->data();

  // Read before the step, because the block mixed during that step starts at these positions. Read
  // afterwards, they would point past the samples being compared.
  long long m = position(music), b = position(effect);
  step();
  std::vector<float> left = heard();
  // Without this an empty block would pass the loop below with nothing compared.
  ASSERT_GT(left.size(), 100u);
  // Output frame i must be the sum of both clips at their own offsets, music at 0.5 and the effect
  // at 0.25. With the music at sample 800, frame 5 is compared with tune sample 805; the modulo
  // carries the index round to the clip's start when playback wraps.
  for (std::size_t i = 0; i < left.size(); ++i)
    ASSERT_NEAR(left[i],
                0.5f * tune[std::size_t((m + i) % tune.size())] + 0.25f * boom[std::size_t((b + i) % boom.size())],
                1e-6f)
        << i;

  // Music switched off by the script: the effect alone.
  script<void>("MusicOff");
  EXPECT_FALSE(AudioManager::isMusic);
  // The effect played on during the earlier step, so its position has to be taken again.
  b = position(effect);
  step();
  left = heard();
  for (std::size_t i = 0; i < left.size(); ++i)
    ASSERT_NEAR(left[i], 0.25f * boom[std::size_t((b + i) % boom.size())], 1e-6f) << i;
  // The flag is static and TearDown leaves it alone; later tests expect music to be on.
  AudioManager::isMusic = true;
}

TEST_F(UiScriptTest, TexturesFromLocalFilesAnswerTheScriptOnceEach) {
  auto red = media_fixtures::SolidRgba(3, 2, 255, 0, 0);
  std::string png = file("red.png", engine::EncodePng(3, 2, red.data()));
  std::vector<media_fixtures::WebpFrameSpec> frames;
  for (int i = 0; i < 3; ++i) frames.push_back({media_fixtures::SolidRgba(4, 2, 0, std::uint8_t(40 * i), 0), 100});
  std::string webp = file("three.webp", media_fixtures::EncodeWebpAnimation(4, 2, frames));
  // Built after the file() calls because they set folder_. The folder exists and this name was
  // never written, so the load fails on the file itself.
  std::string missing = "file://" + (folder_ / "nothing.png").string();

  script<void>("LoadTextures", png, webp, missing);
  stepUntil([&] { return script<int>("TextureAnswers") == 4; });
  // Extra frames after the fourth answer, so that a callback delivered twice would raise the count
  // checked next.
  steps(3);
  EXPECT_EQ(script<int>("TextureAnswers"), 4);
  // The animation's frames carry running times: three durations of 100 give 100, 200 and 300. The
  // missing file still answers, with null.
  EXPECT_EQ(script<std::string>("TextureResults"), "1 3x2 1 | 3x2 red 1 | 4x2@100 4x2@200 4x2@300 | null");
}

TEST_F(UiScriptTest, KeysReachTheLastListenerUntilTheScriptRemovesIt) {
  script<void>("ListenForKeys");
  engine::Input::injectKeyDown(engine::KeyCode::Return);
  engine::Input::injectKeyDown(engine::KeyCode::Escape);
  step();
  // Two keys went down in the frame, yet there is one entry: Escape, code 27, at the second
  // listener. Nothing has reached the first one.
  EXPECT_EQ(script<std::string>("Keys"), "second 27;");

  script<void>("DropSecond");
  ASSERT_EQ(InputManage::instance->InputListionList.size(), 1u);
  engine::Input::injectKeyUp(engine::KeyCode::Return);
  engine::Input::injectKeyUp(engine::KeyCode::Escape);
  // The releases get a frame of their own, so the tap that follows is a fresh press of Return and
  // reaches the first listener as 13.
  step();
  engine::Input::injectKeyTap(engine::KeyCode::Return);
  step();
  EXPECT_EQ(script<std::string>("Keys"), "second 27;first 13;");
}

TEST_F(UiScriptTest, InputFieldCallbacksPauseAndAFailedSceneLoad) {
  script<std::string>("BuildLayer");
  // The keyboard as the platform measures it: 2340 - 120 - 1404 pixels with the input dialog.
  engine::SoftKeyboard::setState({true, 1404, true, 120, 2340});
  EXPECT_EQ(script<std::string>("UseInputField"), "select;changed abc;deselect; height 816");
  // The keyboard state is set globally, so it is put back as soon as the height, 2340 - 120 - 1404
  // = 816, has been read.
  engine::SoftKeyboard::reset();

  script<void>("ListenToTheShell");
  steps(3);
  player().pause(true);
  player().pause(false);
  EXPECT_EQ(script<std::string>("ShellEvents"),
            "paused True;paused False; scene nowhere");  // a failed load never reports
}

}  // namespace

// The module's lists and tables that scripts read as fields are the native ones.
class LiveFieldsTest : public UiScriptTest {
 protected:
  template <class R>
  R live(const char* name) {
    return testing_support::callScriptStatic<R>(*domain_, "UiTests.LiveFields", name);
  }
};

// Each side registers one canvas and looks up the other's. The script also gets the usual
// dictionary exceptions, for a key added twice and for a key that isn't there, and the final 2
// matches the two names listed.
TEST_F(LiveFieldsTest, TheCanvasRegistryIsOneTableForScriptsAndNativeCode) {
  engine::GameObject* native = engine::GameObject::Create("native canvas");
  LoadScenesManage::AddCanvas("native_scene", native);
  EXPECT_EQ(live<std::string>("Canvases"),
            "True True native canvas native_scene,script_scene ArgumentException KeyNotFoundException 2");
  const engine::Ref<engine::GameObject>* registered = LoadScenesManage::CanvasList.find("script_scene");
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->tryGet(), engine::GameObject::Find("script canvas"));
  // The table is static and isn't cleared by TearDown.
  LoadScenesManage::CanvasList.Clear();
}

// Of the recorded positions 10 and 5 come back negated, while 7, on the ignore list, keeps its
// sign.
TEST_F(LiveFieldsTest, MirroringUsesTheEntriesAndIgnoreListsTheScriptChanged) {
  // Recorded x 10 and 7 at creation; then "by script" recorded at 5 and "ignored" left alone.
  EXPECT_EQ(live<std::string>("Mirrors"), "2 10 True | True -10 -5 7 LowerRight True 0");
  auto* text = engine::GameObject::Find("label")->GetComponent<engine::Text>();
  EXPECT_EQ(text->alignment(), engine::TextAnchor::LowerLeft);
}

TEST_F(LiveFieldsTest, ARecordedChildThatWasDestroyedEnumeratesAsNone) {
  engine::GameObject* row = engine::GameObject::Create("row");
  for (auto [name, x] : {std::pair{"gone", 10.0f}, std::pair{"kept", 4.0f}}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(row->transform());
    child->transform()->setLocalPosition({x, 0, 0});
  }
  // Added after the children are in place, so that the positions recorded are 10 and 4.
  row->AddComponent<ky_lrPos>();
  engine::Object::Destroy(engine::GameObject::Find("gone"));
  step();
  // Calls the script directly because live() passes no arguments.
  EXPECT_EQ(testing_support::callScriptStatic<std::string>(*domain_, "UiTests.LiveFields", "Recorded", row),
            "gone:10,kept:4");
}

TEST_F(LiveFieldsTest, AListenerAddedThroughTheStackListHearsTheKeys) {
  EXPECT_EQ(live<std::string>("ListenThroughTheList"), "2 True");
  // The script added to the list it was handed; the native stack having grown shows that it wasn't
  // a copy.
  ASSERT_EQ(InputManage::instance->InputListionList.size(), 2u);
  engine::Input::injectKeyTap(engine::KeyCode::Escape);
  step();
  EXPECT_EQ(live<std::string>("Heard"), "second 27");
}

TEST_F(LiveFieldsTest, ANativeListenerOnTheStackReadsAsOneDelegateThatCallsIt) {
  std::vector<int> keys;
  InputManage::instance->Add(KeyCodeListener([&](engine::KeyCode key) { keys.push_back(static_cast<int>(key)); }));
  EXPECT_EQ(live<std::string>("NativeListener"), "True True");
  // No key is injected and no frame stepped, so the single 13 can have come only from the script
  // calling the delegate.
  EXPECT_EQ(keys, std::vector<int>{13});
}

TEST_F(LiveFieldsTest, TheFrameCachesAreReadAndFilledInPlace) {
  // Two frames that differ in byte count, delay and number, so the script's answer shows which one
  // it read: 0.25 and 6 belong to the second.
  TextureManage::cacheWebpByte.Set("anim", {{{1, 2, 3, 4}, 0.1f, 1}, {{1, 2, 3, 4, 5, 6}, 0.25f, 2}});
  TextureManage::cacheWebpSize.Set("anim", {8, 6});
  EXPECT_EQ(live<std::string>("Caches"), "2 2 0.25 6 8x6 True 2");
  const auto& frames = TextureManage::cacheWebpByte.at("anim");
  // The third frame was appended by the script to the list that native code had cached. Its delay
  // of 0.5, like 0.25 above, is exact in binary, so comparing with == is sound.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2].png, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(frames[2].delay, 0.5f);
  EXPECT_EQ(frames[2].frame, 3);
  EXPECT_EQ(TextureManage::cacheWebpSize.at("script"), std::make_pair(4, 5));
  ASSERT_EQ(TextureManage::cacheWebpByte.at("script").size(), 1u);
  EXPECT_EQ(TextureManage::cacheWebpByte.at("script")[0].png, (std::vector<std::uint8_t>{9}));
}

TEST_F(LiveFieldsTest, ACallbackNativeCodeSetIsOneDelegateThatMinusEqualsRemoves) {
  EXPECT_EQ(live<std::string>("NativeCallbackIdentity"), "True True True");
}

namespace {

// The text widgets of a template through the facade: the typewriter a unit at a time with
// its picture, Util_Text on an emoji text (a Text to scripts), and right-to-left re-wrapping.
class TextWidgetsScript : public UiScriptTest {
 protected:
  template <class R, class... A>
  R widgets(const char* name, A... args) {
    return testing_support::callScriptStatic<R>(*domain_, "UiTests.TextWidgets", name, args...);
  }
};

TEST_F(TextWidgetsScript, AGameTypesARichTextMeasuresAndWrapsRightToLeft) {
  RegisterUiModuleComponentTypes();  // the template's text widgets
  auto* root = engine::GameObject::Create("UIRootCanvas", true);
  root->AddComponent<engine::Canvas>();
  widgets<void>("Load");
  stepUntil([&] { return widgets<bool>("Loaded"); });
  // A timeout inside stepUntil doesn't leave this test, so the condition is asserted here before
  // the widgets are used.
  ASSERT_TRUE(widgets<bool>("Loaded"));
  step();  // the typewriter starts and splits its text

  // "ab", the markup, "cd": five units; the markup comes whole, laid out as spaces.
  const char* seen[] = {"5:", "5:a", "5:ab", "5:ab_", "5:ab_c", "5:ab_cd"};
  // One more unit is shown on each pass. Up to two units the text is compared whole; from the
  // third on, the markup's run of spaces, seen as underscores, has no fixed length here and is
  // checked by its start.
  for (int len = 0; len <= 5; ++len) {
    const std::string shown = widgets<std::string>("Type", len);
    if (len < 3) {
      EXPECT_EQ(shown, seen[len]) << len;
    } else {
      EXPECT_EQ(shown.substr(0, 5), "5:ab_") << len;
      // Takes the run of underscores at the end of the text. At length 3 the markup is last and
      // the run is longer than three; at 4 and 5 the text ends in a letter, so the run is empty.
      EXPECT_EQ(shown.substr(shown.find_last_not_of('_') + 1).size() > 3, len == 3) << shown;
    }
    // For lengths below 3 the wait that follows is met at once by an empty list, so these frames
    // give a picture shown too early time to appear.
    steps(2);
    const std::string pictures = len < 3 ? "" : "ui/icons&coin+coin;";
    stepUntil([&] { return widgets<std::string>("Pictures") == pictures; }, 10);  // the sprite loads
    // Repeats the condition as a comparison, so a failure prints the pictures found and the
    // length.
    EXPECT_EQ(widgets<std::string>("Pictures"), pictures) << len;
  }
  EXPECT_EQ(widgets<std::string>("NegativeLength"), "len");
  // The placeholder counts as one unit and the x as another, hence 2. The explicit std::string
  // matters: the argument types are deduced, and a bare literal would make the thunk take a const
  // char pointer.
  EXPECT_EQ(widgets<std::string>("Retype", std::string("{}x")), "2");
  steps(2);
  // The coin stays where it was, pooled; the placeholder is new.
  EXPECT_EQ(widgets<std::string>("Pictures"), "ui/icons&coin+coin;img+none;");

  // The text fits its 700 units, so limiting it to its rectangle adds no "...".
  EXPECT_EQ(widgets<std::string>("Measure"), "True True True word True False Text");
  // With true the lines are stacked in reverse: the wrap gives "one two" and "three four", and the
  // later line comes first. With false, even a longer text is returned in its own order, unbroken.
  EXPECT_EQ(widgets<std::string>("RightToLeft", true, std::string("one two three four")),
            "three four|one two ky_TextLeftEnter");
  EXPECT_EQ(widgets<std::string>("RightToLeft", false, std::string("one two three four five")),
            "one two three four five ky_TextLeftEnter");
}

}  // namespace
