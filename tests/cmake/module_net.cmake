# The networking tests talk to a recording host and to servers on loopback. The recording
# host is compiled in rather than linked with the host layer, so that the suite needs no
# script runtime (it also runs under ThreadSanitizer, see ./run).
if(TARGET module_net_tests)
  target_sources(module_net_tests PRIVATE ${CMAKE_SOURCE_DIR}/host/recording_host.cpp)
  target_link_libraries(module_net_tests PRIVATE test_net_support)
endif()
