# The engine content tests read bundles packed at build time from tests/engine/content/fixtures.
if(TARGET engine_content_tests)
  set(engine_content_fixtures ${CMAKE_BINARY_DIR}/fixtures/engine_content)
  abpack_pack(engine_content_fixtures
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/engine/content/fixtures/bundles.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/engine/content/fixtures
    OUTPUT ${engine_content_fixtures})
  add_dependencies(engine_content_tests engine_content_fixtures)
  target_compile_definitions(engine_content_tests PRIVATE
    CONTENT_FIXTURES="${engine_content_fixtures}")
endif()
