# The billiards tests compare event sequences with the golden files kept beside them.
if(TARGET module_billiards_tests)
  target_compile_definitions(module_billiards_tests PRIVATE
    BILLIARDS_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/module/billiards/golden")
endif()
# The side-by-side search test replays a sample of its scenes in the far slower sanitizer build.
if(TARGET module_billiards_tests AND SANITIZE)
  target_compile_definitions(module_billiards_tests PRIVATE BILLIARDS_SHORT_SIDE_BY_SIDE=1)
endif()
