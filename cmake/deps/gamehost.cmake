# gamehost, the desktop host program. Its main() is not part of the host library (every other
# .cpp under host/ is): it is a program of its own over the library.
set(gamehost_main ${CMAKE_SOURCE_DIR}/host/gamehost/main.cpp)
get_target_property(host_sources host SOURCES)
list(REMOVE_ITEM host_sources ${gamehost_main})
set_property(TARGET host PROPERTY SOURCES ${host_sources})
add_executable(gamehost ${gamehost_main})
target_link_libraries(gamehost PRIVATE host)
