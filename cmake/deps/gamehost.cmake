# gamehost, the desktop host program. Its main() is not part of the host library (every other
# .cpp under host/ is): it is a program of its own over the library.
set(gamehost_main ${CMAKE_SOURCE_DIR}/host/gamehost/main.cpp)
get_target_property(host_sources host SOURCES)
list(REMOVE_ITEM host_sources ${gamehost_main})
set_property(TARGET host PROPERTY SOURCES ${host_sources})
add_executable(gamehost ${gamehost_main})
target_link_libraries(gamehost PRIVATE host)

# The game shell benchmark drives the module through the C interface with the end-to-end
# test game; its target is made after this file runs, so the rest is added once the whole
# tree is configured.
function(gamehost_link_shell_bench)
  if(TARGET bench_game_shell AND TARGET host_game_shell_game_one)
    target_link_libraries(bench_game_shell PRIVATE host)
    add_dependencies(bench_game_shell host_game_shell_game_one)
    target_compile_definitions(bench_game_shell PRIVATE
      BENCH_GAME="${CMAKE_BINARY_DIR}/fixtures/host_game_shell/game_one")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gamehost_link_shell_bench)
