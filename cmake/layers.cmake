# layer_library(<target> <folder> <dependencies>...)
# A layer's library holds every .cpp below its folder; a layer without sources yet is an
# interface target so that its dependants link the same way either way.
function(layer_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    # The layers also make up libgamemodule.so, which exports only what GAMEMODULE_API marks.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
      C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# test_suites(<layer> <dependencies>...)
# One GoogleTest binary per folder below tests/<layer> (tests/engine/core becomes
# engine_core_tests) and one for the files directly in tests/<layer>, so that work in one
# folder never stops another folder's tests from building.
function(test_suites layer)
  file(GLOB top_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
  if(top_sources)
    add_test_binary(${layer}_tests ${layer} "${top_sources}" ${ARGN})
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/${layer}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      get_filename_component(name ${child} NAME)
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${child}/*.cpp)
      if(sources)
        add_test_binary(${layer}_${name}_tests ${layer} "${sources}" ${ARGN})
      endif()
    endif()
  endforeach()
endfunction()

function(add_test_binary target label sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock)
  # Parameterised cases are named by their own name generators, never by a print of the
  # parameter's bytes.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label})
endfunction()
