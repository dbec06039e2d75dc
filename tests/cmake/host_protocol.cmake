# The host protocol page checked against the code: a game that makes the module send each of
# its messages, and the page and the module's sources read by the test.
if(TARGET host_protocol_tests)
  function(host_protocol_add_game)
    shell_game(host_protocol_game
      OUTPUT ${CMAKE_BINARY_DIR}/fixtures/host_protocol/game
      DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/gamehost/games/game.json
      SCRIPTS ${CMAKE_SOURCE_DIR}/tests/host/protocol/scripts/Game.cs)
    add_dependencies(host_protocol_tests host_protocol_game)
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL host_protocol_add_game)
  target_compile_definitions(host_protocol_tests PRIVATE
    PROTOCOL_GAME="${CMAKE_BINARY_DIR}/fixtures/host_protocol/game"
    SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
endif()
