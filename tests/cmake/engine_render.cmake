# The drawing tests compare pictures with the references committed in tests/engine/render/pictures.
if(TARGET engine_render_tests)
  target_compile_definitions(engine_render_tests PRIVATE
    PICTURES_DIR="${CMAKE_SOURCE_DIR}/tests/engine/render/pictures")
endif()
