# The billiards bindings driven from a C# script compiled against the facade at build time.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_billiards_tests)
  scripting_suite_scripts(billiards BilliardScripts BILLIARD_SCRIPT_ASSEMBLY)
endif()
