#pragma once
// Drawing outside cameras: blits between render textures through a material.

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
 public:
  // Draws a quad over all of destination (null: the active render texture, else the game
  // view) with material (null: a plain copy), after setting the material's _MainTex to
  // source when there is one: in the shader's pass, or in each of its passes in turn for -1
  // (a pass it does not have throws ArgumentException). destination becomes the active
  // render texture.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);
  // Finishes the GL work queued so far (tests and screenshots read after it).
  static void Flush();
  // Draw calls issued since the process started (every glDrawElements of the layer).
  static long long drawCalls();
  static void countDrawCall();
};

}  // namespace engine
