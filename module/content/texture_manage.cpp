/*
 * Fetches image bytes by web request and hands them to the decoder that fits, each load running as
 * a coroutine on the component. The frame-list calls pick the decoder from the first two bytes,
 * while the single-type calls go through fetchThenAnswer with a fixed one. Callbacks are checked
 * before a request starts, and failed fetches are answered with null. Awake registers the one
 * shared instance; CleanUp empties the static caches, destroys that instance's object and then
 * drops the reference.
 */
#include "module/content/texture_manage.h"

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/net/web_request.h"
#include "module/content/texture_manage_logs.h"

namespace {

template <class Action>
void requireAction(const Action& action, const char* name) {
  // Throws in the caller's own call, before any coroutine starts, so a missing callback shows up
  // at once and not after a download.
  if (!action) throw engine::ArgumentNullException(engine::ParamName(name));
}

// Sends a GET for the URL; the routine waits on the returned operation.
std::shared_ptr<engine::AsyncOperation> send(const std::shared_ptr<engine::WebRequest>& request) {
  return request->SendWebRequest();
}

bool failed(const engine::WebRequest& request) { return request.result() != engine::WebRequestResult::Success; }

}  // namespace

void TextureManage::Awake() {
  if (TextureManage* live = Instance(); live && live != this) {
    // A second component removes only itself, not its game object, and the registered one stays in
    // place.
    engine::Object::Destroy(this);
    return;
  }
  _instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

TextureManage::imagetype TextureManage::CheckImgType(std::span<const std::uint8_t> bytes, std::string* code) {
  std::string text;
  // The two values are joined in decimal without a separator: bytes 71 and 73 give "7173", the gif
  // row. Fewer than two bytes leave the code empty, which ends as outher.
  if (bytes.size() >= 2) text = std::to_string(bytes[0]) + std::to_string(bytes[1]);
  if (code) *code = text;
  // "225216" is not JPEG's code ("255216", which the png row takes); it is kept as it stands.
  if (text == "225216") return imagetype::jpg;
  if (text == "7173") return imagetype::gif;
  if (text == "6677") return imagetype::bmp;
  if (text == "13780" || text == "255216") return imagetype::png;
  if (text == "8273") return imagetype::webp;
  return imagetype::outher;
}

void TextureManage::GetTextureListData(const std::string& url, FrameListAction action) {
  GetTextureListDataWithFrameInfo(url, std::move(action), nullptr);
}

void TextureManage::GetTextureListDataWithFrameInfo(const std::string& url, FrameListAction action,
                                                    FrameInfoAction actionFrameInfo) {
  requireAction(action, "action");
  StartCoroutine(frameListRoutine(url, std::move(action), std::move(actionFrameInfo), false));
}

void TextureManage::GetLocalTextureListData(const std::string& path, FrameListAction action) {
  GetLocalTextureListDataWithFrameInfo(path, std::move(action), nullptr);
}

void TextureManage::GetLocalTextureListDataWithFrameInfo(const std::string& path, FrameListAction action,
                                                         FrameInfoAction actionFrameInfo) {
  requireAction(action, "action");
  StartCoroutine(frameListRoutine(path, std::move(action), std::move(actionFrameInfo), true));
}

engine::Routine TextureManage::frameListRoutine(std::string url, FrameListAction action,
                                                FrameInfoAction actionFrameInfo, bool local) {
  auto request = engine::WebRequest::Get(url);
  co_yield send(request);
  if (failed(*request)) {
    texture_manage_logs::LoadError(request->error(), url);
    request->Dispose();
    action(nullptr);
    co_return;
  }
  // This refers to the request's own data, so Dispose has to wait until decoding is done.
  const std::vector<std::uint8_t>& bytes = request->data();
  std::string code;
  std::shared_ptr<FrameList> list;
  switch (CheckImgType(bytes, &code)) {
    case imagetype::jpg:
    case imagetype::png:
      list = stillImageFrames(bytes, url);
      break;
    case imagetype::gif:
      // The frame-info callback runs inside the decoder, so it arrives before the list does. Still
      // images and the fallback branch below never call it.
      list = gifFrames(bytes, url, actionFrameInfo);
      break;
    case imagetype::webp:
      list = webpFrames(bytes, url, actionFrameInfo);
      break;
    case imagetype::bmp:
    case imagetype::outher:
      engine::Debug::Log("其他类型的code:" + code + (local ? "\npath:" : "\nurl:") + url);
      list = wholeGifFrames(bytes, url);
      break;
  }
  request->Dispose();
  action(std::move(list));
}

namespace {

// The single-image and whole-animation calls: an empty address is answered at once.
template <class Action>
bool answeredEmptyUrl(const std::string& url, const Action& data) {
  // The callback check comes first, so a null callback throws even when the address is empty.
  requireAction(data, "data");
  if (!url.empty()) return false;
  texture_manage_logs::EmptyUrl();
  data(nullptr);
  return true;
}

// Fetches the URL and answers with what decode makes of the bytes; a failed fetch, or bytes
// that decode sets a failure for, answers null, then logs.
template <class Result, class Decode>
engine::Routine fetchThenAnswer(std::string url, std::function<void(Result)> data, Decode decode) {
  auto request = engine::WebRequest::Get(url);
  co_yield send(request);
  bool fetched = !failed(*request);
  // Copied because the log line is written after Dispose. It starts as the request's text, and
  // decode may replace it.
  std::string error = request->error();
  Result result{};
  if (fetched) result = decode(request->data(), url, &error);
  request->Dispose();
  data(std::move(result));
  if (!fetched || !error.empty()) texture_manage_logs::LoadError(error, url);
}

// A decoder that logs its own failures.
template <class Result>
auto selfLogging(Result (*decode)(std::span<const std::uint8_t>, const std::string&)) {
  // The error pointer is ignored, so a decoding failure is not logged a second time by
  // fetchThenAnswer.
  return [decode](std::span<const std::uint8_t> bytes, const std::string& url, std::string*) {
    return decode(bytes, url);
  };
}

}  // namespace

void TextureManage::GetTextureData(const std::string& url, TextureAction data) {
  if (answeredEmptyUrl(url, data)) return;
  // Bytes that are no image fail as the texture request would: null first, then the line.
  StartCoroutine(fetchThenAnswer<engine::Texture2D*>(
      url, std::move(data), [](std::span<const std::uint8_t> bytes, const std::string&, std::string* failure) {
        engine::Texture2D* texture = stillTexture(bytes, failure);
        // Without a text here, fetchThenAnswer would take the null texture for a success and log
        // nothing.
        if (!texture && failure->empty()) *failure = "the data is not an image";
        return texture;
      }));
}

void TextureManage::GetGifTextureData(const std::string& url, FrameListAction data) {
  if (answeredEmptyUrl(url, data)) return;
  StartCoroutine(fetchThenAnswer<std::shared_ptr<FrameList>>(url, std::move(data), selfLogging(&wholeGifFrames)));
}

void TextureManage::GetWebpTextureData(const std::string& url, WebpFrameListAction data) {
  if (answeredEmptyUrl(url, data)) return;
  StartCoroutine(fetchThenAnswer<std::shared_ptr<WebpFrameList>>(url, std::move(data), selfLogging(&webpTimedFrames)));
}

void TextureManage::Clear() {
  // Both caches are keyed by URL and LoadTexture2DData needs an entry in each, so they are emptied
  // together.
  cacheWebpByte.Clear();
  cacheWebpSize.Clear();
}

void TextureManage::CleanUp() {
  engine::Debug::Log("Fendo TextureManager CleanUp");
  Clear();
  // The whole game object goes, unlike in Awake. The reference is reset last because Instance()
  // reads it.
  if (TextureManage* live = Instance(); live && live->gameObject()) engine::Object::Destroy(live->gameObject());
  _instance.reset();
}
