# The networking tests talk to a recording host (host layer) and to servers on loopback.
if(TARGET module_net_tests)
  target_link_libraries(module_net_tests PRIVATE host)
endif()
if(TARGET module_net_tests)
  target_link_libraries(module_net_tests PRIVATE test_net_support)
endif()
