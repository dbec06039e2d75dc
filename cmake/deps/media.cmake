# Media: animated GIF (giflib), animated WebP (libwebp with its demux and mux libraries; the
# mux library's animation encoder also makes the test and benchmark images) and the audio
# device output (SDL2).
find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA_WEBP REQUIRED IMPORTED_TARGET libwebp libwebpdemux libwebpmux)
pkg_check_modules(MEDIA_SDL2 REQUIRED IMPORTED_TARGET sdl2)

# giflib ships no pkg-config file.
find_path(GIF_INCLUDE_DIR gif_lib.h REQUIRED)
find_library(GIF_LIBRARY gif REQUIRED)
if(NOT TARGET media_gif)
  add_library(media_gif INTERFACE)
  target_include_directories(media_gif INTERFACE ${GIF_INCLUDE_DIR})
  target_link_libraries(media_gif INTERFACE ${GIF_LIBRARY})
endif()

target_link_libraries(engine PUBLIC media_gif PkgConfig::MEDIA_WEBP PkgConfig::MEDIA_SDL2)
