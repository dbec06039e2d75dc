/*
 * Turns shader source into linked GL programs and keeps them for reuse. A request is looked up by
 * shader instance, pass and keyword list; on a miss both stages are compiled and linked, the
 * program's uniforms are listed, and the result goes into a cache shared by the whole process.
 * Failures are stored too, so a broken pass is compiled and logged one time and answers with the
 * error shader afterwards. Returned references point into that cache.
 */
#include "engine/render/shader_program.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/content/shader.h"
#include "engine/core/debug.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/graphics_device.h"

namespace engine {
namespace {

// The index in this array is the attribute location bound before linking, so reordering the names
// changes where vertex data must be fed.
constexpr const char* kInputs[] = {"a_position", "a_normal", "a_tangent", "a_color",
                                   "a_uv0",      "a_uv1",    "a_uv2",     "a_uv3"};

// Keywords become #define lines after the #version line (which must stay first).
std::string withKeywords(const std::string& source, const std::vector<std::string>& keywords) {
  std::string defines;
  for (const auto& k : keywords) defines += "#define " + k + " 1\n";
  if (source.rfind("#version", 0) == 0) {
    auto eol = source.find('\n');
    if (eol == std::string::npos) return source + "\n" + defines;
    return source.substr(0, eol + 1) + defines + source.substr(eol + 1);
  }
  return "#version 300 es\n" + defines + source;
}

GLuint compileStage(GLenum stage, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero and may be 0, so at least one character is
    // allocated; strlen then trims the padding off.
    std::string log(std::size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " program: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

ShaderProgram describe(GLuint program) {
  ShaderProgram p;
  p.program = program;
  p.model = glGetUniformLocation(program, "u_model");
  p.view = glGetUniformLocation(program, "u_view");
  p.projection = glGetUniformLocation(program, "u_projection");
  p.mvp = glGetUniformLocation(program, "u_mvp");
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, GLuint(i), sizeof name, &length, &size, &type, name);
    std::string n(name, std::size_t(length));
    if (n.rfind("u_", 0) == 0 || n.rfind("gl_", 0) == 0) continue;
    // GL lists an array as name[0]; cutting at the bracket gives the plain property name, which
    // glGetUniformLocation accepts as well.
    if (auto bracket = n.find('['); bracket != std::string::npos) n.resize(bracket);
    ShaderProgram::Uniform u{glGetUniformLocation(program, n.c_str()), type, Shader::PropertyToID(n), -1};
    // Units count 2D samplers alone: a sampler, a vec4 and another sampler get 0, -1 and 1.
    if (type == GL_SAMPLER_2D) u.textureUnit = unit++;
    p.uniforms.push_back(u);
  }
  return p;
}

struct ProgramCache {
  // A map keeps its elements in place when others are inserted, so references handed out by For
  // stay valid as more programs are compiled.
  std::map<std::pair<int, std::string>, ShaderProgram> programs;
  std::unique_ptr<ShaderProgram> error;
};

ProgramCache& cache() {
  static ProgramCache c;
  return c;
}

}  // namespace

GLuint CompileProgram(const std::string& vertex, const std::string& fragment, const std::vector<std::string>& keywords,
                      std::string& error) {
  GraphicsDevice::instance();
  GLuint vs = compileStage(GL_VERTEX_SHADER, withKeywords(vertex, keywords), error);
  if (!vs) return 0;
  GLuint fs = compileStage(GL_FRAGMENT_SHADER, withKeywords(fragment, keywords), error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
  for (GLuint i = 0; i < 8; ++i) glBindAttribLocation(program, i, kInputs[i]);
  glLinkProgram(program);
  // Attached shaders are merely flagged here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(std::size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    error = "link: " + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

const ShaderProgram& ShaderProgram::ErrorShader() {
  auto& c = cache();
  if (!c.error) {
    std::string error;
    GLuint program = CompileProgram(kErrorVertexSource, kErrorFragmentSource, {}, error);
    // Nothing is left to fall back on, so this failure throws instead of being logged.
    if (!program) throw std::logic_error("the error shader does not compile: " + error);
    c.error = std::make_unique<ShaderProgram>(describe(program));
    c.error->isErrorShader = true;
  }
  return *c.error;
}

const ShaderProgram& ShaderProgram::For(Shader* shader, const std::vector<std::string>& keywords, int pass) {
  if (!shader) return ErrorShader();
  const ShaderPass& source = shader->pass(pass);
  if (!source.hasSource()) return ErrorShader();
  // Pass 1 with keywords A and B gives the key "1:A B ". Order counts: B before A is another key
  // and compiles again.
  std::string key = std::to_string(pass) + ":";
  for (const auto& k : keywords) key += k + " ";
  auto& programs = cache().programs;
  auto found = programs.find({shader->GetInstanceID(), key});
  // An entry with program 0 records an earlier failure.
  if (found != programs.end()) return found->second.program ? found->second : ErrorShader();
  std::string error;
  GLuint program = CompileProgram(source.vertexSource, source.fragmentSource, keywords, error);
  if (!program) {
    const std::string where = shader->passCount() > 1 ? " pass " + std::to_string(pass) : std::string();
    Debug::LogError("Shader error in '" + shader->name() + "'" + where + ": " + error);
    programs[{shader->GetInstanceID(), key}] = ShaderProgram{};
    return ErrorShader();
  }
  return programs[{shader->GetInstanceID(), key}] = describe(program);
}

// Looks for source in the passes before touching the device, then compiles them without keywords;
// the programs stay cached for later draws, and a failing pass logs its error here.
bool ShaderProgram::Supported(Shader* shader) {
  if (!shader || !GraphicsDevice::available()) return false;
  for (int pass = 0; pass < shader->passCount(); ++pass)
    if (!shader->pass(pass).hasSource()) return false;
  GraphicsDevice::instance();
  for (int pass = 0; pass < shader->passCount(); ++pass)
    if (For(shader, {}, pass).isErrorShader) return false;
  return true;
}

}  // namespace engine
