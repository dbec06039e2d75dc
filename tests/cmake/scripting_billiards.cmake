# The billiards bindings driven from a C# script compiled against the facade at build time.
# The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_billiards_tests)
  set(billiard_script_dir ${CMAKE_BINARY_DIR}/scripting/tests/billiards)
  file(GLOB billiard_script_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripting/billiards/scripts/*.cs)
  scripting_csharp_assembly(scripting_billiard_scripts
    OUTPUT ${billiard_script_dir}/BilliardScripts.dll SOURCES ${billiard_script_sources})
  add_dependencies(scripting_billiards_tests scripting_billiard_scripts)
  target_compile_definitions(scripting_billiards_tests PRIVATE
    BILLIARD_SCRIPT_ASSEMBLY="${billiard_script_dir}/BilliardScripts.dll")
endif()
