# The framework's script-side members (Util's routines by name and object measure, the
# scheduler's TryRun and Tweener, the game manager's JSON values, Loger.DebugJson) driven
# from a C# script compiled against the facade at build time. The binary carries the label
# "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_framework_tests)
  set(framework_script_dir ${CMAKE_BINARY_DIR}/scripting/tests/framework)
  file(GLOB framework_script_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripting/framework/scripts/*.cs)
  scripting_csharp_assembly(scripting_framework_scripts
    OUTPUT ${framework_script_dir}/FrameworkScripts.dll SOURCES ${framework_script_sources})
  add_dependencies(scripting_framework_tests scripting_framework_scripts)
  target_link_libraries(scripting_framework_tests PRIVATE host)
  target_compile_definitions(scripting_framework_tests PRIVATE
    FRAMEWORK_SCRIPT_ASSEMBLY="${framework_script_dir}/FrameworkScripts.dll")
endif()
