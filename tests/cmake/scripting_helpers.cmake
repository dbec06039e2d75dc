# The framework's helpers as the game scripts use them (collections, files, hex, JSON texts,
# parsing, timing, object dumps, the life-cycle registry, permissions), driven from C# test
# scripts compiled against the facade. The binary carries the label "mono".
if(TARGET scripting_helpers_tests)
  scripting_suite_scripts(helpers HelperScripts HELPER_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_helpers_tests PRIVATE host)
endif()
