using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace kyFramework
{
    public sealed partial class Drawer : global::Engine.NativeValue
    {
        /// <summary>Turns image into a canvas of width × height pixels: the image gets that size, a new texture
        /// of its own and no longer takes pointer hits, and the first undo step opens. A null image throws
        /// ArgumentNullException; a size no texture can have throws ArgumentException.</summary>
        public Drawer(global::Engine.UI.Image image, int width, int height) { Attach(this, image, width, height); }
    }

    public sealed partial class DrawerToucher : global::Engine.NativeValue
    {
        /// <summary>Connects d to the pointer events of its image's object with pen width 10, opaque black and
        /// the pen offset offset, replacing the press, drag, drag-end and release callbacks of that object's
        /// ky_toucher. A null d throws ArgumentNullException.</summary>
        public DrawerToucher(Drawer d, global::Engine.Vector2 offset) { Attach(this, d, offset); }
    }

    public sealed partial class DrawerHistoryStack : global::Engine.NativeValue
    {
        public DrawerHistoryStack() { Attach(this); }

        /// <summary>The finished steps, a copy made when read, with the most recent step on top.</summary>
        public Stack<DrawerHistory> histories
        {
            get { return new Stack<DrawerHistory>(StepsNative()); }
        }
    }

    public sealed partial class DrawerHistory : global::Engine.NativeValue
    {
        public DrawerHistory() { Attach(this); }

        /// <summary>The step's columns by x, a copy made when read, in the order they were first
        /// painted.</summary>
        public Dictionary<int, DrawerHistoryY> history
        {
            get { return global::DrawingTables.Of(KeysNative(), ValuesNative()); }
        }

        /// <summary>The record of column x, or null when the step did not paint it.</summary>
        public DrawerHistoryY this[int x]
        {
            get { return ColumnNative(x); }
        }
    }

    public sealed partial class DrawerHistoryY : global::Engine.NativeValue
    {
        public DrawerHistoryY() { Attach(this); }

        /// <summary>The column's pixels by y, a copy made when read, in the order they were first
        /// painted.</summary>
        public Dictionary<int, DrawerHistoryColor> historyColors
        {
            get { return global::DrawingTables.Of(KeysNative(), ValuesNative()); }
        }

        /// <summary>The record of row y, or null when the step did not paint it.</summary>
        public DrawerHistoryColor this[int y]
        {
            get { return RowNative(y); }
        }
    }

    public sealed partial class DrawerHistoryColor : global::Engine.NativeValue
    {
        public DrawerHistoryColor() { Attach(this); }
    }
}

/// <summary>One painted centre of a stroke on the shared drawing board, in board pixels.</summary>
[StructLayout(LayoutKind.Sequential)]
public partial struct PointData
{
    /// <summary>The column, from the left edge.</summary>
    public int x;
    /// <summary>The row, from the bottom edge.</summary>
    public int y;

    /// <summary>The point (x1, y1).</summary>
    public PointData(int x1, int y1)
    {
        x = x1;
        y = y1;
    }
}

public sealed partial class DrawUtils : global::Engine.NativeValue
{
    /// <summary>One offset of a brush disc from its centre, in board pixels.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct pixel
    {
        /// <summary>The offset along x.</summary>
        public int x;
        /// <summary>The offset along y.</summary>
        public int y;
    }

    public DrawUtils() { Attach(this); }

    /// <summary>The discs computed so far, by width; a copy made when read.</summary>
    public Dictionary<int, List<pixel>> circle_pixels
    {
        get
        {
            var table = new Dictionary<int, List<pixel>>();
            foreach (int width in WidthsNative()) table[width] = new List<pixel>(DiscNative(width));
            return table;
        }
    }

    /// <summary>The brush disc of a width: every offset (i, j) with -width ≤ i, j &lt; width and i² + j² &lt;
    /// width², i outer and j inner, ascending; empty for a width of 0 or less. Computed once per width.</summary>
    public List<pixel> circle_range(int width) { return new List<pixel>(CircleRangeNative(width)); }

    /// <summary>A new empty list, whatever the arguments.</summary>
    public List<pixel> rect_range(global::Engine.Vector2 start_pos, global::Engine.Vector2 end_pos, int width)
    {
        return new List<pixel>(RectRangeNative(start_pos, end_pos, width));
    }
}

// The shared drawing board: the end-of-stroke report takes the list of painted centres; the
// snapshots are read as a copy.
public partial class Drawable
{
    System.Action<List<PointData>, int> m_touchEndCB;

    /// <summary>Called when a local stroke ends (ActiveDrawLogic) with the stroke's distinct painted centres, in
    /// order, and the milliseconds given to ActiveDrawLogic.</summary>
    public System.Action<List<PointData>, int> touchEndCB
    {
        get { return HasTouchEndNative() ? m_touchEndCB : null; }
        set
        {
            m_touchEndCB = value;
            if (value == null)
                SetTouchEndNative(null);
            else
                SetTouchEndNative((points, ms) => value(new List<PointData>(points), ms));
        }
    }

    /// <summary>Marks a stroke received from another player: a brush disc of radius penWidth at each point from
    /// fromIndex to endIndex (kept inside the list); a brush of 11 or more marks only every (penWidth / 4)-th
    /// point and the last. No point joins the local stroke; ApplyMarkedPixelChanges shows it. A null list throws
    /// ArgumentNullException.</summary>
    public void DrawAllPoint(int penWidth, List<global::Engine.Vector2> points, global::Engine.Color color, int fromIndex,
                             int endIndex)
    {
        if (points == null) throw new System.ArgumentNullException("points");
        DrawAllPointNative(penWidth, points.ToArray(), color, fromIndex, endIndex);
    }

    /// <summary>The snapshots by index, a copy made when read: 1 is the board as reset. Only snapshot 1 and the
    /// newest 32 others keep their pixels; an older one holds an empty array and counts as missing.</summary>
    public Dictionary<int, global::Engine.Color32[]> undoPixels
    {
        get
        {
            var table = new Dictionary<int, global::Engine.Color32[]>();
            foreach (int index in SnapshotKeysNative()) table[index] = SnapshotNative(index);
            return table;
        }
    }
}

static class DrawingTables
{
    internal static Dictionary<int, T> Of<T>(int[] keys, T[] values)
    {
        var table = new Dictionary<int, T>();
        for (int i = 0; i < keys.Length; ++i) table[keys[i]] = values[i];
        return table;
    }
}
