# The gamehost tests run the built program on the sample game and compare its screenshots
# with the references in tests/host/gamehost/pictures.
if(TARGET host_gamehost_tests)
  target_compile_definitions(host_gamehost_tests PRIVATE
    GAMEHOST="$<TARGET_FILE:gamehost>"
    SAMPLE_GAME="${CMAKE_BINARY_DIR}/samples/hello_game"
    PICTURES_DIR="${CMAKE_SOURCE_DIR}/tests/host/gamehost/pictures")
  add_dependencies(host_gamehost_tests gamehost)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies host_gamehost_tests sample_hello_game)
endif()
