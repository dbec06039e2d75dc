# The script host's tests: one binary per folder under tests/scripting, C# test scripts
# compiled against the facade at build time, and the label "mono" on every test that loads
# Mono (the sanitizer pass leaves those out; a folder can opt out below).

file(GLOB scripting_test_folders LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/scripting/*)
if(COMMAND test_suites AND NOT TARGET scripting_runtime_tests)
  test_suites(scripting scripting)
endif()

set(SCRIPTING_TEST_ASSEMBLY_DIR ${CMAKE_BINARY_DIR}/scripting/tests)

# A suite's C# scripts (tests/scripting/<suite>/scripts/*.cs) compiled against the facade into
# <assembly>.dll, built before the suite, whose code finds the file through the definition
# <define>.
function(scripting_suite_scripts suite assembly define)
  set(dir ${SCRIPTING_TEST_ASSEMBLY_DIR}/${suite})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripting/${suite}/scripts/*.cs)
  scripting_csharp_assembly(scripting_${suite}_scripts OUTPUT ${dir}/${assembly}.dll SOURCES ${sources})
  add_dependencies(scripting_${suite}_tests scripting_${suite}_scripts)
  target_compile_definitions(scripting_${suite}_tests PRIVATE ${define}="${dir}/${assembly}.dll")
endfunction()

if(TARGET scripting_runtime_tests)
  # The tests' own natives: an extension unit linked into the test binary and into a
  # generator that writes their C# declarations for the test scripts.
  set(runtime_natives ${CMAKE_SOURCE_DIR}/tests/scripting/runtime/test_natives.cpp)
  add_executable(scripting_test_natives_gen ${CMAKE_SOURCE_DIR}/tools/facade_gen/main.cpp ${runtime_natives})
  target_link_libraries(scripting_test_natives_gen PRIVATE scripting)
  set(runtime_natives_cs ${CMAKE_CURRENT_BINARY_DIR}/scripting/TestNatives.g.cs)
  add_custom_command(
    OUTPUT ${runtime_natives_cs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/scripting
    COMMAND scripting_test_natives_gen --extensions ${runtime_natives_cs}
    DEPENDS scripting_test_natives_gen
    COMMENT "Generating the C# declarations of the script tests' natives"
    VERBATIM)

  file(GLOB runtime_script_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripting/scripts/*.cs)
  scripting_csharp_assembly(scripting_runtime_scripts
    OUTPUT ${SCRIPTING_TEST_ASSEMBLY_DIR}/ScriptTests.dll
    SOURCES ${runtime_script_sources} ${runtime_natives_cs})
  set(cycle_sources ${CMAKE_SOURCE_DIR}/tests/scripting/cycle_scripts/Cycle.cs)
  scripting_csharp_assembly(scripting_cycle_scripts_first
    OUTPUT ${SCRIPTING_TEST_ASSEMBLY_DIR}/first/CycleScripts.dll SOURCES ${cycle_sources})
  scripting_csharp_assembly(scripting_cycle_scripts_second
    OUTPUT ${SCRIPTING_TEST_ASSEMBLY_DIR}/second/CycleScripts.dll SOURCES ${cycle_sources} DEFINES SECOND)

  add_dependencies(scripting_runtime_tests scripting_runtime_scripts
    scripting_cycle_scripts_first scripting_cycle_scripts_second)
  target_compile_definitions(scripting_runtime_tests PRIVATE
    SCRIPT_TEST_ASSEMBLY_DIR="${SCRIPTING_TEST_ASSEMBLY_DIR}")
endif()

if(TARGET scripting_manager_tests)
  # The test game, packed as the game's bundle "code.ab" (asset "HotFixProject"), and a
  # "code.ab" without that asset.
  set(hotfix_dir ${SCRIPTING_TEST_ASSEMBLY_DIR}/hotfix)
  file(GLOB hotfix_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripting/hotfix/*.cs)
  scripting_csharp_assembly(scripting_hotfix_scripts
    OUTPUT ${hotfix_dir}/HotFixProject.dll SOURCES ${hotfix_sources})
  set(code_root ${CMAKE_BINARY_DIR}/fixtures/scripting_code)
  foreach(variant code no_code)
    set(root ${code_root}/${variant})
    set(description ${CMAKE_SOURCE_DIR}/tests/scripting/manager/${variant}_bundles.json)
    add_custom_command(
      OUTPUT ${root}.stamp
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${root}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${root}
      COMMAND abpack ${description} ${hotfix_dir} ${root} ${root}.stamp
      DEPENDS abpack ${description} ${hotfix_dir}/HotFixProject.dll
      COMMENT "Packing the test game's ${variant} bundles"
      VERBATIM)
    add_custom_target(scripting_${variant}_bundles DEPENDS ${root}.stamp)
    add_dependencies(scripting_${variant}_bundles scripting_hotfix_scripts)
    add_dependencies(scripting_manager_tests scripting_${variant}_bundles)
  endforeach()
  # The same game with its symbol file, as the development loader finds them under a shipped
  # content folder: with_symbols/ANDROID/ab/HotFixProject.dll and .pdb, and without_symbols/
  # holding only the assembly.
  set(dev_dir ${SCRIPTING_TEST_ASSEMBLY_DIR}/hotfix_symbols)
  scripting_csharp_assembly(scripting_hotfix_symbol_scripts
    OUTPUT ${dev_dir}/HotFixProject.dll SOURCES ${hotfix_sources} SYMBOLS)
  set(dev_root ${CMAKE_BINARY_DIR}/fixtures/scripting_dev_code)
  add_custom_command(
    OUTPUT ${dev_root}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dev_root}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dev_root}/with_symbols/ANDROID/ab ${dev_root}/without_symbols/ANDROID/ab
    COMMAND ${CMAKE_COMMAND} -E copy ${dev_dir}/HotFixProject.dll ${dev_root}/with_symbols/ANDROID/ab/HotFixProject.dll
    COMMAND ${CMAKE_COMMAND} -E copy ${dev_dir}/HotFixProject.dll.mdb ${dev_root}/with_symbols/ANDROID/ab/HotFixProject.pdb
    COMMAND ${CMAKE_COMMAND} -E copy ${dev_dir}/HotFixProject.dll ${dev_root}/without_symbols/ANDROID/ab/HotFixProject.dll
    COMMAND ${CMAKE_COMMAND} -E touch ${dev_root}.stamp
    DEPENDS ${dev_dir}/HotFixProject.dll ${dev_dir}/HotFixProject.dll.mdb
    COMMENT "Laying out the test game for the development loader"
    VERBATIM)
  add_custom_target(scripting_dev_code DEPENDS ${dev_root}.stamp)
  add_dependencies(scripting_dev_code scripting_hotfix_symbol_scripts)
  add_dependencies(scripting_manager_tests scripting_dev_code)
  target_link_libraries(scripting_manager_tests PRIVATE host)
  target_compile_definitions(scripting_manager_tests PRIVATE
    CODE_ROOT="${code_root}/code/" NO_CODE_ROOT="${code_root}/no_code/" DEV_CODE_ROOT="${dev_root}/")
endif()

# Every scripting test binary loads Mono, except those of the folders listed here, which
# test pure C++ over script bytes: add the label "mono" to each test the others list, once
# CTest has read the discovered tests.
set(scripting_folders_without_mono image_check box2d_objects)
set(scripting_label_script ${CMAKE_CURRENT_BINARY_DIR}/scripting_mono_labels.cmake)
set(scripting_label_text "")
foreach(folder ${scripting_test_folders})
  get_filename_component(name ${folder} NAME)
  if(TARGET scripting_${name}_tests AND NOT name IN_LIST scripting_folders_without_mono)
    string(APPEND scripting_label_text
      "foreach(test IN LISTS scripting_${name}_tests_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"scripting;mono\")\n"
      "endforeach()\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${scripting_label_script} CONTENT "${scripting_label_text}" @ONLY)
set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${scripting_label_script})
