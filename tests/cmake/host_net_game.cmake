# The networking test game: its scripts packed as a game folder, driven through the C
# interface against servers on loopback, with the desktop host's channels answering RPC.
if(TARGET host_net_game_tests)
  shell_game(host_net_game
    OUTPUT ${CMAKE_BINARY_DIR}/fixtures/host_net_game/game
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/net_game/game.json
    SCRIPTS ${CMAKE_SOURCE_DIR}/tests/host/net_game/scripts/Game.cs)
  add_dependencies(host_net_game_tests host_net_game gamehost_greeter_descriptors)
  target_sources(host_net_game_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/host/gamehost/grpc_test_server.cpp)
  target_link_libraries(host_net_game_tests PRIVATE gamehost_channels test_net_support)
  target_compile_definitions(host_net_game_tests PRIVATE NET_GAME="${CMAKE_BINARY_DIR}/fixtures/host_net_game/game"
    GREETER_DESCRIPTORS="${CMAKE_BINARY_DIR}/fixtures/gamehost/greeter.desc")
endif()
