#pragma once
// A shader compiled for one set of keywords: the linked GL program and its uniforms. Vertex
// inputs have fixed locations (a_position 0, a_normal 1, a_tangent 2, a_color 3, a_uv0..3
// 4..7); u_model, u_view, u_projection and u_mvp are the transforms; every other uniform is
// the material, global or default value of the property of its name.

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

class Shader;

struct ShaderProgram {
  struct Uniform {
    GLint location;
    GLenum type;
    int propertyId;
    int textureUnit;  // samplers only
  };

  GLuint program = 0;
  GLint model = -1, view = -1, projection = -1, mvp = -1;
  std::vector<Uniform> uniforms;
  // Set when this is the error shader standing in for a shader that failed.
  bool isErrorShader = false;

  // The program of one pass of the shader with these keywords, compiled once; a pass
  // without source or one that fails to compile or link gives the error shader (the failure
  // reported once with the compiler's message). The pass index must exist.
  static const ShaderProgram& For(Shader* shader, const std::vector<std::string>& keywords, int pass = 0);
  static const ShaderProgram& ErrorShader();
  // Whether the device can run the shader: it has source, a context can be made, and every
  // pass compiles and links.
  static bool Supported(Shader* shader);
};

// Compiles vertex and fragment source into a linked program with the fixed input locations,
// or returns 0 with the compiler's or linker's message.
GLuint CompileProgram(const std::string& vertex, const std::string& fragment, const std::vector<std::string>& keywords,
                      std::string& error);

}  // namespace engine
