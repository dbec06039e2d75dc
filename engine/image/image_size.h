#pragma once
// The pixel size of a PNG or JPEG read from its header alone, so that an image can be
// refused by its size before it is decoded.

#include <cstddef>
#include <cstdint>

namespace engine {

// False when the data is neither a PNG nor a JPEG with a frame header.
bool ReadImageSize(const std::uint8_t* data, std::size_t size, int* width, int* height);

}  // namespace engine
