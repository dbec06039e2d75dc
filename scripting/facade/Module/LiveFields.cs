using System.Collections.Generic;
using Engine;
using Engine.UI;

// The module's lists and tables that scripts reach as fields: each reads and changes the
// native container itself (Engine.NativeList, Engine.NativeDictionary), so a script's change
// is what native code uses next and native code's change is what the script reads next.

public partial class LoadScenesManage
{
    /// <summary>The registered scene canvases by scene key, the registry itself: destroyed canvases are dropped
    /// before each use.</summary>
    public static NativeDictionary<string, GameObject> CanvasList
    {
        get { return NativeDictionary<string, GameObject>.Of(CanvasListContainer); }
    }
}

public partial class ky_leftToRight
{
    /// <summary>Every registered mirroring component, the list SetLR walks (from its last to its first).</summary>
    public static NativeList<ky_leftToRight> LRList
    {
        get { return NativeList<ky_leftToRight>.Of(LRListContainer); }
    }
}

public partial class ky_lrPos
{
    /// <summary>Each recorded child with its left-to-right local position. Children are recorded when the
    /// component is created and before each mirroring: those not yet recorded, not in ignoreLR and with a local x
    /// other than 0.</summary>
    public NativeDictionary<GameObject, Vector3> childsPos
    {
        get { return NativeDictionary<GameObject, Vector3>.Of(childsPosContainer); }
    }

    /// <summary>Children that are never recorded or moved.</summary>
    public NativeList<GameObject> ignoreLR
    {
        get { return NativeList<GameObject>.Of(ignoreLRContainer); }
    }
}

public partial class ky_lrText
{
    /// <summary>Each recorded text with its left-to-right alignment, recorded when the component is
    /// created.</summary>
    public NativeDictionary<Text, TextAnchor> anchors
    {
        get { return NativeDictionary<Text, TextAnchor>.Of(anchorsContainer); }
    }

    /// <summary>Texts that are never recorded or mirrored.</summary>
    public NativeList<Text> ignoreLR
    {
        get { return NativeList<Text>.Of(ignoreLRContainer); }
    }
}

public partial class InputManage
{
    /// <summary>The key-listener stack, the manager's own list: only its last listener hears Escape or
    /// Return.</summary>
    public NativeList<global::System.Action<KeyCode>> InputListionList
    {
        get { return NativeList<global::System.Action<KeyCode>>.Of(InputListionListContainer); }
    }
}

public partial class TextureManage
{
    /// <summary>A cached frame of an animation, kept as PNG bytes.</summary>
    public struct CachedFrame
    {
        /// <summary>The frame's whole canvas as PNG bytes.</summary>
        public byte[] png;
        /// <summary>How long the frame shows, in seconds.</summary>
        public float delay;
        /// <summary>The frame's number, counted from 1.</summary>
        public int frame;
    }

    /// <summary>Each URL's cached frames, in frame order, filled by the loads with frame info. A list read from it
    /// is the cache's own; a list assigned to it is copied in.</summary>
    public static NativeDictionary<string, IList<CachedFrame>> cacheWebpByte
    {
        get { return NativeDictionary<string, IList<CachedFrame>>.Of(cacheWebpByteContainer, FramesFrom, FramesTo); }
    }

    /// <summary>Each cached URL's frame size in pixels as (width, height).</summary>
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
    /// <summary>The working list of the last mesh step: the triangle stream with its new colours (and the shadow
    /// copy first when useEffect is set).</summary>
    public NativeList<UIVertex> vertexBuffers
    {
        get { return NativeList<UIVertex>.Of(vertexBuffersContainer); }
    }
}

namespace Marrowkit.UI
{
    public partial class OutlineEx
    {
        /// <summary>The one working list every outline's mesh step fills, shared by all instances.</summary>
        public static global::Engine.NativeList<global::Engine.UIVertex> m_VetexList
        {
            get { return global::Engine.NativeList<global::Engine.UIVertex>.Of(m_VetexListContainer); }
        }
    }
}
