# The effect shader bundle "shader/posteffect.ab" is packed at build time into
# content/posteffect of the build tree; the post-effect tests load it from there and
# compare their pictures with the references in tests/module/ui/post_effect/pictures.
set(posteffect_content_root ${CMAKE_BINARY_DIR}/content/posteffect)
abpack_pack(posteffect_content
  DESCRIPTION ${CMAKE_SOURCE_DIR}/module/ui/post_effect/content/bundles.json
  SOURCE ${CMAKE_SOURCE_DIR}/module/ui/post_effect/content
  OUTPUT ${posteffect_content_root})
add_custom_target(posteffect_bundle ALL DEPENDS posteffect_content)
if(TARGET module_ui_tests)
  add_dependencies(module_ui_tests posteffect_content)
  target_compile_definitions(module_ui_tests PRIVATE
    POSTEFFECT_CONTENT_ROOT="${posteffect_content_root}/"
    PICTURES_DIR="${CMAKE_SOURCE_DIR}/tests/module/ui/post_effect/pictures")
endif()
