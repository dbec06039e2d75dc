#pragma once
// The shaders every player has without content: "UI/Default" (with the stencil and colour
// mask properties masks set), "UI/Default Font" (alpha from the texture), "QXV Shaders/UI/OutlineEx"
// (a UI shader that draws an outline its vertices describe), "Sprites/Default",
// "Unlit/Texture", "Unlit/Color", "Unlit/Transparent" and "Hidden/BlitCopy"; and the error
// shader's source (magenta) that stands in for a shader that fails.

#include <string>

namespace engine {

class Shader;

// The built-in shader of that name, or null.
Shader* findBuiltinShader(const std::string& name);

extern const char* const kErrorVertexSource;
extern const char* const kErrorFragmentSource;

}  // namespace engine
