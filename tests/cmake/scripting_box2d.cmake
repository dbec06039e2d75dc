# Box2D driven from a C# test game compiled against the facade at build time. The binary
# carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_box2d_tests)
  scripting_suite_scripts(box2d Box2DScripts BOX2D_SCRIPT_ASSEMBLY)
endif()
