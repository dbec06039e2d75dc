# The script API reference checked against the facade it is written from. The binary carries
# the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_api_reference_tests)
  add_dependencies(scripting_api_reference_tests script_api_reference)
  target_compile_definitions(scripting_api_reference_tests PRIVATE
    API_REFERENCE_DIR="${CMAKE_BINARY_DIR}/docs/api"
    FACADE_DLL="${CMAKE_BINARY_DIR}/scripting/Facade.dll"
    UNDOCUMENTED_LIST="${CMAKE_SOURCE_DIR}/tests/scripting/api_reference/undocumented.txt")
endif()
