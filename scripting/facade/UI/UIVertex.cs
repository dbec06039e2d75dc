using System.Runtime.InteropServices;

namespace Engine
{
    // One vertex of a UI mesh with every channel a canvas can carry; the same layout as the
    // engine's.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct UIVertex
    {
        public Vector3 position;
        public Vector3 normal;
        public Vector4 tangent;
        public Color32 color;
        public Vector4 uv0;
        public Vector4 uv1;
        public Vector4 uv2;
        public Vector4 uv3;
    }
}
