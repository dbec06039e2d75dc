using System.Runtime.InteropServices;

namespace Engine
{
    // One finger on the screen as a frame sees it; the same layout as the engine's.
    /// <summary>One finger on the screen as a frame sees it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Touch
    {
        /// <summary>The finger's identifier, the same for as long as it touches.</summary>
        public int fingerId;
        /// <summary>Where the finger is, in screen pixels from the lower-left corner.</summary>
        public Vector2 position;
        /// <summary>How far it moved since the last frame, in pixels.</summary>
        public Vector2 deltaPosition;
        /// <summary>Whether it began, moved, stayed, ended or was cancelled this frame.</summary>
        public TouchPhase phase;
        /// <summary>The number of taps (1 for a plain touch).</summary>
        public int tapCount;
    }
}
