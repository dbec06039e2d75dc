# The image check's benchmark loads script assemblies into domains: it needs the script host
# and the cycle test assembly. Its target is made after this file runs.
function(scripting_link_image_check_bench)
  if(TARGET bench_cli_image_check)
    target_link_libraries(bench_cli_image_check PRIVATE scripting)
    set(cycle_dll ${CMAKE_BINARY_DIR}/scripting/tests/first/CycleScripts.dll)
    if(TARGET scripting_cycle_scripts_first)
      add_dependencies(bench_cli_image_check scripting_cycle_scripts_first)
    endif()
    add_dependencies(bench_cli_image_check script_facade)
    target_compile_definitions(bench_cli_image_check PRIVATE
      BENCH_CYCLE_SCRIPTS="${cycle_dll}" BENCH_FACADE="${SCRIPTING_FACADE_DLL}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL scripting_link_image_check_bench)
