# libgamemodule.so: the module as hosts embed it. It holds the layers (the host layer whole,
# so that every entry point is in) and exports the C interface and the JNI entry points only;
# the layers' static libraries stay for the tests and the build's own programs.
set(GAMEMODULE_PUBLIC_HEADERS
  ${CMAKE_SOURCE_DIR}/include/gamemodule/gamemodule.h
  ${CMAKE_SOURCE_DIR}/include/gamemodule/content.h
  ${CMAKE_SOURCE_DIR}/include/gamemodule/export.h)
configure_file(${CMAKE_SOURCE_DIR}/include/gamemodule/version.h.in
  ${CMAKE_BINARY_DIR}/include/gamemodule/version.h @ONLY)
target_include_directories(host PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_BINARY_DIR}/include)

add_library(gamemodule SHARED)
add_library(gamemodule::gamemodule ALIAS gamemodule)
target_sources(gamemodule PUBLIC FILE_SET HEADERS
  BASE_DIRS ${CMAKE_SOURCE_DIR}/include ${CMAKE_BINARY_DIR}/include
  FILES ${GAMEMODULE_PUBLIC_HEADERS} ${CMAKE_BINARY_DIR}/include/gamemodule/version.h)
target_link_libraries(gamemodule PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,host>")
target_link_options(gamemodule PRIVATE -Wl,--no-undefined
  -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/package/gamemodule.map)
set_property(TARGET gamemodule APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/package/gamemodule.map)
set_target_properties(gamemodule PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
# The script host finds the facade in "gamemodule" beside the library.
add_dependencies(gamemodule script_facade)

# The installed tree: the library, its headers, the facade, the Java class of the JNI entry
# points, the desktop host and the content tools, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)
set(GAMEMODULE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/gamemodule)
install(TARGETS gamemodule EXPORT gamemoduleTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${SCRIPTING_FACADE_DLL} DESTINATION ${CMAKE_INSTALL_LIBDIR}/gamemodule)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/host/java/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gamemodule/java)
install(TARGETS gamehost abpack abversion RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT gamemoduleTargets NAMESPACE gamemodule:: DESTINATION ${GAMEMODULE_CMAKE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/package/gamemoduleConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/gamemoduleConfig.cmake INSTALL_DESTINATION ${GAMEMODULE_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_LIBDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/gamemoduleConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/gamemoduleConfig.cmake
  ${CMAKE_BINARY_DIR}/package/gamemoduleConfigVersion.cmake DESTINATION ${GAMEMODULE_CMAKE_DIR})
# The pkg-config file finds its prefix from where it lies, so the tree can be moved.
file(RELATIVE_PATH GAMEMODULE_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" GAMEMODULE_PC_TO_PREFIX "${GAMEMODULE_PC_TO_PREFIX}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/gamemodule.pc.in ${CMAKE_BINARY_DIR}/package/gamemodule.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/gamemodule.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
