// The frame algorithms of TextureManage: still images, GIF frames through the token reader
// (with the frame info and the cache), whole GIFs, WebP frames through the animation decoder,
// and rebuilding cached frames into textures.
#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/image/gif_decoder.h"
#include "engine/image/image_size.h"
#include "engine/image/webp_animation.h"
#include "engine/math/float_to_int.h"
#include "module/content/frame_textures.h"
#include "module/content/texture_manage.h"
#include "module/content/texture_manage_logs.h"
#include "module/framework/pelmar_log.h"

namespace {

template <class List>
void destroyTextures(const List& list) {
  for (const auto& entry : list) engine::Object::DestroyImmediate(entry.first);
}

// How many frames past the first stay textures: the frames of about half a second, or half
// the frames of an animation shorter than a second.
int framesToKeep(float total, int count) {
  if (total >= 1.0f) return engine::saturatingToInt32(0.5 / double(total) * count);
  return int(std::ceil(count * 0.5));
}

int milliseconds(float seconds) { return engine::saturatingToInt32(seconds * 1000.0f); }

void noteReload(const std::string& url) {
  if (TextureManage::cacheWebpByte.ContainsKey(url)) Pelmar_log::l("LoadGifData url exist:" + url, "");
}

}  // namespace

engine::Texture2D* TextureManage::stillTexture(std::span<const std::uint8_t> bytes, std::string* error) {
  int width = 0, height = 0;
  if (engine::ReadImageSize(bytes.data(), bytes.size(), &width, &height)) {
    if (std::string refused = engine::checkImageSize(width, height, imageLimits); !refused.empty()) {
      *error = refused;
      return nullptr;
    }
  }
  return engine::Texture2D::FromImage(bytes.data(), bytes.size(), error, imageLimits.maxDecodedBytes);
}

std::shared_ptr<TextureManage::FrameList> TextureManage::stillImageFrames(std::span<const std::uint8_t> bytes,
                                                                          const std::string& url) {
  std::string error;
  engine::Texture2D* texture = stillTexture(bytes, &error);
  if (!texture) {
    texture_manage_logs::LoadError(error, url);
    return nullptr;
  }
  auto list = std::make_shared<FrameList>();
  list->emplace_back(texture, 1.0f);
  return list;
}

std::shared_ptr<TextureManage::FrameList> TextureManage::gifFrames(std::span<const std::uint8_t> bytes,
                                                                   const std::string& url,
                                                                   const FrameInfoAction& actionFrameInfo) {
  if (actionFrameInfo) noteReload(url);
  std::string error;
  auto reader = engine::GifTokenReader::Open(bytes, imageLimits, &error);
  if (!reader) {
    texture_manage_logs::LoadError(error, url);
    return nullptr;
  }
  auto list = std::make_shared<FrameList>();
  std::vector<CachedFrame> cache;
  int n = 1;  // the number of the next frame
  float maxDelay = 0.0f;
  using Token = engine::GifTokenReader::Token;
  for (Token token = reader->Next(); token != Token::End; token = reader->Next()) {
    if (token == Token::Error) {
      destroyTextures(*list);
      texture_manage_logs::LoadError(reader->error(), url);
      return nullptr;
    }
    if (token == Token::Comment) engine::Debug::Log(reader->comment());
    if (token != Token::Image) continue;
    const engine::AnimationFrame& frame = reader->frame();
    engine::Texture2D* texture = frame_textures::FromGifFrame(frame);
    if (actionFrameInfo) {
      maxDelay = std::max(maxDelay, frame.delay);
      cache.push_back({texture->EncodeToPNG(), frame.delay, n});
      ++n;
    }
    list->emplace_back(texture, frame.delay);
  }
  if (actionFrameInfo) {
    // As the loader has always reported it: n is the frame count plus one, and the total is
    // the longest delay times n.
    float total = maxDelay * float(n);
    int keep = framesToKeep(total, n);
    actionFrameInfo(n, keep, milliseconds(total));
    cacheWebpByte.Set(url, std::move(cache));
    cacheWebpSize.Set(url, {reader->screenWidth(), reader->screenHeight()});
    for (int i = n - 2; i >= keep + 1 && i < int(list->size()); --i) {
      engine::Object::DestroyImmediate((*list)[std::size_t(i)].first);
      list->erase(list->begin() + i);
    }
  }
  return list;
}

std::shared_ptr<TextureManage::FrameList> TextureManage::wholeGifFrames(std::span<const std::uint8_t> bytes,
                                                                        const std::string& url) {
  std::string error;
  auto decoded = engine::DecodeGif(bytes, imageLimits, &error);
  if (!decoded) {
    texture_manage_logs::LoadError(error, url);
    return nullptr;
  }
  auto list = std::make_shared<FrameList>();
  for (const engine::AnimationFrame& frame : decoded->frames)
    list->emplace_back(frame_textures::FromGifFrame(frame), frame.delay);
  return list;
}

