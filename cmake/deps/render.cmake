# The drawing layer: OpenGL ES 3 through EGL (headless on Mesa's surfaceless platform).
target_link_libraries(engine PUBLIC PkgConfig::GLES)
