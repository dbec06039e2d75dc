# The games gamehost is tried on: a sound one and each way a game can fail, built from one
# script with a define per variant, and a game whose code bundle holds no assembly.
if(TARGET host_gamehost_tests)
  set(gamehost_games ${CMAKE_BINARY_DIR}/fixtures/gamehost/games)
  function(gamehost_add_games)
    # Deferred: it runs in the top folder's scope, where this file's variables are not set.
    set(gamehost_games ${CMAKE_BINARY_DIR}/fixtures/gamehost/games)
    foreach(variant sound NO_ENTRY NO_START THROWS_START THROWS_CLEAR LOOPS_START)
      string(TOLOWER ${variant} name)
      set(defines)
      if(NOT variant STREQUAL "sound")
        set(defines ${variant})
      endif()
      shell_game(gamehost_game_${name}
        OUTPUT ${gamehost_games}/${name}
        DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/gamehost/games/game.json
        SCRIPTS ${CMAKE_SOURCE_DIR}/tests/host/gamehost/games/Game.cs
        DEFINES ${defines})
      add_dependencies(host_gamehost_tests gamehost_game_${name})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gamehost_add_games)
  abpack_pack(gamehost_game_code_broken
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/game_shell/broken_game.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/host/game_shell
    OUTPUT ${gamehost_games}/code_broken/ab)
  add_dependencies(host_gamehost_tests gamehost_game_code_broken)
  target_compile_definitions(host_gamehost_tests PRIVATE GAMEHOST_GAMES="${gamehost_games}")
endif()
