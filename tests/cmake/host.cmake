# The host layer's own suites (tests/host/<name>), unless the tree already makes them.
if(NOT TARGET host_c_abi_tests AND NOT TARGET host_jni_tests)
  test_suites(host host)
endif()

# The JNI tests start a JVM from the JDK with the module's Java class and the test host's
# classes, compiled here.
file(GLOB_RECURSE host_test_java_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/host/jni/java/*.java)
set(HOST_TEST_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java/host_test)
if(host_test_java_sources)
  javac_classes(host_test_java ${HOST_TEST_JAVA_CLASSES}
    CLASSPATH ${HOST_JAVA_CLASSES} AFTER host_java SOURCES ${host_test_java_sources})
endif()

if(TARGET host_jni_tests)
  target_link_libraries(host_jni_tests PRIVATE host_jvm)
  add_dependencies(host_jni_tests host_java host_test_java)
  target_compile_definitions(host_jni_tests PRIVATE
    HOST_JAVA_CLASS_PATH="${HOST_JAVA_CLASSES}:${HOST_TEST_JAVA_CLASSES}")
endif()

# The C interface's tests start the script runtime, which reads the facade beside them.
if(TARGET host_c_abi_tests)
  add_dependencies(host_c_abi_tests script_facade)
endif()
