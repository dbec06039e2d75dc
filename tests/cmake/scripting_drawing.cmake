# The drawing boards driven from a C# test game compiled against the facade at build time.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_drawing_tests)
  scripting_suite_scripts(drawing DrawingScripts DRAWING_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_drawing_tests PRIVATE host)
endif()
