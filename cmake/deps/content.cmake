# Content bundles, images, audio clips and web requests of the engine layer.
target_link_libraries(engine PUBLIC
  libzip::zip PkgConfig::PNG PkgConfig::JPEG PkgConfig::SNDFILE PkgConfig::CURL
  nlohmann_json::nlohmann_json)
