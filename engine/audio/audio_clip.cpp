/*
 * Holds decoded sound as interleaved float samples and fills it from encoded bytes in memory.
 * Decode lets libsndfile read those bytes through the memory callbacks, collects the samples in
 * blocks and moves them into a clip made by the asset store. GetData and SetData take offsets in
 * frames but copy samples, and count on data_ holding frames_ times channels_ of them.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"

namespace engine {
namespace {

// Clips longer than this many samples (all channels) are refused before decoding.
constexpr sf_count_t kMaxSamples = sf_count_t(1) << 28;

// A view of the caller's bytes with a read position; it owns nothing, so the bytes must outlive
// the decoding.
struct MemoryFile {
  const std::uint8_t* data;
  sf_count_t size;
  sf_count_t position;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->size; }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->size;
  // Kept within the data: in 100 bytes, 5 past the end lands on 100, where the next read returns
  // 0.
  f->position = std::clamp<sf_count_t>(base + offset, 0, f->size);
  return f->position;
}

sf_count_t memoryRead(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t n = std::min(count, f->size - f->position);
  if (n <= 0) return 0;
  std::memcpy(ptr, f->data + f->position, std::size_t(n));
  f->position += n;
  return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

void checkShape(int frames, int channels, int frequency) {
  if (frames <= 0 || channels <= 0 || frequency <= 0)
    throw ArgumentException("An audio clip needs a positive length, channel count and rate.");
}

}  // namespace

AudioClip::AudioClip(int frames, int channels, int frequency)
    : frames_(frames), channels_(channels), frequency_(frequency) {
  // Runs before the allocation, where a negative count cast to size_t would become huge.
  checkShape(frames, channels, frequency);
  data_.assign(std::size_t(frames) * std::size_t(channels), 0.0f);
}

AudioClip* AudioClip::Create(const std::string& name, int frames, int channels, int frequency) {
  checkShape(frames, channels, frequency);
  auto* clip = AssetStore::current().create<AudioClip>(frames, channels, frequency);
  clip->setName(name);
  return clip;
}

AudioClip* AudioClip::Decode(const std::uint8_t* data, std::size_t size, std::string* error) {
  MemoryFile file{data, sf_count_t(size), 0};
  // The callbacks are matched by position: length, seek, read, write, tell. The write slot is
  // filled although the file is opened for reading.
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sound) {
    // With no handle to ask, a null argument gives the error of the failed open.
    if (error) *error = std::string("audio: ") + sf_strerror(nullptr);
    return nullptr;
  }
  if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0 || info.frames * info.channels > kMaxSamples) {
    sf_close(sound);
    if (error) *error = "audio: empty or too long";
    return nullptr;
  }
  // The header's frame count is only a claim: the samples are read in blocks into a buffer
  // that grows with what was really read, so a short file claiming a long clip holds no more
  // than it decodes.
  constexpr sf_count_t kBlockFrames = 65536;
  std::vector<float> samples;
  sf_count_t read = 0;
  while (read < info.frames) {
    const sf_count_t wanted = std::min(kBlockFrames, info.frames - read);
    samples.resize(std::size_t((read + wanted) * info.channels));
    // The call counts frames while the buffer counts samples, hence the factor. 100000 frames
    // arrive as 65536 and then 34464.
    const sf_count_t got = sf_readf_float(sound, samples.data() + read * info.channels, wanted);
    if (got <= 0) break;
    read += got;
    // A short read ends the loop, and the frames read so far still make a clip.
    if (got < wanted) break;
  }
  sf_close(sound);
  if (read <= 0) {
    if (error) *error = "audio: no samples could be read";
    return nullptr;
  }
  // The clip gets the count really read, not the header's. The limit above keeps it within 2^28,
  // so it fits an int.
  auto* clip = AssetStore::current().create<AudioClip>(int(read), info.channels, info.samplerate);
  // Cuts the part of the last block that was not filled, so the size matches the clip's frame
  // count.
  samples.resize(std::size_t(read * info.channels));
  samples.shrink_to_fit();
  clip->data_ = std::move(samples);
  return clip;
}

bool AudioClip::GetData(std::vector<float>& data, int offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames >= frames_) return false;
  std::size_t start = std::size_t(offsetFrames) * std::size_t(channels_);
  // The caller's vector sets how much is wanted and is not resized. In a stereo clip of 10 frames,
  // offset 8 starts at sample 16 and gives at most 4; the rest of the vector keeps its contents
  // and the result is still true.
  std::size_t n = std::min(data.size(), data_.size() - start);
  std::copy_n(data_.begin() + std::ptrdiff_t(start), n, data.begin());
  return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetFrames) {
  if (offsetFrames < 0 || offsetFrames >= frames_) return false;
  std::size_t start = std::size_t(offsetFrames) * std::size_t(channels_);
  // Samples that would run past the clip's end are dropped; the clip does not grow.
  std::size_t n = std::min(data.size(), data_.size() - start);
  std::copy_n(data.begin(), n, data_.begin() + std::ptrdiff_t(start));
  return true;
}

}  // namespace engine
