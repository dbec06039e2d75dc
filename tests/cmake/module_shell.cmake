# The game shell's tests: games packed at build time as folders holding "ab/" (the layout a
# host's "path" names), and the recording host at the bridge's far end.
if(TARGET module_shell_tests)
  set(module_shell_games ${CMAKE_BINARY_DIR}/fixtures/module_shell)
  foreach(game game_a game_broken)
    abpack_pack(module_shell_${game}
      DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/module/shell/fixtures/${game}.json
      SOURCE ${CMAKE_SOURCE_DIR}/tests/module/shell/fixtures
      OUTPUT ${module_shell_games}/${game}/ab)
    add_dependencies(module_shell_tests module_shell_${game})
  endforeach()
  target_link_libraries(module_shell_tests PRIVATE host)
  target_compile_definitions(module_shell_tests PRIVATE SHELL_GAMES="${module_shell_games}")
endif()
