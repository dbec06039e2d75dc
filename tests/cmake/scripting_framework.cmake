# The framework's script-side members (Util's routines by name and object measure, the
# scheduler's TryRun and Tweener, the game manager's JSON values, Loger.DebugJson) driven
# from a C# script compiled against the facade at build time. The binary carries the label
# "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_framework_tests)
  scripting_suite_scripts(framework FrameworkScripts FRAMEWORK_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_framework_tests PRIVATE host)
endif()
