/*
 * Shows the engine's rendered game view in an SDL window through an OpenGL ES 3 context. open()
 * creates window and context and hands the current context to the engine's graphics device;
 * present() then copies the view to the window once per call, and saveScreenshot() repeats that
 * copy to read the pixels back. Both use the context open() made current.
 */
#include "host/gamehost/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/image/image_codec.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"

namespace gamehost {

std::unique_ptr<GameWindow> GameWindow::open(int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when the window and context are created, so they must be set before
  // that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Made after SDL's video start succeeded, so on a later failure the destructor frees what exists
  // and balances that start.
  std::unique_ptr<GameWindow> made(new GameWindow());
  made->width_ = width;
  made->height_ = height;
  made->window_ = SDL_CreateWindow("gamehost", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!made->window_) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  made->context_ = SDL_GL_CreateContext(made->window_);
  if (!made->context_ || SDL_GL_MakeCurrent(made->window_, made->context_) != 0) {
    error = std::string("no OpenGL ES 3 context for the window: ") + SDL_GetError();
    return nullptr;
  }
  // Interval 0 makes swaps not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);
  engine::GraphicsDevice::adoptCurrentContext();
  return made;
}

GameWindow::~GameWindow() {
  // The context goes before its window, and the video subsystem last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::present() {
  SDL_Event event;
  bool open = true;
  // Drains the whole queue; a quit event only changes the result, and this frame is still shown.
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) open = false;
  engine::RenderTexture& view = engine::FrameRenderer::gameView();
  view.Create();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, view.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Stretches the view to the window size when the two differ, taking the nearest pixel.
  glBlitFramebuffer(0, 0, view.width(), view.height(), 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glFinish();
  SDL_GL_SwapWindow(window_);
  return open;
}

bool GameWindow::saveScreenshot(const std::string& path, std::string& error) {
  // The front buffer after a swap is not readable: draw the frame into the back buffer again.
  engine::RenderTexture& view = engine::FrameRenderer::gameView();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, view.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, view.width(), view.height(), 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Four bytes a pixel keep each row a multiple of GL's default pack alignment of 4, so rows carry
  // no padding.
  std::vector<std::uint8_t> rows(std::size_t(width_) * std::size_t(height_) * 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL rows start at the bottom; image files at the top.
  std::vector<std::uint8_t> flipped(rows.size());
  const std::size_t stride = std::size_t(width_) * 4;
  // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
  for (int y = 0; y < height_; ++y)
    std::copy_n(rows.begin() + std::ptrdiff_t(std::size_t(y) * stride), stride,
                flipped.begin() + std::ptrdiff_t(std::size_t(height_ - 1 - y) * stride));
  auto png = engine::EncodePng(width_, height_, flipped.data());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // A file that did not open also ends here, as writing to it leaves the stream failed.
  if (!out) error = "cannot write the screenshot to " + path;
  return bool(out);
}

}  // namespace gamehost
