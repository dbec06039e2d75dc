# The skeleton wrappers driven from a C# test game compiled against the facade at build time.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_skeleton_tests)
  scripting_suite_scripts(skeleton SkeletonScripts SKELETON_SCRIPT_ASSEMBLY)
  target_link_libraries(scripting_skeleton_tests PRIVATE host)
endif()
