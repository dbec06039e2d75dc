# The script API reference: api_doc (tools/api_doc, C# run with mono) reads the facade
# assembly and the XML documentation its build writes, and writes one Markdown page per
# namespace under docs/api in the build tree. Read after scripting.cmake, which makes the facade.
find_program(SCRIPTING_MONO mono REQUIRED)
set(SCRIPTING_API_DOC_EXE ${CMAKE_BINARY_DIR}/tools/api_doc.exe)
set(SCRIPTING_API_DOC_DIR ${CMAKE_BINARY_DIR}/docs/api)
add_custom_command(
  OUTPUT ${SCRIPTING_API_DOC_EXE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tools
  COMMAND ${SCRIPTING_MCS} -langversion:7.2 -nologo -r:System.Xml.dll -out:${SCRIPTING_API_DOC_EXE}
          ${CMAKE_SOURCE_DIR}/tools/api_doc/ApiDoc.cs
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/api_doc/ApiDoc.cs
  COMMENT "Compiling the API reference writer"
  VERBATIM)
add_custom_command(
  OUTPUT ${SCRIPTING_API_DOC_DIR}/README.md
  COMMAND ${SCRIPTING_MONO} ${SCRIPTING_API_DOC_EXE} ${SCRIPTING_FACADE_DLL} ${SCRIPTING_FACADE_XML}
          ${SCRIPTING_API_DOC_DIR}
  DEPENDS ${SCRIPTING_API_DOC_EXE} ${SCRIPTING_FACADE_DLL}
  COMMENT "Writing the script API reference (docs/api)"
  VERBATIM)
add_custom_target(script_api_reference ALL DEPENDS ${SCRIPTING_API_DOC_DIR}/README.md)
