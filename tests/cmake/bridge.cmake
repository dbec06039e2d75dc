# The bridge, logging and preference tests send through the host layer's recording host.
if(TARGET module_framework_tests)
  target_link_libraries(module_framework_tests PRIVATE host)
endif()
