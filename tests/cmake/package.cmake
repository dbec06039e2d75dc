# The installed package as embedders use it: tests/package/package_test.sh installs the build,
# moves the installed tree and runs the sample game through hosts built against it.
find_library(HOST_JSIG_LIBRARY jsig HINTS ${HOST_JAVA_HOME}/lib NO_DEFAULT_PATH)
if(NOT SANITIZE AND NOT SANITIZE_THREAD)
  add_test(NAME Package.HostsBuiltAgainstTheInstalledTreeRunTheSampleGame
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
      ${CMAKE_BINARY_DIR}/samples/hello_game ${CMAKE_BINARY_DIR}/package_test ${HOST_JAVA_HOME}
      ${HOST_JSIG_LIBRARY} ${CMAKE_SOURCE_DIR}/tests/host/jni/java)
  set_tests_properties(Package.HostsBuiltAgainstTheInstalledTreeRunTheSampleGame PROPERTIES
    LABELS "mono;package" TIMEOUT 600)
endif()
