# The desktop host's answers on the module's "sysInfo" and "grpc" channels: a library of its
# own (grpc++ and protobuf's JSON conversion), linked by gamehost and its tests only.
set(gamehost_channels_sources ${CMAKE_SOURCE_DIR}/host/gamehost/host_channels.cpp)
get_target_property(host_sources host SOURCES)
list(REMOVE_ITEM host_sources ${gamehost_channels_sources})
set_property(TARGET host PROPERTY SOURCES ${host_sources})
add_library(gamehost_channels STATIC ${gamehost_channels_sources})
target_include_directories(gamehost_channels PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(gamehost_channels PUBLIC PkgConfig::GRPC PkgConfig::PROTOBUF nlohmann_json::nlohmann_json)
target_link_libraries(gamehost PRIVATE gamehost_channels)
