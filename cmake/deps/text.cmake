# Text layout: FreeType renders and measures glyphs, HarfBuzz shapes runs, FriBidi orders
# right-to-left runs and mirrors their brackets.
target_link_libraries(engine PUBLIC PkgConfig::TEXT_LAYOUT)
# The default font of texts that name none (DejaVu Sans and its bold and oblique files).
target_compile_definitions(engine PRIVATE
  DEFAULT_FONT_DIRECTORY="/usr/share/fonts/truetype/dejavu")
