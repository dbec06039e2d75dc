/*
 * Walks a GIF held in memory record by record with giflib and composites its images onto one RGBA
 * canvas. Open copies the data, checks the screen size and the projected total of all frames, and
 * clears the canvas; Next then hands images to readImage and extensions to readExtension. A
 * graphics control record leaves its settings in control_, which the following image uses and
 * resets. An image's disposal is put off until the next image arrives, so the canvas seen through
 * frame() stays intact in between. DecodeGif loops over Next and copies the canvas at each image.
 */
#include "engine/image/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

namespace {

// The image descriptors of a GIF stream, counted by walking its blocks (extensions and
// images, each a run of sized sub-blocks) without decoding anything; a damaged stream counts
// what stands before the damage.
long long countGifFrames(std::span<const std::uint8_t> data) {
  std::size_t at = 13;  // the header and the logical screen descriptor
  if (data.size() < at) return 0;
  // The top bit says that a table follows and the low three bits give its size: flags 0xF7 make 3
  // << 8 = 768 bytes, 256 colours of three bytes. Without the top bit the table takes no bytes.
  auto colourTable = [](std::uint8_t flags) { return (flags & 0x80) ? std::size_t(3) << ((flags & 7) + 1) : 0; };
  at += colourTable(data[10]);
  // A sub-block is a length byte and that many bytes, and a zero length ends the run: lengths 3,
  // 2, 0 move on by 4 + 3 + 1 = 8. A damaged length can carry the position past the end, which
  // stops both loops.
  auto skipSubBlocks = [&] {
    while (at < data.size() && data[at] != 0) at += std::size_t(data[at]) + 1;
    ++at;
  };
  long long frames = 0;
  while (at < data.size()) {
    const std::uint8_t introducer = data[at];
    if (introducer == 0x21) {
      at += 2;
      skipSubBlocks();
    } else if (introducer == 0x2C) {
      // The descriptor is ten bytes with its introducer, and its flags are the last of them, so it
      // must be there in full before data[at + 9] is read.
      if (at + 10 > data.size()) break;
      ++frames;
      at += 10 + colourTable(data[at + 9]);
      ++at;  // the code size
      skipSubBlocks();
    } else {
      break;  // the trailer, or damage
    }
  }
  return frames;
}

const char* gifErrorText(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "unknown GIF error";
}

// Rows of an interlaced image arrive in four passes.
constexpr int kInterlaceStart[] = {0, 4, 2, 1};
// For 10 rows the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9, so each row comes exactly
// once.
constexpr int kInterlaceStep[] = {8, 8, 4, 2};

}  // namespace

// Closes the giflib handle together with the reader; file is still null when DGifOpen failed.
struct GifTokenReader::Gif {
  GifFileType* file = nullptr;
  ~Gif() {
    if (file) {
      int error = 0;
      DGifCloseFile(file, &error);
    }
  }
};

GifTokenReader::GifTokenReader(std::vector<std::uint8_t> data, const ImageLimits& limits)
    : data_(std::move(data)), limits_(limits), gif_(std::make_unique<Gif>()) {}

GifTokenReader::~GifTokenReader() = default;

std::unique_ptr<GifTokenReader> GifTokenReader::Open(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                                     std::string* error) {
  std::unique_ptr<GifTokenReader> reader(
      new GifTokenReader(std::vector<std::uint8_t>(data.begin(), data.end()), limits));
  // giflib pulls its input through this callback and finds the reader in UserData, so the reader
  // must keep its address while the file is open. A count below wanted tells giflib that the data
  // has run out. Next tests the same offset_ to recognise the end.
  auto read = [](GifFileType* file, GifByteType* out, int wanted) -> int {
    auto* self = static_cast<GifTokenReader*>(file->UserData);
    std::size_t left = self->data_.size() - self->offset_;
    std::size_t count = std::min(left, std::size_t(std::max(wanted, 0)));
    if (count) std::memcpy(out, self->data_.data() + self->offset_, count);
    self->offset_ += count;
    return int(count);
  };
  int code = 0;
  reader->gif_->file = DGifOpen(reader.get(), read, &code);
  if (!reader->gif_->file) {
    if (error) *error = std::string("not a readable GIF: ") + gifErrorText(code);
    return nullptr;
  }
  GifFileType* file = reader->gif_->file;
  if (std::string refused = checkImageSize(file->SWidth, file->SHeight, limits); !refused.empty()) {
    if (error) *error = "GIF " + refused;
    return nullptr;
  }
  // Every frame of the stream is kept as a whole canvas: the frames are counted from the
  // block structure, without decoding any, and the total is checked before the first.
  const long long frames = countGifFrames(data);
  // Counts at least one frame, as the canvas itself is allocated even when no image was found.
  if (std::string refused = checkDecodedBytes(file->SWidth, file->SHeight, std::max(frames, 1LL), limits);
      !refused.empty()) {
    if (error) *error = "GIF " + refused;
    return nullptr;
  }
  reader->width_ = file->SWidth;
  reader->height_ = file->SHeight;
  reader->frame_.width = file->SWidth;
  reader->frame_.height = file->SHeight;
  reader->frame_.rgba.assign(rgbaByteCount(file->SWidth, file->SHeight), 0);
  return reader;
}

