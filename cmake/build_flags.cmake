# The build's own compile and link options, as the usage requirements of one interface target
# that every target this tree makes links (attached once the tree is configured). Nothing is
# set for the whole directory: a project that adds this tree keeps its own flags, and a host
# linking the installed library gets none of these.
add_library(gamemodule_build_flags INTERFACE)
target_compile_features(gamemodule_build_flags INTERFACE cxx_std_20)
# Peers replay billiards shots bit for bit: no target may fuse multiply and add.
target_compile_options(gamemodule_build_flags INTERFACE -ffp-contract=off -fno-fast-math -Wall -Wextra
  $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
# Every test executable links the whole module statically: with full debug information each
# is some 350 MB. Line tables, compressed, keep backtraces and sanitizer reports readable at a
# tenth of it.
if(NOT FULL_DEBUG_INFO)
  target_compile_options(gamemodule_build_flags INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()
target_link_options(gamemodule_build_flags INTERFACE LINKER:--compress-debug-sections=zlib)
# Debug information names files relative to the source tree, never the folders of the machine
# that built it (the build folder reads as "build").
target_compile_options(gamemodule_build_flags INTERFACE
  -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=. -fdebug-prefix-map=${CMAKE_BINARY_DIR}=build)
if(SANITIZE)
  target_compile_options(gamemodule_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(gamemodule_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(FUZZ)
  target_compile_options(gamemodule_build_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(gamemodule_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(SANITIZE_THREAD)
  # Asio fences its atomics by hand, which the sanitizer only warns about.
  target_compile_options(gamemodule_build_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  target_link_options(gamemodule_build_flags INTERFACE -fsanitize=thread)
endif()

# Links the flags into every compiled target below <directory>.
function(gamemodule_attach_build_flags directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT imported)
      set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES gamemodule_build_flags)
    endif()
  endforeach()
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    gamemodule_attach_build_flags(${child})
  endforeach()
endfunction()
