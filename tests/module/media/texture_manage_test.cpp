/*
 * Drives TextureManage with image files written to disk and checks what its callbacks receive:
 * frame lists, frame info, single textures, or null after a failure. Most tests load through
 * LoadList, which steps frames until the answer arrives and checks that it comes once. Loading an
 * animation with frame info also fills the static caches, keyed by URL, from which
 * LoadTexture2DData later rebuilds frames. Other tests cover the size limits, format detection and
 * the single instance.
 */
#include "module/content/texture_manage.h"

#include <gtest/gtest.h>

#include "tests/module/media/media_fixture.h"

namespace media_testing {
namespace {

using engine::Color32;

bool SameColour(const Color32& a, const Color32& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// The texture's pixel, y counted from the top row as the image file counts it.
Color32 FromTop(const engine::Ref<engine::Texture2D>& texture, int x, int y) {
  // Texture rows count from the bottom. In a texture of height 3, y = 0 reads row 2 and y = 2
  // reads row 0.
  return texture->GetPixel32(x, texture->height() - 1 - y);
}

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

TEST_F(TextureManageTest, GifFramesWithFrameInfoAreTrimmedAndCached) {
  std::string url = File("ten.gif", GifOfFrames(10, 10));
  ListAnswer answer = LoadList(url, true);
  ASSERT_TRUE(answer.list);
  // For ten frames of 100 ms the callback gets 11, one more than the frames, and 11 × 100 = 1100
  // ms. The list holds five textures, one more than the second number.
  EXPECT_EQ(answer.info, (FrameInfo{11, 4, 1100}));
  EXPECT_TRUE(answer.infoBeforeList);
  ASSERT_EQ(answer.list->size(), 5u);
  for (const auto& [texture, delay] : *answer.list) {
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_FLOAT_EQ(delay, 0.1f);
  }
  // Upright: the black top row of the first frame is the texture's top row.
  EXPECT_TRUE(SameColour(FromTop((*answer.list)[0].first, 1, 0), kBlack));
  EXPECT_TRUE(SameColour(FromTop((*answer.list)[0].first, 1, 2), kRed));
  EXPECT_TRUE(SameColour(FromTop((*answer.list)[1].first, 0, 0), kGreen));

  // The cache keeps all ten frames although the list was trimmed to five, so the dropped ones can
  // still be rebuilt. Cached frames are numbered from 1.
  const auto& cached = TextureManage::cacheWebpByte.at(url);
  ASSERT_EQ(cached.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(cached[std::size_t(i)].frame, i + 1);
    EXPECT_FLOAT_EQ(cached[std::size_t(i)].delay, 0.1f);
  }
  EXPECT_EQ(TextureManage::cacheWebpSize.at(url), (std::pair<int, int>{4, 3}));

  // Loading the same URL again with frame info tells the host, and replaces the entry.
  LoadList(url, true);
  EXPECT_TRUE(log().contains("LoadGifData url exist:" + url));
  // The entry is replaced under the same key, so a repeated load does not make the cache grow.
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 1);
}

TEST_F(TextureManageTest, GifFrameInfoForOneFrameAndForNone) {
  ListAnswer one = LoadList(File("one.gif", GifOfFrames(1, 10)), true);
  // The extra frame is counted here too: 2 frames and 2 × 100 = 200 ms, with a single texture in
  // the list.
  EXPECT_EQ(one.info, (FrameInfo{2, 1, 200}));
  ASSERT_TRUE(one.list);
  EXPECT_EQ(one.list->size(), 1u);

  // A GIF without frames is not a failure. The list is empty rather than null, the total time is
  // 0, and the cache gets an empty entry.
  std::string emptyUrl = File("none.gif", GifOfFrames(0, 10));
  ListAnswer none = LoadList(emptyUrl, true);
  EXPECT_EQ(none.info, (FrameInfo{1, 1, 0}));
  ASSERT_TRUE(none.list);
  EXPECT_TRUE(none.list->empty());
  ASSERT_TRUE(TextureManage::cacheWebpByte.ContainsKey(emptyUrl));
  EXPECT_TRUE(TextureManage::cacheWebpByte.at(emptyUrl).empty());
}

TEST_F(TextureManageTest, GifFramesWithoutFrameInfoAreAllKeptAndNothingCached) {
  ListAnswer answer = LoadList(File("ten.gif", GifOfFrames(10, 1)), false);
  ASSERT_TRUE(answer.list);
  // Trimming and caching both depend on the frame info being asked for; without it the whole
  // animation goes to the caller.
  EXPECT_EQ(answer.list->size(), 10u);
  EXPECT_FLOAT_EQ(answer.list->back().second, 0.1f);  // a stored delay of 1 shows as 0.1 s
  EXPECT_FALSE(answer.info);
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
}

// One animation and its expected answer: the three numbers for the info callback and the length of
// the trimmed list.
struct WebpCase {
  int frames;
  int durationMs;
  FrameInfo info;
  std::size_t kept;
};

TEST_F(TextureManageTest, WebpFramesWithFrameInfo) {
  // WebP info gives the true frame count, unlike GIF. The times are 18 × 100 = 1800 and 6 × 50 =
  // 300 ms, in both cases 2 × (frames - 1) durations, and the list holds one texture more than the
  // second number.
  for (const WebpCase& c : {WebpCase{10, 100, {10, 5, 1800}, 6}, WebpCase{4, 50, {4, 2, 300}, 3}}) {
    // The frame count in the file name gives each case a URL, and so a cache entry, of its own.
    std::string url = File("anim" + std::to_string(c.frames) + ".webp", WebpOfFrames(c.frames, c.durationMs));
    ListAnswer answer = LoadList(url, true);
    ASSERT_TRUE(answer.list);
    EXPECT_EQ(answer.info, c.info);
    EXPECT_EQ(answer.list->size(), c.kept);
    // The loader's clock starts at 1 ms.
    EXPECT_FLOAT_EQ((*answer.list)[0].second, float(c.durationMs - 1) / 1000.0f);
    // With frames of 100 ms the first delay is 0.099 s and the second the full 0.1 s: the
    // millisecond is missing from the first frame and not carried on.
    EXPECT_FLOAT_EQ((*answer.list)[1].second, float(c.durationMs) / 1000.0f);
    EXPECT_EQ(TextureManage::cacheWebpByte.at(url).size(), std::size_t(c.frames));
    EXPECT_EQ(TextureManage::cacheWebpSize.at(url), (std::pair<int, int>{4, 3}));
    EXPECT_TRUE(log().contains(std::to_string(c.frames) + " 4/3"));
  }
}

TEST_F(TextureManageTest, WebpFramesAreUprightAndAllKeptWithoutFrameInfo) {
  ListAnswer answer = LoadList(File("anim.webp", WebpOfFrames(3, 100)), false);
  ASSERT_TRUE(answer.list);
  ASSERT_EQ(answer.list->size(), 3u);
  const auto& third = (*answer.list)[2].first;
  EXPECT_TRUE(SameColour(FromTop(third, 2, 0), kRed));
  // The third frame has index 2, so its grey is 20 × 2 = 40; a red pixel here would mean the image
  // is upside down.
  EXPECT_TRUE(SameColour(FromTop(third, 2, 2), (Color32{40, 40, 40, 255})));
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
}

TEST_F(TextureManageTest, StillImagesAreOneFrameOfOneSecondAndNeverCached) {
  struct Still {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } stills[] = {{"a.png", PngOf(5, 2, 0, 0, 255)}, {"b.jpg", JpegOf(6, 3, 0, 0, 255)}};
  for (const Still& still : stills) {
    // Asking for frame info makes no difference to a still image: the info callback is not called
    // and nothing is cached.
    for (bool withInfo : {false, true}) {
      ListAnswer answer = LoadList(File(still.name, still.bytes), withInfo);
      ASSERT_TRUE(answer.list) << still.name;
      ASSERT_EQ(answer.list->size(), 1u);
      EXPECT_FLOAT_EQ(answer.list->front().second, 1.0f);
      Color32 pixel = answer.list->front().first->GetPixel32(0, 0);
      // A tolerance instead of equality, because JPEG does not store exact colours.
      EXPECT_LT(pixel.r, 8);
      EXPECT_GT(pixel.b, 247);
      EXPECT_FALSE(answer.info);
    }
  }
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
}

// The code is the first two bytes written as decimal numbers side by side, without a separator or
// leading zeros: 137 and 80 give "13780", and {0, 0} gives "00". Later bytes are ignored.
TEST_F(TextureManageTest, FormatCodesFromTheFirstTwoBytes) {
  using T = TextureManage::imagetype;
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* code;
    T type;
  } cases[] = {
      {{137, 80, 78}, "13780", T::png},
      {{255, 216, 255}, "255216", T::png},
      {{225, 216}, "225216", T::jpg},
      {{71, 73, 70}, "7173", T::gif},
      {{66, 77}, "6677", T::bmp},
      {{82, 73, 70}, "8273", T::webp},
      {{1}, "", T::outher},
      {{}, "", T::outher},
      {{0, 0}, "00", T::outher},
  };
  for (const Case& c : cases) {
    // Preset so that data shorter than two bytes must be seen to overwrite it with an empty text.
    std::string code = "unset";
    EXPECT_EQ(TextureManage::CheckImgType(c.bytes, &code), c.type) << c.code;
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(TextureManageTest, OtherDataGoesToTheWholeGifDecoder) {
  // A single byte has no format code. It is still handed to a decoder, which fails, so the answer
  // is null and not an empty list.
  std::string url = File("one.byte", {7});
  ListAnswer answer = LoadList(url, true);
  EXPECT_FALSE(answer.list);
  EXPECT_FALSE(answer.info);
  EXPECT_TRUE(log().contains("其他类型的code:\nurl:" + url));

  // The local forms say "path" instead.
  int calls = 0;
  std::shared_ptr<TextureManage::FrameList> list;
  manager->GetLocalTextureListData(url, [&](auto l) { ++calls, list = l; });
  stepUntil([&] { return calls > 0; });
  EXPECT_TRUE(log().contains("其他类型的code:\npath:" + url));
}

TEST_F(TextureManageTest, FailedFetchesAndBadImagesAnswerNull) {
  auto gif = GifOfFrames(3, 10);
  // Only the end is cut, so the type is still recognised and the decoding fails. The frames before
  // the cut must not be handed out as a shorter animation.
  std::vector<std::uint8_t> truncatedGif(gif.begin(), gif.begin() + std::ptrdiff_t(gif.size() - 12));
  auto png = PngOf(8, 8, 1, 2, 3);
  std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
  std::string missing = "file://" + (folder_ / "missing.gif").string();
  struct Case {
    const char* name;
    std::string url;
  } cases[] = {
      {"missing", missing},
      {"truncated gif", File("cut.gif", truncatedGif)},
      {"truncated png", File("cut.png", truncatedPng)},
  };
  for (const Case& c : cases) {
    // Each case must write its own lines; without clearing, the general error text of an earlier
    // case would satisfy the check.
    log().clear();
    ListAnswer answer = LoadList(c.url, true);
    EXPECT_FALSE(answer.list) << c.name;
    EXPECT_FALSE(answer.info) << c.name;
    EXPECT_TRUE(log().contains("File load error.\n")) << c.name;
    EXPECT_TRUE(log().contains("\npath: " + c.url)) << c.name;
  }
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
}

TEST_F(TextureManageTest, ImagesBeyondTheLimitsAreRefused) {
  // At most 16 wide, 16 high and 4 frames. Each file below goes one past a single limit, with a
  // side of 17 or with 5 frames.
  TextureManage::imageLimits = {16, 16, 4};
  std::string cases[] = {
      File("wide.gif", GifOfFrames(1, 10, 17, 2)),    File("long.gif", GifOfFrames(5, 10)),
      File("tall.webp", WebpOfFrames(1, 100, 2, 17)), File("long.webp", WebpOfFrames(5, 100)),
      File("wide.png", PngOf(17, 1, 0, 0, 0)),        File("wide.jpg", JpegOf(1, 17, 0, 0, 0)),
  };
  for (const std::string& url : cases) {
    ListAnswer answer = LoadList(url, true);
    EXPECT_FALSE(answer.list) << url;
    EXPECT_FALSE(answer.info) << url;
  }
  EXPECT_TRUE(log().contains("beyond the limit"));
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
}

TEST_F(TextureManageTest, ImagesDecodingPastTheByteLimitAreRefusedWhateverTheirKind) {
  // 1 MiB: a 512 × 512 canvas. Each file is within the sides and the frame count.
  TextureManage::imageLimits = {2048, 2048, 500, 1 << 20};
  // At four bytes a pixel, 513 × 512 needs 1050624 bytes, just over the 1048576 allowed. The three
  // frames of 300 × 300 need 360000 each and only together, at 1080000, go past it, so an
  // animation is measured as a whole.
  std::string cases[] = {
      File("claims.png", media_fixtures::ClaimingSize(engine::ImageFormat::Png, 1024, 1024)),
      File("claims.jpg", media_fixtures::ClaimingSize(engine::ImageFormat::Jpeg, 1024, 1024)),
      File("still.webp", WebpOfFrames(1, 100, 513, 512)),
      File("three.webp", WebpOfFrames(3, 100, 300, 300)),
      File("still.gif", GifOfFrames(1, 10, 513, 512)),
  };
  for (const std::string& url : cases) {
    log().clear();
    ListAnswer answer = LoadList(url, true);
    EXPECT_FALSE(answer.list) << url;
    EXPECT_FALSE(answer.info) << url;
    EXPECT_TRUE(log().contains("would decode to")) << url;
    EXPECT_TRUE(log().contains("beyond the limit of 1048576 bytes")) << url;
  }
  engine::Texture2D* texture = nullptr;
  int calls = 0;
  // The single-image call obeys the same limit and answers null once.
  manager->GetTextureData(cases[0], [&](engine::Texture2D* t) { ++calls, texture = t; });
  stepUntil([&] { return calls == 1; });
  EXPECT_FALSE(texture);
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
  // At the limit, a still image loads.
  ListAnswer fits = LoadList(File("fits.webp", WebpOfFrames(1, 100, 512, 512)), true);
  // 512 × 512 × 4 is exactly 1048576, so the limit itself is still allowed.
  ASSERT_TRUE(fits.list);
  EXPECT_EQ(fits.list->size(), 1u);
}

TEST_F(TextureManageTest, WebpDataTheDecoderCannotOpenGivesAnEmptyList) {
  std::vector<std::uint8_t> corrupt{'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
  // The RIFF size field says 40, which with the 8 bytes before its content makes 48. The length is
  // therefore consistent and only the content is unusable.
  corrupt.resize(48, 0xEE);
  std::string url = File("corrupt.webp", corrupt);
  ListAnswer answer = LoadList(url, true);
  // A WebP that cannot be opened gives an empty list and still calls back with info, while a cut
  // GIF or PNG gives null and no info.
  ASSERT_TRUE(answer.list);
  EXPECT_TRUE(answer.list->empty());
  EXPECT_EQ(answer.info, (FrameInfo{0, 5, 0}));
  EXPECT_TRUE(log().contains("0 0/0"));
}

TEST_F(TextureManageTest, CachedFramesAreRebuiltIntoTheListAndAppended) {
  std::string url = File("ten.gif", GifOfFrames(10, 10));
  ListAnswer answer = LoadList(url, true);
  ASSERT_TRUE(answer.list);
  auto list = answer.list;
  ASSERT_EQ(list->size(), 5u);
  (*list)[0].second = 0.5f;
  // Kept to show that the texture object itself is reused and only its pixels change.
  engine::Texture2D* first = (*list)[0].first.get();

  // Frames 6 to 10 go into the five textures; their delays stay.
  EXPECT_EQ(TextureManage::LoadTexture2DData(url, 6, 10, list), list);
  ASSERT_EQ(list->size(), 5u);
  EXPECT_EQ((*list)[0].first.get(), first);
  EXPECT_FLOAT_EQ((*list)[0].second, 0.5f);
  EXPECT_TRUE(SameColour(FromTop((*list)[0].first, 0, 0), kGreen));  // frame 6: index 5 % 4

  // More frames than entries: the rest are appended with their cached delays.
  TextureManage::LoadTexture2DData(url, 1, 10, list);
  // The range counts from 1 and includes both ends. Ten frames meet five entries: the first five
  // textures are overwritten and five new ones are added.
  ASSERT_EQ(list->size(), 10u);
  EXPECT_FLOAT_EQ((*list)[9].second, 0.1f);
  EXPECT_EQ((*list)[9].first->width(), 4);
  EXPECT_TRUE(SameColour(FromTop((*list)[0].first, 1, 0), kBlack));  // frame 1 again

  auto untouched = std::make_shared<TextureManage::FrameList>();
  // An uncached URL is not loaded from disk; the caller's own list comes back unchanged.
  EXPECT_EQ(TextureManage::LoadTexture2DData("file:///not/cached.gif", 1, 10, untouched), untouched);
  EXPECT_TRUE(untouched->empty());
  // Without a list there is nothing to load into: the call fails once a cached frame is
  // selected, and an uncached URL gives the null list back.
  EXPECT_THROW(TextureManage::LoadTexture2DData(url, 2, 3, nullptr), engine::NullReferenceException);
  EXPECT_FALSE(TextureManage::LoadTexture2DData("file:///not/cached.gif", 1, 10, nullptr));
  // Frames 20 to 30 lie outside the ten cached ones, so nothing is selected and the null list is
  // never used.
  EXPECT_FALSE(TextureManage::LoadTexture2DData(url, 20, 30, nullptr));
  // A texture of the list that was destroyed is not replaced behind the caller's back.
  engine::Object::DestroyImmediate((*list)[0].first.get());
  // A destroyed texture raises a different exception from the missing list above, so callers can
  // tell the two apart.
  EXPECT_THROW(TextureManage::LoadTexture2DData(url, 1, 1, list), engine::MissingReferenceException);
}

TEST_F(TextureManageTest, SingleImagesAndWholeAnimations) {
  engine::Texture2D* texture = nullptr;
  int textureCalls = 0;
  manager->GetTextureData("", [&](engine::Texture2D* t) { ++textureCalls, texture = t; });
  // An empty URL is answered inside the call, with no frame stepped.
  EXPECT_EQ(textureCalls, 1);  // at once
  EXPECT_FALSE(texture);
  EXPECT_TRUE(
      log().contains("\xCD\xBC\xC6\xAC\xEF\xBF\xBD\xEF\xBF\xBD\xD6\xB7\xCE\xAA\xEF\xBF\xBD\xD5\xA3\xEF\xBF\xBD"));

  manager->GetTextureData(File("c.png", PngOf(3, 2, 9, 9, 9)),
                          [&](engine::Texture2D* t) { ++textureCalls, texture = t; });
  stepUntil([&] { return textureCalls == 2; });
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);

  std::shared_ptr<TextureManage::FrameList> gif;
  int gifCalls = 0;
  manager->GetGifTextureData(File("three.gif", GifOfFrames(3, 20)), [&](auto l) { ++gifCalls, gif = l; });
  std::shared_ptr<TextureManage::WebpFrameList> webp;
  int webpCalls = 0;
  manager->GetWebpTextureData(File("three.webp", WebpOfFrames(3, 100)), [&](auto l) { ++webpCalls, webp = l; });
  stepUntil([&] { return gifCalls && webpCalls; });
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->size(), 3u);
  EXPECT_FLOAT_EQ((*gif)[2].second, 0.2f);
  ASSERT_TRUE(webp);
  ASSERT_EQ(webp->size(), 3u);
  // The WebP routine gives whole milliseconds counted from the start of the animation, so 100 for
  // the first frame and 300 for the third. The GIF routine gives each frame's own delay in
  // seconds.
  EXPECT_EQ((*webp)[0].second, 100);
  EXPECT_EQ((*webp)[2].second, 300);
  EXPECT_TRUE(SameColour(FromTop((*webp)[0].first, 0, 0), kRed));

  // Failures answer null, then log.
  std::string missing = "file://" + (folder_ / "nothing").string();
  manager->GetGifTextureData(missing, [&](auto l) { ++gifCalls, gif = l; });
  manager->GetWebpTextureData(missing, [&](auto l) { ++webpCalls, webp = l; });
  manager->GetTextureData(missing, [&](engine::Texture2D* t) { ++textureCalls, texture = t; });
  // The counters continue from the successful loads, so the wait ends only after all three
  // failures have answered. The null checks below then cannot see the earlier results.
  stepUntil([&] { return gifCalls == 2 && webpCalls == 2 && textureCalls == 3; });
  EXPECT_FALSE(gif);
  EXPECT_FALSE(webp);
  EXPECT_FALSE(texture);

  // Bytes that are no image fail like a failed fetch: the answer comes first, the line after.
  auto png = PngOf(8, 8, 1, 2, 3);
  std::string cut =
      File("cut.png", std::vector<std::uint8_t>(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)));
  log().clear();
  // Starts as true, so the check below passes only if the callback ran and found the log still
  // empty of the error.
  bool loggedBeforeAnswer = true;
  manager->GetTextureData(cut, [&](engine::Texture2D* t) {
    ++textureCalls, texture = t;
    loggedBeforeAnswer = log().contains("File load error.\n");
  });
  stepUntil([&] { return textureCalls == 4; });
  EXPECT_FALSE(texture);
  EXPECT_FALSE(loggedBeforeAnswer);
  EXPECT_TRUE(log().contains("\npath: " + cut));
}

TEST_F(TextureManageTest, OneInstanceAndCleanUp) {
  // The tracked reference shows the second component being removed by the next step, while the
  // first stays the instance.
  engine::Ref<TextureManage> second = engine::GameObject::Create("other")->AddComponent<TextureManage>();
  step();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(TextureManage::Instance(), manager);

  LoadList(File("one.gif", GifOfFrames(1, 10)), true);
  ASSERT_EQ(TextureManage::cacheWebpByte.Count(), 1);
  engine::GameObject* object = manager->gameObject();
  // Needed because the raw pointer cannot tell whether the object still exists after CleanUp.
  engine::Ref<engine::GameObject> handle(object);
  TextureManage::CleanUp();
  EXPECT_TRUE(log().contains("Fendo TextureManager CleanUp"));
  EXPECT_EQ(TextureManage::cacheWebpByte.Count(), 0);
  EXPECT_EQ(TextureManage::cacheWebpSize.Count(), 0);
  // The instance and both caches are gone as soon as CleanUp returns; the game object is checked
  // only after the next step.
  EXPECT_EQ(TextureManage::Instance(), nullptr);
  step();
  EXPECT_FALSE(handle.alive());
  TextureManage::CleanUp();  // nothing left to clean
}

}  // namespace
}  // namespace media_testing
