#pragma once
// The image loader under test: a player with the scheduler and the bridge (the bridge
// fixture), TextureManage on an entry object, and image files written by the test into a
// folder of its own, loaded through file URLs.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/image/image_codec.h"
#include "module/content/texture_manage.h"
#include "tests/engine/media/image_fixtures.h"
#include "tests/module/framework/bridge_fixture.h"

namespace media_testing {

using FrameInfo = std::tuple<int, int, int>;

class TextureManageTest : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    folder_ =
        std::filesystem::temp_directory_path() / ("texture_manage_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    TextureManage::Clear();
    savedLimits_ = TextureManage::imageLimits;
    manager = engine::GameObject::Create("GameEntrance")->AddComponent<TextureManage>();
  }
  void TearDown() override {
    BridgeTest::TearDown();
    TextureManage::Clear();
    TextureManage::_instance.reset();
    TextureManage::imageLimits = savedLimits_;
    std::filesystem::remove_all(folder_);
  }

  // Writes the bytes to a file of the test's folder; its file URL.
  std::string File(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return "file://" + path.string();
  }

  // Frames until the answer came; fails the test after a bound.
  template <class Answered>
  void stepUntil(Answered answered, int maxFrames = 10) {
    for (int i = 0; i < maxFrames && !answered(); ++i) step();
    ASSERT_TRUE(answered());
  }

  struct ListAnswer {
    int calls = 0;
    std::shared_ptr<TextureManage::FrameList> list;
    std::optional<FrameInfo> info;
    bool infoBeforeList = false;
  };
  // Loads through the frame-list routine, with frame info when asked, and waits.
  ListAnswer LoadList(const std::string& url, bool withInfo) {
    ListAnswer answer;
    auto action = [&answer](std::shared_ptr<TextureManage::FrameList> list) {
      ++answer.calls;
      answer.list = std::move(list);
    };
    if (withInfo)
      manager->GetTextureListDataWithFrameInfo(url, action, [&answer](int n, int keep, int ms) {
        answer.info = FrameInfo{n, keep, ms};
        answer.infoBeforeList = answer.calls == 0;
      });
    else
      manager->GetTextureListData(url, action);
    stepUntil([&] { return answer.calls > 0; });
    steps(2);  // nothing answers twice
    EXPECT_EQ(answer.calls, 1);
    return answer;
  }

  TextureManage* manager = nullptr;
  std::filesystem::path folder_;
  engine::ImageLimits savedLimits_;
};

// A GIF of full-screen frames of the given delays, each a colour of its own (index i % 4 of
// red, green, blue, white), with a black top row in the first frame.
inline std::vector<std::uint8_t> GifOfFrames(int count, int delayHundredths, int width = 4, int height = 3) {
  media_fixtures::GifSpec spec;
  spec.width = width;
  spec.height = height;
  spec.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
  for (int i = 0; i < count; ++i) {
    auto frame = media_fixtures::SolidGifFrame(0, 0, width, height, std::uint8_t(i % 4));
    if (i == 0)
      for (int x = 0; x < width; ++x) frame.indices[std::size_t(x)] = 4;
    frame.delayHundredths = delayHundredths;
    spec.frames.push_back(frame);
  }
  return media_fixtures::EncodeGif(spec);
}

// An animated WebP of `count` frames of `durationMs` each; frame i is a grey of 20 × i with a
// red top row.
inline std::vector<std::uint8_t> WebpOfFrames(int count, int durationMs, int width = 4, int height = 3) {
  std::vector<media_fixtures::WebpFrameSpec> frames;
  for (int i = 0; i < count; ++i) {
    std::uint8_t grey = std::uint8_t(20 * i);
    auto rgba = media_fixtures::SolidRgba(width, height, grey, grey, grey);
    for (int x = 0; x < width; ++x) {
      rgba[std::size_t(x) * 4] = 255;
      rgba[std::size_t(x) * 4 + 1] = rgba[std::size_t(x) * 4 + 2] = 0;
    }
    frames.push_back({rgba, durationMs});
  }
  return media_fixtures::EncodeWebpAnimation(width, height, frames);
}

inline std::vector<std::uint8_t> PngOf(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto rgba = media_fixtures::SolidRgba(width, height, r, g, b);
  return engine::EncodePng(width, height, rgba.data());
}

inline std::vector<std::uint8_t> JpegOf(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return media_fixtures::EncodeJpeg(width, height, media_fixtures::SolidRgba(width, height, r, g, b));
}

}  // namespace media_testing
