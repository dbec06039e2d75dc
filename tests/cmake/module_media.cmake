# The image loader and audio tests talk to the host through the recording host; the audio
# tests load their clips from a "sound.ab" packed at build time from tests/module/media/fixtures.
if(TARGET module_media_tests)
  set(module_media_root ${CMAKE_BINARY_DIR}/fixtures/module_media)
  abpack_pack(module_media_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/module/media/fixtures/sound.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/module/media/fixtures
    OUTPUT ${module_media_root})
  add_dependencies(module_media_tests module_media_fixtures)
  target_link_libraries(module_media_tests PRIVATE host)
  target_compile_definitions(module_media_tests PRIVATE MEDIA_CONTENT_ROOT="${module_media_root}/")
endif()
