using System.Runtime.InteropServices;

namespace Engine
{
    // One finger on the screen as a frame sees it; the same layout as the engine's.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Touch
    {
        public int fingerId;
        public Vector2 position;
        public Vector2 deltaPosition;
        public TouchPhase phase;
        public int tapCount;
    }
}
