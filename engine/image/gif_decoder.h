#pragma once
// Animated GIF decoding over giflib, in two forms: a token reader that walks the records of
// the stream one at a time (images, comments, other extensions), and a routine that decodes
// a whole GIF into its frames.
//
// Frames are composited on the logical screen the way viewers show them: every frame is the
// whole screen after that frame's image was drawn. A frame's rectangle is clipped to the
// screen; pixels of the transparent colour leave what is beneath; before the next frame the
// frame's disposal is applied (leave it, clear its rectangle to transparent, or restore what
// was beneath it). The screen starts fully transparent.
//
// A frame's delay is the stored delay in hundredths of a second ÷ 100, except that a stored
// 0 or 1, which viewers show as fast as they can, is taken as 0.1 s.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/animation_frame.h"
#include "engine/image/image_limits.h"

namespace engine {

class GifTokenReader {
 public:
  enum class Token {
    Image,      // frame() holds the screen with the new image drawn
    Comment,    // comment() holds the text
    Extension,  // any other record (graphics control, application, plain text): skipped
    End,        // the stream's terminator, or the data ended at a record boundary
    Error,      // error() tells what; the reader stays at Error
  };

  // Reads the header and the screen descriptor; null with *error set when the data is not a
  // GIF or its screen is beyond the limits. The data is copied.
  static std::unique_ptr<GifTokenReader> Open(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                              std::string* error);
  ~GifTokenReader();
  GifTokenReader(const GifTokenReader&) = delete;
  GifTokenReader& operator=(const GifTokenReader&) = delete;

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  Token Next();

  const std::string& comment() const { return comment_; }
  // After Image: the composited screen, this frame's delay and its end time.
  const AnimationFrame& frame() const { return frame_; }
  int imagesRead() const { return imagesRead_; }
  const std::string& error() const { return error_; }

 private:
  struct Gif;
  struct Control {
    int disposal = 0;
    int transparent = -1;
    int delayHundredths = 0;
  };
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // clipped to the screen, right/bottom exclusive
  };

  GifTokenReader(std::vector<std::uint8_t> data, const ImageLimits& limits);
  Token fail(std::string message);
  Token readImage();
  Token readExtension();
  void disposePrevious();

  std::vector<std::uint8_t> data_;
  std::size_t offset_ = 0;
  ImageLimits limits_;
  std::unique_ptr<Gif> gif_;
  int width_ = 0;
  int height_ = 0;

  Control control_;          // from the last graphics control record, for the next image
  int pendingDisposal_ = 0;  // the disposal of the last image drawn, and its rectangle
  Rect pendingRect_;
  std::vector<std::uint8_t> beneath_;  // what the last image covered, for "restore previous"

  AnimationFrame frame_;  // rgba is the screen
  std::vector<std::uint8_t> line_;
  std::string comment_;
  std::string error_;
  int imagesRead_ = 0;
  bool finished_ = false;
};

// Every frame of a GIF; nothing (with *error set) when it is not a GIF, is cut short or
// corrupt, or goes beyond the limits.
std::optional<DecodedAnimation> DecodeGif(std::span<const std::uint8_t> data, const ImageLimits& limits,
                                          std::string* error);

}  // namespace engine
