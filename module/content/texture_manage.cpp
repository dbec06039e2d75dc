#include "module/content/texture_manage.h"

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/net/web_request.h"
#include "module/content/texture_manage_logs.h"

namespace {

template <class Action>
void requireAction(const Action& action, const char* name) {
  if (!action) throw engine::ArgumentNullException(std::string("Value cannot be null.\nParameter name: ") + name);
}

// Sends a GET for the URL; the routine waits on the returned operation.
std::shared_ptr<engine::AsyncOperation> send(const std::shared_ptr<engine::WebRequest>& request) {
  return request->SendWebRequest();
}

bool failed(const engine::WebRequest& request) {
  return request.result() != engine::WebRequestResult::Success;
}

}  // namespace

void TextureManage::Awake() {
  if (TextureManage* live = Instance(); live && live != this) {
    engine::Object::Destroy(this);
    return;
  }
  _instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

TextureManage::imagetype TextureManage::CheckImgType(std::span<const std::uint8_t> bytes,
                                                     std::string* code) {
  std::string text;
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

void TextureManage::GetLocalTextureListDataWithFrameInfo(const std::string& path,
                                                         FrameListAction action,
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
  const std::vector<std::uint8_t>& bytes = request->data();
  std::string code;
  std::shared_ptr<FrameList> list;
  switch (CheckImgType(bytes, &code)) {
    case imagetype::jpg:
    case imagetype::png:
      list = stillImageFrames(bytes, url);
      break;
    case imagetype::gif:
      list = gifFrames(bytes, url, actionFrameInfo);
      break;
    case imagetype::webp:
      list = webpFrames(bytes, url, actionFrameInfo);
      break;
    case imagetype::bmp:
    case imagetype::outher:
      engine::Debug::Log("其他类型的code:" + code +
                         (local ? "\npath:" : "\nurl:") + url);
      list = wholeGifFrames(bytes, url);
      break;
  }
  request->Dispose();
  action(std::move(list));
}

void TextureManage::GetTextureData(const std::string& url, TextureAction data) {
  requireAction(data, "data");
  if (url.empty()) {
    texture_manage_logs::EmptyUrl();
    data(nullptr);
    return;
  }
  StartCoroutine(textureRoutine(url, std::move(data)));
}

engine::Routine TextureManage::textureRoutine(std::string url, TextureAction data) {
  auto request = engine::WebRequest::Get(url);
  co_yield send(request);
  std::string error = request->error();
  engine::Texture2D* texture = failed(*request) ? nullptr : stillTexture(request->data(), &error);
  request->Dispose();
  data(texture);
  if (!texture) texture_manage_logs::LoadError(error, url);
}

void TextureManage::GetGifTextureData(const std::string& url, FrameListAction data) {
  requireAction(data, "data");
  if (url.empty()) {
    texture_manage_logs::EmptyUrl();
    data(nullptr);
    return;
  }
  StartCoroutine(gifRoutine(url, std::move(data)));
}

engine::Routine TextureManage::gifRoutine(std::string url, FrameListAction data) {
  auto request = engine::WebRequest::Get(url);
  co_yield send(request);
  if (failed(*request)) {
    std::string error = request->error();
    request->Dispose();
    data(nullptr);
    texture_manage_logs::LoadError(error, url);
    co_return;
  }
  std::shared_ptr<FrameList> list = wholeGifFrames(request->data(), url);
  data(std::move(list));
  request->Dispose();
}

void TextureManage::GetWebpTextureData(const std::string& url, WebpFrameListAction data) {
  requireAction(data, "data");
  if (url.empty()) {
    texture_manage_logs::EmptyUrl();
    data(nullptr);
    return;
  }
  StartCoroutine(webpRoutine(url, std::move(data)));
}

engine::Routine TextureManage::webpRoutine(std::string url, WebpFrameListAction data) {
  auto request = engine::WebRequest::Get(url);
  co_yield send(request);
  if (failed(*request)) {
    std::string error = request->error();
    request->Dispose();
    data(nullptr);
    texture_manage_logs::LoadError(error, url);
    co_return;
  }
  std::shared_ptr<WebpFrameList> list = webpTimedFrames(request->data(), url);
  data(std::move(list));
  request->Dispose();
}

void TextureManage::Clear() {
  cacheWebpByte.Clear();
  cacheWebpSize.Clear();
}

void TextureManage::CleanUp() {
  engine::Debug::Log("Fendo TextureManager CleanUp");
  Clear();
  if (TextureManage* live = Instance(); live && live->gameObject())
    engine::Object::Destroy(live->gameObject());
  _instance.reset();
}
