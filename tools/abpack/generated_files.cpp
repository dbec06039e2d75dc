#include "tools/abpack/generated_files.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/image/image_codec.h"

namespace abpack {
namespace {

using Json = nlohmann::ordered_json;

// Falls back unless the key holds an array of exactly four values, so the result has four bytes as
// long as the fallback does. The four-byte pixel copy in GenerateFile relies on that.
std::vector<std::uint8_t> colorOf(const Json& spec, const char* key, std::vector<std::uint8_t> fallback) {
  auto it = spec.find(key);
  if (it == spec.end() || !it->is_array() || it->size() != 4) return fallback;
  std::vector<std::uint8_t> c;
  for (auto& v : *it) c.push_back(std::uint8_t(v.get<int>()));
  return c;
}

// Takes the place of a disk file for libsndfile: the callbacks below receive it through the user
// pointer and share position as the one offset for reading, writing and seeking.
struct WavBuffer {
  std::vector<std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t wavLength(void* user) { return sf_count_t(static_cast<WavBuffer*>(user)->bytes.size()); }
sf_count_t wavSeek(sf_count_t offset, int whence, void* user) {
  auto* b = static_cast<WavBuffer*>(user);
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? b->position : sf_count_t(b->bytes.size());
  b->position = base + offset;
  return b->position;
}
sf_count_t wavRead(void* ptr, sf_count_t count, void* user) {
  auto* b = static_cast<WavBuffer*>(user);
  // Clamped to the bytes left, so a read at or past the end returns 0.
  sf_count_t n = std::min(count, sf_count_t(b->bytes.size()) - b->position);
  if (n <= 0) return 0;
  std::memcpy(ptr, b->bytes.data() + b->position, std::size_t(n));
  b->position += n;
  return n;
}
sf_count_t wavWrite(const void* ptr, sf_count_t count, void* user) {
  auto* b = static_cast<WavBuffer*>(user);
  // Grows the buffer only when the write passes its end, because libsndfile seeks back to update
  // the WAV header. With 926 bytes held, a 44-byte write at position 0 overwrites in place and the
  // size stays 926.
  if (std::size_t(b->position + count) > b->bytes.size()) b->bytes.resize(std::size_t(b->position + count));
  std::memcpy(b->bytes.data() + b->position, ptr, std::size_t(count));
  b->position += count;
  return count;
}
sf_count_t wavTell(void* user) { return static_cast<WavBuffer*>(user)->position; }

bool makeSound(const Json& spec, std::vector<std::uint8_t>& out, std::string& error) {
  int frames = spec.value("frames", 441), channels = spec.value("channels", 1);
  int rate = spec.value("rate", 44100);
  double frequency = spec.value("frequency", 440.0);
  if (frames <= 0 || channels <= 0 || rate <= 0) {
    error = "a sound needs positive frames, channels and rate";
    return false;
  }
  WavBuffer buffer;
  SF_VIRTUAL_IO io{wavLength, wavSeek, wavRead, wavWrite, wavTell};
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
  if (!file) {
    error = std::string("cannot write the sound: ") + sf_strerror(nullptr);
    return false;
  }
  std::vector<float> samples(std::size_t(frames) * std::size_t(channels));
  // Samples are interleaved by frame, and each channel gets the same tone at half of full scale.
  // With the default 440 Hz at 44100, frame 25 is 0.5 * sin(1.567), close to the 0.5 peak.
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[std::size_t(i) * channels + c] =
          float(0.5 * std::sin(2.0 * 3.14159265358979323846 * frequency * i / rate));
  sf_writef_float(file, samples.data(), frames);
  // Closing completes the header through the callbacks, so the bytes may be taken only afterwards.
  sf_close(file);
  out = std::move(buffer.bytes);
  return true;
}

}  // namespace

bool GenerateFile(const Json& spec, std::vector<std::uint8_t>& out, std::string& error) {
  if (!spec.is_object()) {
    error = "\"generate\" takes an object";
    return false;
  }
  if (auto text = spec.find("text"); text != spec.end() && text->is_string()) {
    std::string s = text->get<std::string>();
    out.assign(s.begin(), s.end());
    return true;
  }
  if (auto bytes = spec.find("bytes"); bytes != spec.end() && bytes->is_array()) {
    out.clear();
    for (auto& b : *bytes) out.push_back(std::uint8_t(b.get<int>()));
    return true;
  }
  if (spec.contains("sound")) return makeSound(spec, out, error);
  if (auto image = spec.find("image"); image != spec.end() && image->is_string()) {
    int width = spec.value("width", 1), height = spec.value("height", 1);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
      error = "an image needs a size from 1 to 4096";
      return false;
    }
    auto a = colorOf(spec, "color", {255, 255, 255, 255});
    auto b = colorOf(spec, "color2", a);
    // "checker" alternates the two colours per pixel; "frame" draws a border of `border`
    // pixels in the second colour around the first (for nine-sliced sprites).
    const std::string pattern = spec.value("pattern", std::string());
    const bool checker = pattern == "checker";
    const int frame = pattern == "frame" ? spec.value("border", 1) : 0;
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
        const auto& c = (checker && (x + y) % 2) || edge ? b : a;
        std::memcpy(&rgba[(std::size_t(y) * width + x) * 4], c.data(), 4);
      }
    if (*image == "png") {
      out = engine::EncodePng(width, height, rgba.data());
    } else if (*image == "jpeg") {
      out = engine::EncodeJpeg(width, height, rgba.data());
    } else {
      error = "unknown image format " + image->get<std::string>();
      return false;
    }
    return !out.empty();
  }
  error = "unknown \"generate\" description";
  return false;
}

}  // namespace abpack
