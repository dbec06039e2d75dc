/*
 * Turns PNG and JPEG data into tightly packed 8-bit RGBA pixels and back, with libpng's simplified
 * interface and libjpeg. DecodeImage picks the decoder by the leading bytes of the data, and both
 * decoders check pixel count and byte size from the header before they allocate the pixels.
 * libjpeg reports errors by a long jump, so its decoding is split: decodeJpegInto holds the jump
 * target and plain data, while decodeJpeg owns the strings and the pixel buffer. The encoders
 * answer an empty vector for a size that tooLarge refuses.
 */
#include "engine/image/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// The product is taken in 64 bits because it can pass the range of int: 65,500 by 65,500 is
// 4,290,250,000.
bool tooLarge(std::int64_t width, std::int64_t height) {
  return width <= 0 || height <= 0 || width * height > kMaxImagePixels;
}

// Empty when one RGBA canvas of a size that passed tooLarge fits in maxDecodedBytes.
std::string beyondByteLimit(std::int64_t width, std::int64_t height, std::int64_t maxDecodedBytes) {
  ImageLimits limits;
  limits.maxDecodedBytes = maxDecodedBytes;
  return checkDecodedBytes(int(width), int(height), 1, limits);
}

bool decodePng(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error,
               std::int64_t maxDecodedBytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = std::string("PNG: ") + image.message;
    return false;
  }
  if (tooLarge(image.width, image.height)) {
    png_image_free(&image);
    error = "PNG: image too large";
    return false;
  }
  if (std::string refused = beyondByteLimit(image.width, image.height, maxDecodedBytes); !refused.empty()) {
    png_image_free(&image);
    error = "PNG: " + refused;
    return false;
  }
  // Until here format describes the file itself; the next line replaces it with the wanted one, so
  // alpha has to be read first. PNG_IMAGE_SIZE then counts four bytes a pixel from the new format.
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // Size and pixels are handed over only after a full read, so a failed one leaves these fields of
  // out as they were.
  out.width = int(image.width);
  out.height = int(image.height);
  out.rgba = std::move(pixels);
  return true;
}

// manager must stay the first member: libjpeg knows only its address, and jpegFail casts that back
// to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The jump lands at the setjmp in
// decodeJpegInto, which must still be running, and the text travels in message.
void jpegFail(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  info->err->format_message(info, err->message);
  std::longjmp(err->jump, 1);
}

// A corrupt-data warning (a truncated file, say) fails the decode: the rest of the image
// would be made up by the decoder.
void jpegWarning(j_common_ptr info, int level) {
  // Negative levels are warnings; zero and above are trace messages, which are ignored.
  if (level < 0) jpegFail(info);
}

// BeyondByteLimit is kept apart from Failed because its text is a std::string, which has to be
// built outside the function that calls setjmp.
enum class JpegResult { Failed, BeyondByteLimit, Decoded };

// No C++ object with a destructor may live between setjmp and longjmp: the decoder writes
// into a buffer that the caller owns and sizes through the callback-free two-step below. The
// size is checked against maxDecodedBytes from the header, before the decoder sets up for the
// pixels (a progressive file's coefficients alone may take more than its pixels).
JpegResult decodeJpegInto(const std::uint8_t* data, std::size_t size, jpeg_decompress_struct* info, JpegError* err,
                          std::int64_t maxDecodedBytes, std::uint8_t* (*reserve)(void*, int, int), void* context) {
  info->err = jpeg_std_error(&err->manager);
  err->manager.error_exit = jpegFail;
  err->manager.emit_message = jpegWarning;
  // Set before the decompressor is created, since that call can already fail. A later libjpeg
  // error comes back here with a nonzero value.
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(info);
    return JpegResult::Failed;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  if (tooLarge(info->image_width, info->image_height)) {
    std::snprintf(err->message, sizeof err->message, "image too large");
    jpeg_destroy_decompress(info);
    return JpegResult::Failed;
  }
  // Four bytes a pixel: 4000 by 3000 counts as 48,000,000 bytes.
  if (std::int64_t(info->image_width) * info->image_height * 4 > maxDecodedBytes) {
    jpeg_destroy_decompress(info);
    return JpegResult::BeyondByteLimit;
  }
  // Belongs between jpeg_read_header, which sets a default colour space, and
  // jpeg_start_decompress, which acts on the choice.
  info->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(info);
  std::uint8_t* pixels = reserve(context, int(info->output_width), int(info->output_height));
  while (info->output_scanline < info->output_height) {
    // The library advances output_scanline itself, so it gives both the place of the next row and
    // the end of the loop.
    JSAMPROW row = pixels + std::size_t(info->output_scanline) * info->output_width * 4;
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return JpegResult::Decoded;
}

bool decodeJpeg(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error,
                std::int64_t maxDecodedBytes) {
  jpeg_decompress_struct info;
  JpegError err;
  // Captures nothing, so that it converts to a plain function pointer; the image comes in through
  // context.
  auto reserve = [](void* context, int width, int height) -> std::uint8_t* {
    auto* image = static_cast<DecodedImage*>(context);
    image->width = width;
    image->height = height;
    image->rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    return image->rgba.data();
  };
  switch (decodeJpegInto(data, size, &info, &err, maxDecodedBytes, reserve, &out)) {
    case JpegResult::Failed:
      error = std::string("JPEG: ") + err.message;
      // The error may strike after reserve has sized the image and some rows are filled, so the
      // partial result is cleared.
      out = {};
      return false;
    case JpegResult::BeyondByteLimit:
      // The sizes from the header are still readable here: destroying the decompressor releases
      // the library's memory, not the fields of info.
      error = "JPEG: " + beyondByteLimit(info.image_width, info.image_height, maxDecodedBytes);
      out = {};
      return false;
    case JpegResult::Decoded:
      break;
  }
  out.hasAlpha = false;
  return true;
}

}  // namespace

ImageFormat DetectImageFormat(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Lengths are tested before any byte is read, so short or empty data comes out as Unknown.
  if (size >= 8 && std::memcmp(data, png, 8) == 0) return ImageFormat::Png;
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error,
                 std::int64_t maxDecodedBytes) {
  switch (DetectImageFormat(data, size)) {
    case ImageFormat::Png:
      return decodePng(data, size, out, error, maxDecodedBytes);
    case ImageFormat::Jpeg:
      return decodeJpeg(data, size, out, error, maxDecodedBytes);
    case ImageFormat::Unknown:
      break;
  }
  error = "unknown image format";
  return false;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint8_t* rgba) {
  if (tooLarge(width, height)) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGBA;
  // One pass into a buffer of the worst-case size: asking for the exact size first would
  // compress the whole image twice.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) {
    // If size fits the buffer, the failure had a cause other than space, and a second try would
    // not help.
    if (size <= out.size()) return {};
    out.resize(size);  // the bound was not enough after all: size now holds what is needed
    image.warning_or_error = 0;
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) return {};
  }
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::uint8_t* rgba, int quality) {
  if (tooLarge(width, height)) return {};
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Given a null buffer, libjpeg allocates one and may replace it as the output grows. Pointer and
  // size are final only after jpeg_finish_compress, and the buffer is released with free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  // Derives its defaults from in_color_space, so it follows that field; it also resets the
  // quality, which is therefore set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The cast only satisfies the parameter type; the compressor reads the rows and does not write
    // to them.
    JSAMPROW row = const_cast<std::uint8_t*>(rgba) + std::size_t(info.next_scanline) * width * 4;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace engine
