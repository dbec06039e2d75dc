# The host layer's JNI entry points compile against the JDK's jni.h (JNI::JNI, found in
# cmake/packages.cmake). The library itself does not link libjvm: on a device the JVM loads
# the module; only the JNI tests and the bridge benchmark start one.
target_link_libraries(host PUBLIC JNI::JNI)

# libjvm for programs that start a JVM themselves.
add_library(host_jvm INTERFACE)
target_link_libraries(host_jvm INTERFACE JNI::JVM)
get_filename_component(host_jvm_dir ${JAVA_JVM_LIBRARY} DIRECTORY)
target_link_options(host_jvm INTERFACE "-Wl,-rpath,${host_jvm_dir}")

# javac_classes(<target> <output dir> [CLASSPATH <dir>] [AFTER <targets>...] SOURCES <files>...):
# compiles Java sources at build time.
function(javac_classes target output)
  cmake_parse_arguments(JAVA "" "CLASSPATH" "AFTER;SOURCES" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  set(classpath_option)
  if(JAVA_CLASSPATH)
    set(classpath_option -cp ${JAVA_CLASSPATH})
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output}
    COMMAND ${HOST_JAVAC} -encoding UTF-8 --release 11 -Xlint:-options ${classpath_option}
            -d ${output} ${JAVA_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${JAVA_SOURCES} ${JAVA_AFTER}
    COMMENT "Compiling Java classes for ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
  if(JAVA_AFTER)
    add_dependencies(${target} ${JAVA_AFTER})
  endif()
endfunction()

# The module's own Java class, the natives an app calls, compiled for the JNI tests (it is
# installed as source).
file(GLOB_RECURSE host_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/java/*.java)
set(HOST_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java/host)
if(host_java_sources AND BUILD_TESTING)
  javac_classes(host_java ${HOST_JAVA_CLASSES} SOURCES ${host_java_sources})
endif()

# The bridge benchmark starts a JVM and uses the host layer; its target is made after this
# file runs, so the link is added once the whole tree is configured.
function(host_link_bridge_bench)
  if(TARGET bench_bridge)
    target_link_libraries(bench_bridge PRIVATE host host_jvm)
    file(GLOB_RECURSE bench_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/java/*.java)
    set(bench_java_classes ${CMAKE_BINARY_DIR}/java/bench)
    javac_classes(bench_bridge_java ${bench_java_classes} SOURCES ${bench_java_sources})
    add_dependencies(bench_bridge bench_bridge_java)
    target_compile_definitions(bench_bridge PRIVATE HOST_JAVA_CLASS_PATH="${bench_java_classes}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL host_link_bridge_bench)
