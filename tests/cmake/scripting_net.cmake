# The networking clients driven from a C# script compiled against the facade at build time;
# the suite uses the recording host and the stepped worker clock of the module's net tests.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_net_tests)
  scripting_suite_scripts(net NetScripts NET_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_net_tests PRIVATE host test_net_support)
endif()
