# The text layout tests compare with the layouts committed in tests/engine/text/layouts.
if(TARGET engine_text_tests)
  target_compile_definitions(engine_text_tests PRIVATE
    LAYOUTS_DIR="${CMAKE_SOURCE_DIR}/tests/engine/text/layouts")
endif()
