#pragma once
// gamehost's window: an SDL2 window with an OpenGL ES 3 context that the drawing layer adopts,
// showing the game view after each drawn frame.

#include <memory>
#include <string>

struct SDL_Window;

namespace gamehost {

class GameWindow {
 public:
  // A window of the screen's size with its context current, made before anything is drawn;
  // null with the reason when no window or context can be made (no display, say).
  static std::unique_ptr<GameWindow> open(int width, int height, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Copies the drawn game view into the window and shows it; false once the window was closed.
  bool present();
  // Writes what the window's buffer holds now (the last frame shown) as a PNG file.
  bool saveScreenshot(const std::string& path, std::string& error);

 private:
  GameWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace gamehost
