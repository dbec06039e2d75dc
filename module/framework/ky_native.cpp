/*
 * Carries messages between the host and the module through one table of listeners and the
 * scheduler. An incoming text is checked and parsed, its key is lowered and looked up, and a
 * delayed call then hands the shared parsed object to the listener. An outgoing message is copied
 * into a delayed call that ends in SendToJava. The table is static, so listeners belong to the
 * process and not to one bridge component, while incoming calls are queued under the bridge object
 * that received them.
 */
#include "module/framework/ky_native.h"

#include <memory>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/json_depth.h"
#include "module/content/version_manager.h"
#include "module/framework/ky_player_prefs.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/framework/native_android.h"
#include "module/framework/pelmar_log.h"
#include "module/framework/util_json.h"

namespace kyFramework {
namespace {

constexpr const char* kStartTag = "kyNative.Start";
constexpr const char* kSendKey = "kyNative.SendToNative";
// Why a host text was refused, without any of its content: game-init messages carry user
// ids and secrets, and the parser's own messages quote the text.
std::optional<std::string> refusal(const Json& parsed) {
  // The order matters: find is asked only of an object, and is_string only of a member that
  // exists. A message that passes all four checks lets SendToGame read "key" without a test of its
  // own.
  if (parsed.is_discarded()) return "not JSON";
  if (!parsed.is_object()) return "not a JSON object";
  auto key = parsed.find("key");
  if (key == parsed.end()) return "no \"key\" member";
  if (!key->is_string()) return "\"key\" is not a text";
  return std::nullopt;
}

}  // namespace

kyNative::ListenerTable& kyNative::event_dict() {
  static ListenerTable table;
  return table;
}

std::string kyNative::lowerKey(const std::string& key) {
  std::string lower = key;
  // Shifts only the bytes A to Z, so the result does not depend on the locale and the bytes of a
  // multi-byte UTF-8 character stay whole: "PlayerPrefs" becomes "playerprefs".
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void kyNative::Awake() {
  // A newcomer gives up its whole game object while another bridge lives. Once that one is
  // destroyed, alive() is false and the next bridge to awake takes its place.
  if (ins.alive() && ins.unsafeGet() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  ins = engine::Ref<kyNative>(this);
  // Registered here and not in Start, so the preferences channel has its listener before Start
  // queues the first messages to the host.
  AddListener("playerprefs", &ky_PlayerPrefs::SendToGame);
}

void kyNative::Start() {
  // A second bridge has already asked for its object's end in Awake: it does nothing more.
  if (gameObject()->destroyPending()) return;
  Pelmar_log::l("kyNative Init !!!!", kStartTag);
  if (ins.tryGet() == this) {
    SendToNative("native", "start");
    SendToNative("pel", "start");
  }
  Pelmar_log::l("SDK version: " + Manager::VersionManager::CVersion(), kStartTag);
}

bool kyNative::SendToGame(const std::string& data) { return SendToGame(ParseHostMessage(data)); }

std::shared_ptr<const Json> kyNative::ParseHostMessage(const std::string& data) {
  if (engine::jsonTextDepth(data) > engine::kMaxJsonDepth) {
    engine::Debug::LogError("[Native] refused a host message: nested deeper than " +
                            std::to_string(engine::kMaxJsonDepth) + " levels");
    return nullptr;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which refusal tests first.
  auto parsed = std::make_shared<const Json>(Json::parse(data, nullptr, /*allow_exceptions=*/false));
  if (auto why = refusal(*parsed)) {
    engine::Debug::LogError("[Native] refused a host message: " + *why);
    return nullptr;
  }
  return parsed;
}

// The message must have passed ParseHostMessage: reading "key" below relies on it being present
// and a text. False means only a null message; a key without a listener is logged and still counts
// as accepted.
bool kyNative::SendToGame(std::shared_ptr<const Json> parsed) {
  if (!parsed) return false;
  const std::string& key = (*parsed)["key"].get_ref<const std::string&>();
  std::string lower = lowerKey(key);
  if (!event_dict().ContainsKey(lower)) {
    Loger::Debug("[Native] no found key: " + key);
    return true;
  }
  // The lambda shares ownership of the message, so it lives until the call runs. The listener is
  // looked up again at that time: one replaced meanwhile gets the message in its new form, and one
  // removed meanwhile makes callListener throw.
  ky_update::doLater(
      Key(static_cast<const engine::Object*>(this)), [lower, parsed] { callListener(lower, *parsed); }, 0.0f);
  return true;
}

void kyNative::callListener(const std::string& key, const Json& message) {
  const Listener* found = event_dict().find(key);
  if (!found || !*found)
    throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
  // A copy: the listener may replace or remove itself.
  Listener listener = *found;
  listener(message);
}

void kyNative::AddListener(const std::string& key, Listener action) {
  event_dict().Set(lowerKey(key), std::move(action));
}

void kyNative::RemoveListener(const std::string& key) { event_dict().Remove(lowerKey(key)); }

void kyNative::SendToNative(const std::string& key, const std::string& method, const StringMap* data) {
  std::shared_ptr<const StringMap> copy;
  // The caller's map may be gone when the call runs, as with the local map in
  // ky_PlayerPrefs::report, so the queued call owns a copy. A null map stays null up to
  // SendToJava.
  if (data) copy = std::make_shared<const StringMap>(*data);
  ky_update::doLater(
      Key(kSendKey),
      [key, method, copy] {
        // A failed send goes to the engine log only: a host-log report would be one more
        // message to the same failing host, and so on every frame.
        try {
          native_android::SendToJava(key, method, copy.get());
        } catch (const std::exception& e) {
          engine::Debug::LogError(std::string("[") + kSendKey + ".logic_later]" + e.what());
        }
      },
      0.0f);
}

void kyNative::LogToNative(const std::string& log) { SendToNative("log", log, nullptr); }

void kyNative::testSendToGame(const std::string& key, const std::string& method, const StringMap* data) {
  StringMap map;
  if (data)
    for (const auto& [name, value] : *data) map.Set(name, value);
  // Set after the caller's entries, so the argument wins over an entry of data that is also named
  // "method".
  map.Set("method", method);
  callListener(lowerKey(key), Util_Json::DictToJson(map));
}

void kyNative::testSendToGame(const std::string& key, const std::string& /*method*/, const std::string& msg) {
  // The parser's own failure text quotes the message; this one does not.
  Json parsed = engine::parseJsonWithinDepth(msg);
  if (parsed.is_discarded())
    throw engine::FormatException("testSendToGame: the message is not JSON nested at most " +
                                  std::to_string(engine::kMaxJsonDepth) + " levels deep");
  callListener(lowerKey(key), parsed);
}

void kyNative::Clear() { event_dict().Clear(); }

}  // namespace kyFramework
