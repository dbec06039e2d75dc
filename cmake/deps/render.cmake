# The drawing layer: OpenGL ES 3 through EGL (headless on Mesa's surfaceless platform).
find_package(PkgConfig REQUIRED)
pkg_check_modules(RENDER_GL REQUIRED IMPORTED_TARGET egl glesv2)
target_link_libraries(engine PUBLIC PkgConfig::RENDER_GL)
