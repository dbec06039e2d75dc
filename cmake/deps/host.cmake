# The host layer's JNI entry points compile against the JDK's jni.h. The library itself
# does not link libjvm: on a device the JVM loads the module; only the JNI tests start one.
# The Debian JDK 17 is preferred over any other JDK found on the machine.
if(NOT HOST_JAVA_HOME)
  file(GLOB host_jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
  foreach(candidate ${host_jdk_candidates})
    if(EXISTS ${candidate}/include/jni.h AND NOT HOST_JAVA_HOME)
      set(HOST_JAVA_HOME ${candidate})
    endif()
  endforeach()
  if(NOT HOST_JAVA_HOME AND DEFINED ENV{JAVA_HOME})
    set(HOST_JAVA_HOME $ENV{JAVA_HOME})
  endif()
  set(HOST_JAVA_HOME ${HOST_JAVA_HOME} CACHE PATH "The JDK whose jni.h, javac and libjvm the host layer uses")
endif()

find_path(HOST_JNI_INCLUDE_DIR jni.h HINTS ${HOST_JAVA_HOME}/include NO_DEFAULT_PATH REQUIRED)
find_path(HOST_JNI_MD_INCLUDE_DIR jni_md.h HINTS ${HOST_JNI_INCLUDE_DIR}/linux NO_DEFAULT_PATH REQUIRED)
find_program(HOST_JAVAC javac HINTS ${HOST_JAVA_HOME}/bin NO_DEFAULT_PATH REQUIRED)
find_library(HOST_JVM_LIBRARY jvm HINTS ${HOST_JAVA_HOME}/lib/server NO_DEFAULT_PATH REQUIRED)

if(TARGET host)
  get_target_property(host_type host TYPE)
  if(host_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(host INTERFACE ${HOST_JNI_INCLUDE_DIR} ${HOST_JNI_MD_INCLUDE_DIR})
  else()
    target_include_directories(host PUBLIC ${HOST_JNI_INCLUDE_DIR} ${HOST_JNI_MD_INCLUDE_DIR})
  endif()
endif()

# libjvm for programs that start a JVM themselves (the JNI tests, the bridge benchmark).
add_library(host_jvm INTERFACE)
target_link_libraries(host_jvm INTERFACE ${HOST_JVM_LIBRARY})
get_filename_component(host_jvm_dir ${HOST_JVM_LIBRARY} DIRECTORY)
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

# The module's own Java class: the natives an app calls.
file(GLOB_RECURSE host_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/java/*.java)
set(HOST_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java/host)
if(host_java_sources)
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
