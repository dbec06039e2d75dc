#include "tests/support/picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/image/image_codec.h"
#include "engine/image/texture2d.h"

namespace testing_support {
namespace {

// The texture's pixels as RGBA bytes, top row first (as image files hold them).
std::vector<std::uint8_t> topDown(const engine::Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h) * 4);
  auto pixels = texture.GetPixels32();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto& c = pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
      std::uint8_t* p = out.data() + (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  return out;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

::testing::AssertionResult MatchesPicture(const engine::Texture2D& actual, const std::string& directory,
                                          const std::string& name, int tolerance) {
  const std::filesystem::path reference = std::filesystem::path(directory) / (name + ".png");
  const std::vector<std::uint8_t> drawn = topDown(actual);
  const int w = actual.width(), h = actual.height();
  const char* update = std::getenv("PICTURES_UPDATE");
  const bool updating = update && std::string(update) == "1";

  engine::DecodedImage expected;
  std::string error;
  std::ifstream in(reference, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool decoded = !bytes.empty() && engine::DecodeImage(bytes.data(), bytes.size(), expected, error);

  std::string problem;
  int worst = 0, differing = 0;
  std::vector<std::uint8_t> diff(drawn.size(), 0);
  if (!decoded) {
    problem = "no readable reference " + reference.string();
  } else if (expected.width != w || expected.height != h) {
    problem = "reference is " + std::to_string(expected.width) + "x" + std::to_string(expected.height) + ", drawn " +
              std::to_string(w) + "x" + std::to_string(h);
  } else {
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
      int pixelWorst = 0;
      for (std::size_t c = 0; c < 4; ++c) {
        const int d = std::abs(int(drawn[i + c]) - int(expected.rgba[i + c]));
        pixelWorst = std::max(pixelWorst, d);
        diff[i + c] = std::uint8_t(std::min(255, d * 8));
      }
      diff[i + 3] = 255;
      worst = std::max(worst, pixelWorst);
      if (pixelWorst > tolerance) ++differing;
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    problem = std::to_string(differing) + " pixels differ by more than " + std::to_string(tolerance) + " (at most " +
              std::to_string(worst) + ")";
  }
  if (updating) {
    writeFile(reference, engine::EncodePng(w, h, drawn.data()));
    return ::testing::AssertionSuccess() << "wrote " << reference;
  }
  const std::filesystem::path out = std::filesystem::current_path() / "picture-failures";
  writeFile(out / (name + ".actual.png"), engine::EncodePng(w, h, drawn.data()));
  std::string message = name + ": " + problem + "; drawn picture in " + (out / (name + ".actual.png")).string();
  if (decoded && expected.width == w && expected.height == h) {
    writeFile(out / (name + ".diff.png"), engine::EncodePng(w, h, diff.data()));
    message += ", difference in " + (out / (name + ".diff.png")).string();
  }
  return ::testing::AssertionFailure() << message;
}

}  // namespace testing_support
