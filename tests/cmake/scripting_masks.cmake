# The reverse mask and number row driven from a C# test game compiled against the facade at
# build time. The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_masks_tests)
  scripting_suite_scripts(masks MaskScripts MASK_SCRIPT_ASSEMBLY)
endif()
