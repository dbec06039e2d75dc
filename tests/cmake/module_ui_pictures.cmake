# The mask, number row and mesh effect pictures compare with tests/module/ui/pictures.
if(TARGET module_ui_tests)
  target_compile_definitions(module_ui_tests PRIVATE
    UI_PICTURES_DIR="${CMAKE_SOURCE_DIR}/tests/module/ui/pictures")
endif()
