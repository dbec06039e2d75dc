/*
 * Finds the pixel size of an image by trying the PNG layout first and then walking JPEG segments.
 * Both readers check the length before they touch a byte, and write the outputs only when they
 * succeed. The size is reported as stored, zero included, so judging it is left to the caller.
 */
#include "engine/image/image_size.h"

namespace engine {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
  // Widened before the shift, because a byte of 0x80 or more shifted by 24 would overflow a signed
  // int.
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
int bigEndian16(const std::uint8_t* p) { return p[0] << 8 | p[1]; }

bool pngSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes.
  if (size < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (data[i] != kSignature[i]) return false;
  if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return false;
  std::uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
  // Anything larger would turn negative as an int.
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  *width = int(w);
  *height = int(h);
  return true;
}

// The first start-of-frame segment (any coding) gives the size; markers before it are
// skipped by their lengths.
bool jpegSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return false;
    std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;  // markers without a segment
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end of image, or scan data first
    int length = bigEndian16(data + at + 2);
    // The length counts its own two bytes, so a smaller one is corrupt.
    if (length < 2) return false;
    // C4, C8 and CC lie in the same range but are not frame headers.
    bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Length 2, precision 1, height 2 and width 2 make 7; the last byte read is at + 8.
      if (length < 7 || at + 9 > size) return false;
      *height = bigEndian16(data + at + 5);
      *width = bigEndian16(data + at + 7);
      return true;
    }
    at += 2 + std::size_t(length);
  }
  return false;
}

}  // namespace

bool ReadImageSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
  if (!data) return false;
  return pngSize(data, size, width, height) || jpegSize(data, size, width, height);
}

}  // namespace engine
