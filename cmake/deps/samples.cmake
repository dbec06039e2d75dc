# The sample game under samples/: its scripts compiled and packed with its content into a
# game folder that gamehost opens (./run demo). shell_game comes from shell.cmake, which is
# read after this file, so the game is added once the whole tree is configured.
set(SAMPLES_OUTPUT ${CMAKE_BINARY_DIR}/samples)
function(samples_add_games)
  shell_game(sample_hello_game
    OUTPUT ${SAMPLES_OUTPUT}/hello_game
    DESCRIPTION ${CMAKE_SOURCE_DIR}/samples/hello_game/content/bundles.json
    CONTENT ${CMAKE_SOURCE_DIR}/samples/hello_game/content
    SCRIPTS ${CMAKE_SOURCE_DIR}/samples/hello_game/scripts/Game.cs)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL samples_add_games)
