// A game that puts image effects on its cameras through PostEffectManager: the sight
// background on the main camera, a mask on a side camera with one shape, a material of its
// own from the effect bundle, and the effects taken off again.
using Engine;
using Manager;
using PostEffect;

namespace RenderTests
{
    public static class PostEffectGame
    {
        static SightBackground background;
        static PostEffectMask mask;
        static string answer = "";

        // Nothing is added while the manager is off.
        public static string Gate()
        {
            return (PostEffectManager.AddPostEffect<SightBackground>(null) == null) + " " + PostEffectManager.enabled;
        }

        public static string Equip(Camera side)
        {
            PostEffectManager.SetEnabled(true);
            background = PostEffectManager.AddPostEffect<SightBackground>(null);
            Camera main = PostEffectManager.GetMainCamera();
            SightBackground again = PostEffectManager.AddPostEffect<SightBackground>(main);
            mask = PostEffectManager.AddPostEffect<PostEffectMask>(side);
            mask.opacity = 0.5f;
            mask.invert = true;
            mask.captureMode = PostEffectMask.MaskCaptureMode.BeforeEffects;
            var shape = new GameObject("Shape").AddComponent<PostEffectMaskRenderer>();
            shape.mask = mask;
            shape.extrude = 0.25f;
            shape.mode = PostEffectMaskRenderer.Mode.UseRenderers;
            return (background.gameObject == main.gameObject) + " " + (PostEffectManager.mainCam == main) + " "
                   + (again == null) + " " + (PostEffectManager.GetPostEffect<SightBackground>(null) == background) + " "
                   + (PostEffectManager.GetPostEffect<PostEffectBase>(side) == mask) + " "
                   + (PostEffectManager.GetPostEffect<SightBackground>(side) == null) + " " + (int)mask.GetCBEvent() + " "
                   + (shape.mask == mask) + " " + Uniforms.Shader_ABName + " " + (Uniforms._MainTex != Uniforms._Color) + " "
                   + background;
        }

        // Once the background's shader has arrived: its material, its support, and a second
        // material the game asks for.
        public static string Loaded()
        {
            background.CreateMaterial(Uniforms.Shader_ABName, "SightBackground",
                                      (material, supported) => answer = material.shader.name + " " + supported);
            return (background.ccMaterial != null) + " " + background.isSupported + " " + background.CheckSupport(false)
                   + " " + background.Dx11Support();
        }

        public static string Answer()
        {
            return answer;
        }

        // Taking effects off works with the manager off; a camera without the effect keeps
        // what it has.
        public static string Unequip(Camera side)
        {
            PostEffectManager.SetEnabled(false);
            PostEffectManager.RemovePostEffect<SightBackground>(null);
            PostEffectManager.RemovePostEffect<SightBackground>(side);
            return PostEffectManager.enabled + " " + (PostEffectManager.GetPostEffect<PostEffectMask>(side) == mask);
        }

        public static string Left()
        {
            return (PostEffectManager.GetPostEffect<SightBackground>(null) == null) + " " + (background == null);
        }
    }
}
