# The drawing board pictures compare with the references committed in tests/module/ui/draw/pictures.
if(TARGET module_ui_tests)
  target_compile_definitions(module_ui_tests PRIVATE
    DRAW_PICTURES_DIR="${CMAKE_SOURCE_DIR}/tests/module/ui/draw/pictures")
endif()
