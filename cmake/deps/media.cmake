# Media: animated GIF (giflib), animated WebP (libwebp with its demux and mux libraries; the
# mux library's animation encoder also makes the test and benchmark images) and the audio
# device output (SDL2).
target_link_libraries(engine PUBLIC GIF::GIF PkgConfig::WEBP SDL2::SDL2)
