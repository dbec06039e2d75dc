# The UI, input, audio and image bindings driven from a C# script: the script compiled
# against the facade at build time, and the sound bundle its audio calls load, packed from
# tests/scripting/ui/fixtures. The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_ui_tests)
  scripting_suite_scripts(ui UiScripts UI_SCRIPT_ASSEMBLY)
  set(ui_content_root ${CMAKE_BINARY_DIR}/fixtures/scripting_ui)
  abpack_pack(scripting_ui_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/scripting/ui/fixtures/sound.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/scripting/ui/fixtures
    OUTPUT ${ui_content_root})
  add_dependencies(scripting_ui_tests scripting_ui_fixtures)
  target_link_libraries(scripting_ui_tests PRIVATE host)
  target_compile_definitions(scripting_ui_tests PRIVATE UI_SCRIPT_CONTENT_ROOT="${ui_content_root}/")
endif()
