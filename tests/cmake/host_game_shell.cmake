# The game shell end to end: builds of the test game (the second with changed code, the third
# calling into a native library), packed as game folders, driven through the C interface and,
# from Java, through JNI.
set(host_game_shell_games ${CMAKE_BINARY_DIR}/fixtures/host_game_shell)

# A JVM and Mono in one process both handle fault signals. With the JDK's signal-chaining
# library loaded first, the JVM keeps its handlers and passes the faults that are not its
# own (a script's null reference) on to Mono's. Every JNI test process starts Mono now: the
# module's start scene makes the script domain.
find_library(HOST_JSIG_LIBRARY jsig HINTS ${HOST_JAVA_HOME}/lib NO_DEFAULT_PATH)
function(host_chain_jvm_signals target)
  if(TARGET ${target} AND HOST_JSIG_LIBRARY)
    get_filename_component(jsig_dir ${HOST_JSIG_LIBRARY} DIRECTORY)
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" ${HOST_JSIG_LIBRARY} "-Wl,--pop-state")
    target_link_options(${target} PRIVATE "-Wl,-rpath,${jsig_dir}")
  endif()
endfunction()
host_chain_jvm_signals(host_jni_tests)
host_chain_jvm_signals(host_game_shell_jni_tests)
if(TARGET host_game_shell_tests OR TARGET host_game_shell_jni_tests)
  foreach(variant one two native)
    set(defines)
    if(variant STREQUAL "two")
      set(defines SECOND)
    elseif(variant STREQUAL "native")
      set(defines NATIVE_IMPORT)
    endif()
    shell_game(host_game_shell_game_${variant}
      OUTPUT ${host_game_shell_games}/game_${variant}
      DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/game_shell/game.json
      SCRIPTS ${CMAKE_SOURCE_DIR}/tests/host/game_shell/scripts/Game.cs
      DEFINES ${defines})
  endforeach()
endif()

if(TARGET host_game_shell_tests)
  # A game whose code is not an assembly.
  abpack_pack(host_game_shell_game_broken
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/game_shell/broken_game.json
    SOURCE ${CMAKE_SOURCE_DIR}/tests/host/game_shell
    OUTPUT ${host_game_shell_games}/game_broken/ab)
  # A game whose scripts misbehave as its game-init message asks.
  shell_game(host_game_shell_game_hostile
    OUTPUT ${host_game_shell_games}/game_hostile
    DESCRIPTION ${CMAKE_SOURCE_DIR}/tests/host/game_shell/game.json
    SCRIPTS ${CMAKE_SOURCE_DIR}/tests/host/game_shell/scripts/HostileGame.cs)
  add_dependencies(host_game_shell_tests host_game_shell_game_one host_game_shell_game_two
    host_game_shell_game_native host_game_shell_game_broken host_game_shell_game_hostile)
  target_compile_definitions(host_game_shell_tests PRIVATE GAMES_ROOT="${host_game_shell_games}"
    SAMPLE_GAME="${CMAKE_BINARY_DIR}/samples/hello_game")
  # The sample game's target is made once the whole tree is configured.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies host_game_shell_tests sample_hello_game)
endif()

if(TARGET host_game_shell_jni_tests)
  file(GLOB_RECURSE game_shell_java_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/host/game_shell_jni/java/*.java)
  set(game_shell_java_classes ${CMAKE_BINARY_DIR}/java/host_game_shell)
  javac_classes(host_game_shell_java ${game_shell_java_classes}
    CLASSPATH ${HOST_JAVA_CLASSES}:${HOST_TEST_JAVA_CLASSES} AFTER host_java host_test_java
    SOURCES ${game_shell_java_sources})
  add_dependencies(host_game_shell_jni_tests host_game_shell_game_one host_game_shell_game_two
    host_java host_test_java host_game_shell_java)
  target_link_libraries(host_game_shell_jni_tests PRIVATE host_jvm)
  target_compile_definitions(host_game_shell_jni_tests PRIVATE GAMES_ROOT="${host_game_shell_games}"
    HOST_JAVA_CLASS_PATH="${HOST_JAVA_CLASSES}:${HOST_TEST_JAVA_CLASSES}:${game_shell_java_classes}")
endif()
