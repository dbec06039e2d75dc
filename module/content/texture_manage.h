#pragma once
// TextureManage: loads images from web addresses and file URLs into textures for the game
// scripts: single PNG and JPEG images, and animated GIF and WebP images as lists of frames
// with their display times. With a frame-info callback it keeps only the first frames of an
// animation as textures, reports the frame count, the last kept index and the duration, and
// keeps every frame as PNG bytes in a per-URL cache, from which LoadTexture2DData rebuilds
// later frames.
//
// Images are bounded by imageLimits (canvas width and height, frame count, the bytes all the
// frames decode to, checked from the headers before any pixel is decoded): beyond them, or
// when the data cannot be fetched or decoded, the answer is the failure value (a null list or
// texture). An image is fetched once.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/image/animation_frame.h"
#include "engine/image/image_limits.h"
#include "engine/image/texture2d.h"

class TextureManage : public engine::Behaviour {
 public:
  enum class imagetype { jpg = 0, gif = 1, bmp = 2, png = 3, webp = 4, outher = 5 };

  // (texture, delay in seconds), in display order.
  using FrameList = std::vector<std::pair<engine::Ref<engine::Texture2D>, float>>;
  // (texture, the frame's end time in milliseconds).
  using WebpFrameList = std::vector<std::pair<engine::Ref<engine::Texture2D>, int>>;
  using FrameListAction = std::function<void(std::shared_ptr<FrameList>)>;
  using WebpFrameListAction = std::function<void(std::shared_ptr<WebpFrameList>)>;
  using TextureAction = std::function<void(engine::Texture2D*)>;
  // (frame count, index of the last frame kept as a texture, total duration in ms).
  using FrameInfoAction = std::function<void(int, int, int)>;

  struct CachedFrame {
    std::vector<std::uint8_t> png;
    float delay = 0.0f;
    int frame = 0;  // counted from 1
  };

  static inline engine::Ref<TextureManage> _instance;
  static TextureManage* Instance() { return _instance.tryGet(); }

  // Shared by every instance; emptied only by Clear.
  static inline engine::OrderedDictionary<std::string, std::vector<CachedFrame>> cacheWebpByte;
  static inline engine::OrderedDictionary<std::string, std::pair<int, int>> cacheWebpSize;

  // The bound on images from every source.
  static inline engine::ImageLimits imageLimits{2048, 2048, 500};

  void Awake() override;

  // The frame list of any supported image at the URL; the local forms take a path (a file
  // URL) and differ only in a log's wording. Actions must not be null; a null frame-info
  // action means no frame info and no caching.
  void GetTextureListData(const std::string& url, FrameListAction action);
  void GetTextureListDataWithFrameInfo(const std::string& url, FrameListAction action, FrameInfoAction actionFrameInfo);
  void GetLocalTextureListData(const std::string& path, FrameListAction action);
  void GetLocalTextureListDataWithFrameInfo(const std::string& path, FrameListAction action,
                                            FrameInfoAction actionFrameInfo);

  // Loads the cached frames numbered frameFromNum to frameToNum into the list's textures in
  // turn, appending entries beyond its end, and returns the list. A null list fails once a
  // cached frame is selected; an uncached URL returns the list as it was given.
  static std::shared_ptr<FrameList> LoadTexture2DData(const std::string& url, int frameFromNum, int frameToNum,
                                                      std::shared_ptr<FrameList> originList);

  void GetTextureData(const std::string& url, TextureAction data);
  void GetGifTextureData(const std::string& url, FrameListAction data);
  void GetWebpTextureData(const std::string& url, WebpFrameListAction data);

  static void Clear();
  static void CleanUp();

  // The decimal code of the first two bytes and the type it names.
  static imagetype CheckImgType(std::span<const std::uint8_t> bytes, std::string* code = nullptr);

 private:
  engine::Routine frameListRoutine(std::string url, FrameListAction action, FrameInfoAction actionFrameInfo,
                                   bool local);

  // The frame algorithms over downloaded bytes; null is the failure value.
  static std::shared_ptr<FrameList> stillImageFrames(std::span<const std::uint8_t> bytes, const std::string& url);
  static std::shared_ptr<FrameList> gifFrames(std::span<const std::uint8_t> bytes, const std::string& url,
                                              const FrameInfoAction& actionFrameInfo);
  static std::shared_ptr<FrameList> webpFrames(std::span<const std::uint8_t> bytes, const std::string& url,
                                               const FrameInfoAction& actionFrameInfo);
  static std::shared_ptr<FrameList> wholeGifFrames(std::span<const std::uint8_t> bytes, const std::string& url);
  static std::shared_ptr<WebpFrameList> webpTimedFrames(std::span<const std::uint8_t> bytes, const std::string& url);
  // A PNG or JPEG decoded into a texture; null with *error set.
  static engine::Texture2D* stillTexture(std::span<const std::uint8_t> bytes, std::string* error);
};
