// A sound file's header only claims its length: a short FLAC whose header claims 2^28
// samples decodes into a clip of what it holds, and holds no more memory than that.
#include <gtest/gtest.h>

#include <sndfile.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/engine_fixture.h"

namespace {

// A mono FLAC of `frames` frames of a quiet ramp, as a file's bytes.
std::vector<std::uint8_t> flacBytes(int frames) {
  const auto path = std::filesystem::temp_directory_path() / ("clip_" + std::to_string(::getpid()) + ".flac");
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
  EXPECT_NE(out, nullptr);
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[std::size_t(i)] = float(i % 100) / 1000.0f;
  sf_writef_float(out, samples.data(), frames);
  sf_close(out);
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

// Writes a total sample count into the stream information block (its 36 low bits of the 8
// bytes after the block sizes, at offset 18 of the file).
void claimSamples(std::vector<std::uint8_t>& flac, std::uint64_t total) {
  std::uint64_t packed = 0;
  for (int i = 0; i < 8; ++i) packed = (packed << 8) | flac[std::size_t(18 + i)];
  packed = (packed & ~((std::uint64_t(1) << 36) - 1)) | total;
  for (int i = 7; i >= 0; --i, packed >>= 8) flac[std::size_t(18 + i)] = std::uint8_t(packed & 0xFF);
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class AudioClipDecode : public testing_support::EngineTest {};

TEST_F(AudioClipDecode, AHeaderClaimingMoreSamplesThanTheFileHoldsGivesTheClipItHolds) {
  std::vector<std::uint8_t> flac = flacBytes(4096);
  ASSERT_GT(flac.size(), 26u);
  ASSERT_EQ(std::string(flac.begin(), flac.begin() + 4), "fLaC");
  claimSamples(flac, std::uint64_t(1) << 28);
  const long before = peakResidentKiB();
  std::string error;
  engine::AudioClip* clip = engine::AudioClip::Decode(flac.data(), flac.size(), &error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->samples(), 4096);
  // A buffer sized by the claim would have been a gigabyte of touched memory.
  EXPECT_LT(peakResidentKiB() - before, 64 * 1024);
}

}  // namespace
