# Every package the build uses, found once, here: the parts under cmake/deps link the imported
# targets. Debian's own CMake packages and CMake's find modules where they give targets
# (box2d::box2d, libzip::zip, SDL2::SDL2, GIF::GIF, JNI::JNI, OpenSSL, ICU, Boost, JSON),
# pkg-config for the rest. What only the tests and benchmarks use is looked for only when
# they are built (the few test-only tools are found by the tests that use them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The engine layer.
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto SSL)
find_package(Boost 1.74 REQUIRED)
find_package(libzip REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(GIF 5 REQUIRED)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp libwebpdemux libwebpmux)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(TEXT_LAYOUT REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)

# The module layer.
find_package(ICU REQUIRED COMPONENTS uc i18n)

# The script host, and the desktop host's RPC channel.
pkg_check_modules(MONO REQUIRED IMPORTED_TARGET mono-2)
pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf)
pkg_check_modules(GRPC REQUIRED IMPORTED_TARGET grpc++)
find_program(SCRIPTING_MCS mcs REQUIRED)

# The JNI entry points compile against the JDK's jni.h. The Debian JDK 17 is preferred over
# any other JDK found on the machine.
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
set(JAVA_HOME ${HOST_JAVA_HOME})
# JNI::JNI holds the headers; JNI::JVM, libjvm, only the programs that start a JVM link.
find_package(JNI REQUIRED COMPONENTS JVM)

if(BUILD_TESTING)
  # The JNI tests compile Java host classes.
  find_program(HOST_JAVAC javac HINTS ${HOST_JAVA_HOME}/bin NO_DEFAULT_PATH REQUIRED)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  if(BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
  endif()
endif()
