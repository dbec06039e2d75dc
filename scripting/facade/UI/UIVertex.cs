using System.Runtime.InteropServices;

namespace Engine
{
    // One vertex of a UI mesh with every channel a canvas can carry; the same layout as the
    // engine's.
    /// <summary>One vertex of a UI mesh, with every channel a canvas can carry.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct UIVertex
    {
        /// <summary>The position in the graphic's local space.</summary>
        public Vector3 position;
        /// <summary>The normal, passed to shaders when the canvas carries normals.</summary>
        public Vector3 normal;
        /// <summary>The tangent, passed to shaders when the canvas carries tangents.</summary>
        public Vector4 tangent;
        /// <summary>The vertex colour, multiplied with the texture.</summary>
        public Color32 color;
        /// <summary>The first texture coordinates, into the graphic's texture.</summary>
        public Vector4 uv0;
        /// <summary>The second texture coordinates, passed when the canvas carries TexCoord1.</summary>
        public Vector4 uv1;
        /// <summary>The third texture coordinates, passed when the canvas carries TexCoord2.</summary>
        public Vector4 uv2;
        /// <summary>The fourth texture coordinates, passed when the canvas carries TexCoord3.</summary>
        public Vector4 uv3;
    }
}
