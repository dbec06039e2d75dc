# The drawing script test's C# scripts, compiled against the facade at build time. The binary
# carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_render_tests)
  scripting_suite_scripts(render RenderScripts RENDER_SCRIPT_ASSEMBLY)
endif()
