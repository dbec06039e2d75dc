# Content bundles, images, audio clips and web requests of the engine layer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CONTENT_ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CONTENT_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CONTENT_JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(CONTENT_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(CONTENT_CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(nlohmann_json 3.10 REQUIRED)
target_link_libraries(engine PUBLIC
  PkgConfig::CONTENT_ZIP PkgConfig::CONTENT_PNG PkgConfig::CONTENT_JPEG
  PkgConfig::CONTENT_SNDFILE PkgConfig::CONTENT_CURL nlohmann_json::nlohmann_json)
