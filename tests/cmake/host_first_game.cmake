# The first-game guide run as its reader would: the page, and the build tree's facade, abpack
# and gamehost in place of installed ones.
if(TARGET host_first_game_tests)
  add_dependencies(host_first_game_tests gamehost abpack script_facade)
  target_compile_definitions(host_first_game_tests PRIVATE
    SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
    FACADE_DLL="${SCRIPTING_FACADE_DLL}"
    TOOLS_DIR="$<TARGET_FILE_DIR:abpack>"
    GAMEHOST="$<TARGET_FILE:gamehost>")
endif()
