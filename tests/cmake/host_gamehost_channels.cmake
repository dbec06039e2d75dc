# The desktop host's channel answers are tested against a gRPC server on loopback, with the
# descriptor set of its service made by protoc at build time.
if(TARGET host_gamehost_tests)
  find_program(GAMEHOST_PROTOC protoc REQUIRED)
  set(greeter_proto ${CMAKE_SOURCE_DIR}/tests/host/gamehost/greeter.proto)
  set(greeter_descriptors ${CMAKE_BINARY_DIR}/fixtures/gamehost/greeter.desc)
  add_custom_command(
    OUTPUT ${greeter_descriptors}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fixtures/gamehost
    COMMAND ${GAMEHOST_PROTOC} --include_imports --descriptor_set_out=${greeter_descriptors}
            -I${CMAKE_SOURCE_DIR}/tests/host/gamehost ${greeter_proto}
    DEPENDS ${greeter_proto}
    COMMENT "Making the test gRPC service's descriptor set"
    VERBATIM)
  add_custom_target(gamehost_greeter_descriptors DEPENDS ${greeter_descriptors})
  add_dependencies(host_gamehost_tests gamehost_greeter_descriptors)
  target_link_libraries(host_gamehost_tests PRIVATE gamehost_channels)
  target_compile_definitions(host_gamehost_tests PRIVATE GREETER_DESCRIPTORS="${greeter_descriptors}")
endif()
