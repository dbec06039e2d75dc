using Engine;
using Engine.Rendering;
using Engine.UI;

namespace RenderTests
{
    // Draws through the facade: a camera and a mesh renderer whose material the script
    // writes (getting the renderer's own copy), a blit into a render texture read back, and
    // a masked image on a canvas. Each method returns what it saw as text.
    public static class RenderScript
    {
        static Mesh Quad(float size)
        {
            var mesh = new Mesh();
            float h = size / 2;
            mesh.vertices = new[] { new Vector3(-h, -h, 0), new Vector3(-h, h, 0), new Vector3(h, h, 0), new Vector3(h, -h, 0) };
            mesh.triangles = new[] { 0, 1, 2, 2, 3, 0 };
            return mesh;
        }

        public static string DrawScene()
        {
            var cameraObject = new GameObject("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform.position = new Vector3(0, 0, -10);
            var camera = cameraObject.AddComponent<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 2;
            camera.clearFlags = CameraClearFlags.SolidColor;
            camera.backgroundColor = new Color(0, 0, 0, 1);

            var shared = new Material(Shader.Find("Unlit/Color"));
            shared.color = new Color(0, 1, 0, 1);
            var quad = new GameObject("quad");
            quad.AddComponent<MeshFilter>().sharedMesh = Quad(2);
            var renderer = quad.AddComponent<MeshRenderer>();
            renderer.sharedMaterial = shared;
            renderer.material.SetColor("_Color", new Color(1, 0, 0, 1));

            var target = new RenderTexture(8, 8, 24);
            camera.targetTexture = target;
            camera.Render();
            RenderTexture.active = target;
            var read = new Texture2D(8, 8);
            read.ReadPixels(new Rect(0, 0, 8, 8), 0, 0);
            RenderTexture.active = null;
            Color32 centre = read.GetPixels32()[4 * 8 + 4];
            Color32 corner = read.GetPixels32()[0];

            var copy = RenderTexture.GetTemporary(8, 8);
            Graphics.Blit(target, copy);
            var again = new Texture2D(8, 8);
            again.ReadPixels(new Rect(0, 0, 8, 8), 0, 0);
            RenderTexture.ReleaseTemporary(copy);
            RenderTexture.active = null;

            Vector3 screen = camera.WorldToScreenPoint(new Vector3(0, 0, 0));
            return centre.r + "," + centre.g + " " + corner.r + " " + again.GetPixels32()[36].r + " " +
                   (renderer.material == renderer.sharedMaterial) + " " + (renderer.material == shared) + " " +
                   shared.color.g + " " + (Camera.main == camera) + " " + Shader.PropertyToID("_Color").Equals(Shader.PropertyToID("_Color")) +
                   " " + screen.z;
        }

        public static string MaskedImage()
        {
            var root = new GameObject("canvas");
            root.AddComponent<Canvas>();
            var maskObject = new GameObject("mask");
            maskObject.transform.SetParent(root.transform, false);
            var maskImage = maskObject.AddComponent<Image>();
            var mask = maskObject.AddComponent<Mask>();
            mask.showMaskGraphic = false;
            var child = new GameObject("child");
            child.transform.SetParent(maskObject.transform, false);
            var image = child.AddComponent<Image>();
            Material drawn = image.GetModifiedMaterial(image.defaultMaterial);
            return mask.MaskEnabled() + " " + drawn.GetFloat("_Stencil") + " " + drawn.GetFloat("_StencilComp") + " " +
                   MaskUtilities.GetStencilDepth(child.transform, root.transform) + " " + (maskImage.mainTexture == null);
        }
    }
}
