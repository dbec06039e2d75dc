# Text layout: FreeType renders and measures glyphs, HarfBuzz shapes runs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TEXT_LAYOUT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
target_link_libraries(engine PUBLIC PkgConfig::TEXT_LAYOUT)
# The default font of texts that name none.
target_compile_definitions(engine PRIVATE
  DEFAULT_FONT_FILE="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
