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

        // A mask on the main camera over the sight background: a square shape that keeps the
        // mask's options, which the game sets through one shared options object.
        public static string Mask()
        {
            PostEffectManager.SetEnabled(true);
            background = PostEffectManager.AddPostEffect<SightBackground>(null);
            mask = PostEffectManager.AddPostEffect<PostEffectMask>(null);
            mask.captureMode = PostEffectMask.MaskCaptureMode.BeforeEffects;
            PostEffectMask.RendererOptions shared = mask.globalRendererOptions;
            bool same = shared == mask.globalRendererOptions;
            var options = new PostEffectMask.RendererOptions();
            options.scale = new Vector3(4, 4, 1);
            options.opacity = 1;
            options.depthTest = false;
            options.cullMode = Engine.Rendering.CullMode.Back;
            mask.globalRendererOptions = options;
            string refused = "";
            try
            {
                mask.globalRendererOptions = null;
            }
            catch (System.ArgumentNullException e)
            {
                refused = e.ParamName;
            }
            var shape = new GameObject("Square");
            var mesh = new Mesh();
            mesh.vertices = new[] { new Vector3(-0.5f, -0.5f, 0), new Vector3(-0.5f, 0.5f, 0), new Vector3(0.5f, 0.5f, 0), new Vector3(0.5f, -0.5f, 0) };
            mesh.triangles = new[] { 0, 1, 2, 2, 3, 0 };
            shape.AddComponent<MeshFilter>().sharedMesh = mesh;
            var renderer = shape.AddComponent<PostEffectMaskRenderer>();
            renderer.overrideGlobalOptions = false;
            renderer.mask = mask;
            var skinned = new GameObject("Skin").AddComponent<SkinnedMeshRenderer>();
            skinned.sharedMesh = mesh;
            skinned.transform.SetParent(shape.transform, false);
            renderer.UpdateChildren();
            return same + " " + (mask.globalRendererOptions == options) + " " + (shared == options) + " " + refused + " "
                   + mask.globalRendererOptions.scale.x + " " + mask.globalRendererOptions.cullMode + " "
                   + (skinned.sharedMesh == mesh);
        }

        // The mask's and the shape's lists as the native code keeps them: what the game
        // changes in them is what the mask draws with.
        public static string Lists()
        {
            var shape = GameObject.Find("Square").GetComponent<PostEffectMaskRenderer>();
            var meshes = shape.childMeshes;
            string gathered = meshes.Count + " " + (meshes[0].meshFilter != null) + " " + (meshes[1].skinnedMeshFilter != null)
                              + " " + meshes[1].transform.name + " " + shape.childRenderers.Count;
            bool same = shape.childMeshes == meshes && mask.maskRenderers == mask.maskRenderers;
            bool member = mask.maskRenderers.Contains(shape);
            bool again = mask.maskRenderers.Add(shape);
            int materials = mask.createdMaterials.Count;
            // Only the skinned mesh stays a shape; the square itself goes.
            meshes.RemoveAt(0);
            var other = new GameObject("Other").AddComponent<PostEffectMaskRenderer>();
            bool added = mask.maskRenderers.Add(other);
            int count = mask.maskRenderers.Count;
            mask.maskRenderers.Remove(other);
            return gathered + " " + same + " " + member + " " + again + " " + materials + " " + added + " " + count + " "
                   + mask.maskRenderers.Count + " " + meshes.Count;
        }

        public static string Left()
        {
            return (PostEffectManager.GetPostEffect<SightBackground>(null) == null) + " " + (background == null);
        }
    }
}
