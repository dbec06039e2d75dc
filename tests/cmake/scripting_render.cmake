# The drawing script tests' C# scripts, compiled against the facade at build time, and the
# effect shader bundle the post-effect script test loads (tests/cmake/module_ui_post_effect.cmake
# packs it). The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_render_tests)
  scripting_suite_scripts(render RenderScripts RENDER_SCRIPT_ASSEMBLY)
  add_dependencies(scripting_render_tests posteffect_content)
  target_compile_definitions(scripting_render_tests PRIVATE
    POSTEFFECT_CONTENT_ROOT="${CMAKE_BINARY_DIR}/content/posteffect/")
endif()