namespace {

// Opens the WebP decoder the loader's way (the library's default options) and writes its
// "count width/height" line. Null when the data cannot be opened; *refused is set when it is
// beyond the limits.
std::unique_ptr<engine::WebpAnimationDecoder> openWebp(std::span<const std::uint8_t> bytes,
                                                       const engine::ImageLimits& limits, std::string* refused) {
  engine::WebpAnimationDecoder::Info header;
  std::string error;
  std::unique_ptr<engine::WebpAnimationDecoder> decoder;
  if (engine::WebpAnimationDecoder::ReadInfo(bytes, &header, &error)) {
    *refused = engine::checkImageSize(header.canvasWidth, header.canvasHeight, limits);
    if (refused->empty()) *refused = engine::checkFrameCount(header.frameCount, limits);
    if (refused->empty())
      *refused =
          engine::checkDecodedBytes(header.canvasWidth, header.canvasHeight, std::max(header.frameCount, 1), limits);
    if (!refused->empty()) return nullptr;
    decoder =
        engine::WebpAnimationDecoder::Create(bytes, engine::WebpAnimationDecoder::DefaultOptions(), limits, &error);
  }
  engine::WebpAnimationDecoder::Info info = decoder ? decoder->info() : engine::WebpAnimationDecoder::Info{};
  engine::Debug::LogWarning(std::to_string(unsigned(info.frameCount)) + " " +
                            std::to_string(unsigned(info.canvasWidth)) + "/" +
                            std::to_string(unsigned(info.canvasHeight)));
  return decoder;
}

// The decoder's next canvas as an upright texture, and its end time; null (logged) when the
// frame cannot be decoded.
engine::Texture2D* nextWebpTexture(engine::WebpAnimationDecoder& decoder, const std::string& url, int* timestamp) {
  const std::uint8_t* pixels = nullptr;
  if (!decoder.GetNext(&pixels, timestamp)) {
    texture_manage_logs::LoadError("a WebP frame cannot be decoded", url);
    return nullptr;
  }
  return frame_textures::FromWebpCanvas(pixels, decoder.info().canvasWidth, decoder.info().canvasHeight);
}

}  // namespace

std::shared_ptr<TextureManage::FrameList> TextureManage::webpFrames(std::span<const std::uint8_t> bytes,
                                                                    const std::string& url,
                                                                    const FrameInfoAction& actionFrameInfo) {
  std::string refused;
  auto decoder = openWebp(bytes, imageLimits, &refused);
  if (!refused.empty()) {
    texture_manage_logs::LoadError(refused, url);
    return nullptr;
  }
  engine::WebpAnimationDecoder::Info info = decoder ? decoder->info() : engine::WebpAnimationDecoder::Info{};
  int keep = 5;
  float total = 0.0f;
  int previous = 1;  // the loader has always started here, which makes the first frame 1 ms short
  if (actionFrameInfo) noteReload(url);
  std::vector<CachedFrame> cache;
  auto list = std::make_shared<FrameList>();
  for (int i = 0; i < info.frameCount; ++i) {
    int timestamp = 0;
    engine::Texture2D* texture = nextWebpTexture(*decoder, url, &timestamp);
    if (!texture) {
      destroyTextures(*list);
      return nullptr;
    }
    float delay = float(std::max(timestamp - previous, 0)) / 1000.0f;
    total += delay;
    previous = timestamp;
    if (!actionFrameInfo) {
      list->emplace_back(texture, delay);
      continue;
    }
    cache.push_back({texture->EncodeToPNG(), delay, i + 1});
    if (i == 1) {
      // As the loader has always reported it: from here the total counts this delay for
      // every frame, and the later delays once more.
      total = delay * float(info.frameCount);
      keep = framesToKeep(total, info.frameCount);
    }
    if (i < keep + 1)
      list->emplace_back(texture, delay);
    else
      engine::Object::DestroyImmediate(texture);
  }
  if (actionFrameInfo) {
    actionFrameInfo(info.frameCount, keep, milliseconds(total));
    cacheWebpByte.Set(url, std::move(cache));
    cacheWebpSize.Set(url, {info.canvasWidth, info.canvasHeight});
  }
  if (decoder) decoder->Reset();
  return list;
}

std::shared_ptr<TextureManage::WebpFrameList> TextureManage::webpTimedFrames(std::span<const std::uint8_t> bytes,
                                                                             const std::string& url) {
  std::string refused;
  auto decoder = openWebp(bytes, imageLimits, &refused);
  if (!refused.empty()) {
    texture_manage_logs::LoadError(refused, url);
    return nullptr;
  }
  auto list = std::make_shared<WebpFrameList>();
  if (!decoder) return list;
  const auto& info = decoder->info();
  for (int i = 0; i < info.frameCount; ++i) {
    int timestamp = 0;
    engine::Texture2D* texture = nextWebpTexture(*decoder, url, &timestamp);
    if (!texture) {
      destroyTextures(*list);
      return nullptr;
    }
    list->emplace_back(texture, timestamp);
  }
  decoder->Reset();
  return list;
}

std::shared_ptr<TextureManage::FrameList> TextureManage::LoadTexture2DData(const std::string& url, int frameFromNum,
                                                                           int frameToNum,
                                                                           std::shared_ptr<FrameList> originList) {
  const std::vector<CachedFrame>* cached = cacheWebpByte.find(url);
  const std::pair<int, int>* size = cacheWebpSize.find(url);
  if (!cached || !size) return originList;
  std::size_t k = 0;
  for (const CachedFrame& frame : *cached) {
    if (frame.frame < frameFromNum || frame.frame > frameToNum) continue;
    // The caller's list is read at the first frame selected: without one, that fails.
    if (!originList) throw engine::NullReferenceException("Object reference not set to an instance of an object.");
    if (k < originList->size()) {
      // A texture of the list that is gone fails as any use of a destroyed object does.
      auto& entry = (*originList)[k];
      entry.first->LoadImage(frame.png.data(), frame.png.size());
      entry.first->Apply();
    } else {
      engine::Texture2D* texture = engine::Texture2D::Create(size->first, size->second);
      texture->LoadImage(frame.png.data(), frame.png.size());
      texture->Apply();
      originList->emplace_back(texture, frame.delay);
    }
    ++k;
  }
  return originList;
}
