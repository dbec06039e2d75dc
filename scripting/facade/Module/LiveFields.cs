using System.Collections.Generic;
using Engine;
using Engine.UI;

// The module's lists and tables that scripts reach as fields: each reads and changes the
// native container itself (Engine.NativeList, Engine.NativeDictionary), so a script's change
// is what native code uses next and native code's change is what the script reads next.

public partial class LoadScenesManage
{
    public static NativeDictionary<string, GameObject> CanvasList
    {
        get { return NativeDictionary<string, GameObject>.Of(CanvasListContainer); }
    }
}

public partial class ky_leftToRight
{
    public static NativeList<ky_leftToRight> LRList
    {
        get { return NativeList<ky_leftToRight>.Of(LRListContainer); }
    }
}

public partial class ky_lrPos
{
    // Each recorded child with its left-to-right local position.
    public NativeDictionary<GameObject, Vector3> childsPos
    {
        get { return NativeDictionary<GameObject, Vector3>.Of(childsPosContainer); }
    }

    public NativeList<GameObject> ignoreLR
    {
        get { return NativeList<GameObject>.Of(ignoreLRContainer); }
    }
}

public partial class ky_lrText
{
    // Each recorded text with its left-to-right alignment.
    public NativeDictionary<Text, TextAnchor> anchors
    {
        get { return NativeDictionary<Text, TextAnchor>.Of(anchorsContainer); }
    }

    public NativeList<Text> ignoreLR
    {
        get { return NativeList<Text>.Of(ignoreLRContainer); }
    }
}

public partial class InputManage
{
    // The key-listener stack; the last listener hears the key.
    public NativeList<global::System.Action<KeyCode>> InputListionList
    {
        get { return NativeList<global::System.Action<KeyCode>>.Of(InputListionListContainer); }
    }
}

public partial class TextureManage
{
    // A cached frame of an animation: its PNG bytes, its delay in seconds and its number,
    // counted from 1.
    public struct CachedFrame
    {
        public byte[] png;
        public float delay;
        public int frame;
    }

    // Each URL's cached frames, in frame order. A list read from it is the cache's own;
    // a list assigned to it is copied in.
    public static NativeDictionary<string, IList<CachedFrame>> cacheWebpByte
    {
        get { return NativeDictionary<string, IList<CachedFrame>>.Of(cacheWebpByteContainer, FramesFrom, FramesTo); }
    }

    // Each URL's frame size as (width, height).
    public static NativeDictionary<string, KeyValuePair<int, int>> cacheWebpSize
    {
        get { return NativeDictionary<string, KeyValuePair<int, int>>.Of(cacheWebpSizeContainer, SizeFrom, SizeTo); }
    }

    static IList<CachedFrame> FramesFrom(object frames)
    {
        return NativeList<CachedFrame>.Of((NativeContainer)frames, FrameFrom, FrameTo);
    }

    static object FramesTo(IList<CachedFrame> frames)
    {
        if (frames == null) return null;
        var items = new object[frames.Count];
        for (int i = 0; i < items.Length; i++) items[i] = FrameTo(frames[i]);
        return items;
    }

    static CachedFrame FrameFrom(object item)
    {
        var parts = (object[])item;
        return new CachedFrame { png = (byte[])parts[0], delay = (float)parts[1], frame = (int)parts[2] };
    }

    static object FrameTo(CachedFrame frame) { return new object[] { frame.png, frame.delay, frame.frame }; }

    static KeyValuePair<int, int> SizeFrom(object size)
    {
        var both = (int[])size;
        return new KeyValuePair<int, int>(both[0], both[1]);
    }

    static object SizeTo(KeyValuePair<int, int> size) { return new[] { size.Key, size.Value }; }
}

public partial class TextGradient
{
    // The working list of the last mesh step: the triangle stream with its new colours.
    public NativeList<UIVertex> vertexBuffers
    {
        get { return NativeList<UIVertex>.Of(vertexBuffersContainer); }
    }
}

namespace Marrowkit.UI
{
    public partial class OutlineEx
    {
        // The one working list every outline's mesh step fills.
        public static global::Engine.NativeList<global::Engine.UIVertex> m_VetexList
        {
            get { return global::Engine.NativeList<global::Engine.UIVertex>.Of(m_VetexListContainer); }
        }
    }
}
