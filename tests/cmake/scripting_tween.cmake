# The tween engine driven from a C# test game compiled against the facade at build time.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_tween_tests)
  scripting_suite_scripts(tween TweenScripts TWEEN_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_tween_tests PRIVATE host)
endif()
