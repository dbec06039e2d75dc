#pragma once
// Pictures of the game view as the last frame left it.

#include <string>

namespace engine {

class Texture2D;

class ScreenCapture {
 public:
  // A new texture (in the current player's store) with the game view's pixels.
  static Texture2D* CaptureScreenshotAsTexture();
  // Writes the game view as a PNG file; false with the reason when it can't be written.
  static bool CaptureScreenshot(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
