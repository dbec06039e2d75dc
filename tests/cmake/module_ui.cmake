# The UI module tests load scene bundles packed at build time from tests/module/ui/fixtures.
if(TARGET module_ui_tests)
  set(module_ui_root ${CMAKE_BINARY_DIR}/fixtures/module_ui)
  abpack_pack(module_ui_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/module/ui/fixtures/bundles.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/module/ui/fixtures
    OUTPUT ${module_ui_root})
  add_dependencies(module_ui_tests module_ui_fixtures)
  target_compile_definitions(module_ui_tests PRIVATE UI_CONTENT_ROOT="${module_ui_root}/"
    TEXT_LAYOUTS_DIR="${CMAKE_SOURCE_DIR}/tests/module/ui/layouts")
  # The emoji tables tool's reader and writer.
  target_link_libraries(module_ui_tests PRIVATE downlowdimg_tables)
endif()
