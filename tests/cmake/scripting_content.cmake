# The resource manager, the delay helper and Util driven from a C# script: the script compiled
# against the facade at build time and the bundles it loads, packed from
# tests/scripting/content/fixtures. The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_content_tests)
  scripting_suite_scripts(content ContentScripts CONTENT_SCRIPT_ASSEMBLY)
  set(content_root ${CMAKE_BINARY_DIR}/fixtures/scripting_content)
  abpack_pack(scripting_content_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/scripting/content/fixtures/bundles.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/scripting/content/fixtures
    OUTPUT ${content_root})
  add_dependencies(scripting_content_tests scripting_content_fixtures)
  target_link_libraries(scripting_content_tests PRIVATE host test_net_support)
  target_compile_definitions(scripting_content_tests PRIVATE CONTENT_ROOT="${content_root}/")
endif()
