# The first-game guide run as its reader would: the page against the build installed into the
# test's folder (a sanitizer tree, which builds no package, hands its own tools instead).
if(TARGET host_first_game_tests)
  add_dependencies(host_first_game_tests gamehost abpack script_facade)
  if(NOT SANITIZE AND NOT SANITIZE_THREAD AND TARGET gamemodule)
    add_dependencies(host_first_game_tests gamemodule abversion)
    target_compile_definitions(host_first_game_tests PRIVATE
      INSTALL_FROM="${CMAKE_BINARY_DIR}" CMAKE_COMMAND="${CMAKE_COMMAND}")
  endif()
  target_compile_definitions(host_first_game_tests PRIVATE
    SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
    FACADE_DLL="${SCRIPTING_FACADE_DLL}"
    TOOLS_DIR="$<TARGET_FILE_DIR:abpack>"
    GAMEHOST="$<TARGET_FILE:gamehost>")
endif()