// The stored message is what makes later Next calls answer Error again, so it must not be empty.
GifTokenReader::Token GifTokenReader::fail(std::string message) {
  error_ = std::move(message);
  finished_ = true;
  return Token::Error;
}

GifTokenReader::Token GifTokenReader::Next() {
  if (!error_.empty()) return Token::Error;
  if (finished_) return Token::End;
  // A stream that stops at a record boundary without its terminator has simply ended.
  if (offset_ >= data_.size()) {
    finished_ = true;
    return Token::End;
  }
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  if (DGifGetRecordType(gif_->file, &type) == GIF_ERROR)
    return fail(std::string("GIF record: ") + gifErrorText(gif_->file->Error));
  switch (type) {
    case IMAGE_DESC_RECORD_TYPE:
      return readImage();
    case EXTENSION_RECORD_TYPE:
      return readExtension();
    case TERMINATE_RECORD_TYPE:
      finished_ = true;
      return Token::End;
    default:
      return fail("GIF record of unknown type");
  }
}

GifTokenReader::Token GifTokenReader::readExtension() {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif_->file, &code, &block) == GIF_ERROR)
    return fail(std::string("GIF extension: ") + gifErrorText(gif_->file->Error));
  bool isComment = code == COMMENT_EXT_FUNC_CODE;
  if (isComment) comment_.clear();
  bool first = true;
  while (block) {
    // block[0] is the length and the payload starts at block[1]. giflib gives -1 as the
    // transparent colour when there is none, which matches no index in readImage.
    if (code == GRAPHICS_EXT_FUNC_CODE && first) {
      GraphicsControlBlock gcb{};
      if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_ERROR)
        return fail("GIF graphics control record is malformed");
      control_.disposal = gcb.DisposalMode;
      control_.transparent = gcb.TransparentColor;
      control_.delayHundredths = gcb.DelayTime;
    }
    // A long comment is split over sub-blocks of up to 255 bytes, joined here into one text.
    if (isComment) comment_.append(reinterpret_cast<const char*>(block + 1), block[0]);
    first = false;
    if (DGifGetExtensionNext(gif_->file, &block) == GIF_ERROR)
      return fail(std::string("GIF extension: ") + gifErrorText(gif_->file->Error));
  }
  return isComment ? Token::Comment : Token::Extension;
}

// Works on the rectangle of the last image drawn. Before the first image that rectangle is empty
// and nothing happens; other disposal values leave the pixels alone. beneath_ holds just the
// rectangle, row after row without gaps, hence the index y - r.top.
void GifTokenReader::disposePrevious() {
  const Rect& r = pendingRect_;
  std::size_t rowBytes = std::size_t(r.right - r.left) * 4;
  if (rowBytes == 0) return;
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint8_t* row = frame_.rgba.data() + (std::size_t(y) * width_ + r.left) * 4;
    if (pendingDisposal_ == DISPOSE_BACKGROUND)
      std::memset(row, 0, rowBytes);
    else if (pendingDisposal_ == DISPOSE_PREVIOUS)
      std::memcpy(row, beneath_.data() + std::size_t(y - r.top) * rowBytes, rowBytes);
  }
}

