# The image check's tests read real script assemblies (the runtime suite's, the facade and
# whatever else the build compiled under scripting/) without starting Mono, so they run in
# the sanitizer pass too: tests/cmake/scripting.cmake leaves the label "mono" off them.
if(TARGET scripting_image_check_tests)
  add_dependencies(scripting_image_check_tests script_facade scripting_runtime_scripts
    scripting_cycle_scripts_first scripting_cycle_scripts_second)
  target_compile_definitions(scripting_image_check_tests PRIVATE
    IMAGE_CHECK_ASSEMBLY_ROOT="${CMAKE_BINARY_DIR}/scripting"
    IMAGE_CHECK_CYCLE_SCRIPTS="${CMAKE_BINARY_DIR}/scripting/tests/first/CycleScripts.dll")
endif()
