# The resource manager tests read bundles packed at build time from
# tests/module/content/fixtures, and talk to the host through the recording host.
if(TARGET module_content_tests)
  set(module_content_root ${CMAKE_BINARY_DIR}/fixtures/module_content)
  abpack_pack(module_content_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/module/content/fixtures/bundles.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/module/content/fixtures
    OUTPUT ${module_content_root})
  abpack_pack(module_content_no_manifest
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/module/content/fixtures/no_manifest.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/module/content/fixtures
    OUTPUT ${module_content_root}_no_manifest)
  add_dependencies(module_content_tests module_content_fixtures module_content_no_manifest)
  target_link_libraries(module_content_tests PRIVATE host)
  target_compile_definitions(module_content_tests PRIVATE
    CONTENT_ROOT="${module_content_root}/" NO_MANIFEST_ROOT="${module_content_root}_no_manifest/")
endif()