GifTokenReader::Token GifTokenReader::readImage() {
  if (std::string refused = checkFrameCount(imagesRead_ + 1LL, limits_); !refused.empty())
    return fail("GIF " + refused);
  if (DGifGetImageDesc(gif_->file) == GIF_ERROR)
    return fail(std::string("GIF image descriptor: ") + gifErrorText(gif_->file->Error));
  const GifImageDesc& desc = gif_->file->Image;
  // A frame may be larger than the screen (it is clipped), but not beyond the limits: its
  // size drives the decoding work.
  if (std::string refused = checkImageSize(desc.Width, desc.Height, limits_); !refused.empty())
    return fail("GIF frame " + refused);
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif_->file->SColorMap;
  if (!map || !map->Colors) return fail("GIF frame has no colour table");

  // Must come before the copy into beneath_ below: the last image's disposal may still need the
  // old contents, and the copy has to hold the canvas as this frame finds it.
  disposePrevious();

  // Left 90 and width 30 on a screen 100 wide give the columns 90 to 100, 40 bytes a row. A frame
  // wholly outside gets equal edges, because right and bottom cannot fall below the clipped left
  // and top.
  Rect clip;
  clip.left = std::clamp(desc.Left, 0, width_);
  clip.top = std::clamp(desc.Top, 0, height_);
  clip.right = std::clamp(desc.Left + desc.Width, clip.left, width_);
  clip.bottom = std::clamp(desc.Top + desc.Height, clip.top, height_);
  std::size_t clipRowBytes = std::size_t(clip.right - clip.left) * 4;
  // A frame clipped to nothing keeps nothing beneath it (and copies nothing).
  if (control_.disposal == DISPOSE_PREVIOUS && clipRowBytes > 0) {
    beneath_.resize(clipRowBytes * std::size_t(clip.bottom - clip.top));
    for (int y = clip.top; y < clip.bottom; ++y)
      std::memcpy(beneath_.data() + std::size_t(y - clip.top) * clipRowBytes,
                  frame_.rgba.data() + (std::size_t(y) * width_ + clip.left) * 4, clipRowBytes);
  }

  // Every index as the RGBA it draws; the transparent index and indices beyond the table (a
  // table smaller than the code size) draw nothing.
  std::uint8_t colours[256][4] = {};
  bool draws[256] = {};
  for (int i = 0; i < 256 && i < map->ColorCount; ++i) {
    if (i == control_.transparent) continue;
    const GifColorType& c = map->Colors[i];
    colours[i][0] = c.Red;
    colours[i][1] = c.Green;
    colours[i][2] = c.Blue;
    colours[i][3] = 255;
    draws[i] = true;
  }
  // giflib writes whole rows, so the line has the frame's own width and not the clipped one.
  line_.resize(std::size_t(desc.Width));
  auto drawRow = [&](int row) {
    int y = desc.Top + row;
    if (y < clip.top || y >= clip.bottom) return;
    std::uint8_t* out = frame_.rgba.data() + (std::size_t(y) * width_ + clip.left) * 4;
    const std::uint8_t* in = line_.data() + (clip.left - desc.Left);
    for (int x = clip.left; x < clip.right; ++x, ++in, out += 4)
      if (draws[*in]) std::memcpy(out, colours[*in], 4);
  };
  // Rows outside the clip are decoded as well, since the compressed data can be read only in
  // sequence.
  auto readRow = [&](int row) {
    if (DGifGetLine(gif_->file, line_.data(), desc.Width) == GIF_ERROR) return false;
    drawRow(row);
    return true;
  };
  bool ok = true;
  if (desc.Interlace) {
    for (int pass = 0; pass < 4 && ok; ++pass)
      for (int row = kInterlaceStart[pass]; row < desc.Height && ok; row += kInterlaceStep[pass]) ok = readRow(row);
  } else {
    for (int row = 0; row < desc.Height && ok; ++row) ok = readRow(row);
  }
  if (!ok) return fail(std::string("GIF image data: ") + gifErrorText(gif_->file->Error));

  int hundredths = control_.delayHundredths <= 1 ? 10 : control_.delayHundredths;
  frame_.delay = float(hundredths) / 100.0f;
  // frame_ lives on between images, so the end times add up: stored delays of 0 and 7 give 100 ms,
  // then 170 ms. The sum is taken in 64 bits and held at INT_MAX.
  frame_.timestampMs = int(std::min<long long>(frame_.timestampMs + hundredths * 10LL, INT_MAX));
  pendingDisposal_ = control_.disposal;
  pendingRect_ = clip;
  control_ = Control{};  // a graphics control record applies to the one image after it
  ++imagesRead_;
  return Token::Image;
}

std::optional<DecodedAnimation> DecodeGif(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                          std::string* error) {
  auto reader = GifTokenReader::Open(data, limits, error);
  if (!reader) return std::nullopt;
  DecodedAnimation result;
  result.width = reader->screenWidth();
  result.height = reader->screenHeight();
  for (;;) {
    switch (reader->Next()) {
      case GifTokenReader::Token::Image:
        // Has to be a copy, because the reader goes on drawing on the same canvas.
        result.frames.push_back(reader->frame());
        break;
      case GifTokenReader::Token::End:
        return result;
      case GifTokenReader::Token::Error:
        // Frames decoded before the error are dropped with the result.
        if (error) *error = reader->error();
        return std::nullopt;
      default:
        break;
    }
  }
}

}  // namespace engine
