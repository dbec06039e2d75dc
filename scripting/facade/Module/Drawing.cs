using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace kyFramework
{
    // A UI image turned into a canvas the player paints on with a finger.
    public sealed partial class Drawer : global::Engine.NativeValue
    {
        public Drawer(global::Engine.UI.Image image, int width, int height) { Attach(this, image, width, height); }
    }

    // Connects a Drawer to the pointer widget of its image's object.
    public sealed partial class DrawerToucher : global::Engine.NativeValue
    {
        public DrawerToucher(Drawer d, global::Engine.Vector2 offset) { Attach(this, d, offset); }
    }

    // The undo steps of a canvas; histories is read as a copy, the most recent step on top.
    public sealed partial class DrawerHistoryStack : global::Engine.NativeValue
    {
        public DrawerHistoryStack() { Attach(this); }

        public Stack<DrawerHistory> histories
        {
            get { return new Stack<DrawerHistory>(StepsNative()); }
        }
    }

    // One step: the changed pixels by column; history is read as a copy.
    public sealed partial class DrawerHistory : global::Engine.NativeValue
    {
        public DrawerHistory() { Attach(this); }

        public Dictionary<int, DrawerHistoryY> history
        {
            get { return global::DrawingTables.Of(KeysNative(), ValuesNative()); }
        }

        public DrawerHistoryY this[int x]
        {
            get { return ColumnNative(x); }
        }
    }

    // One column of a step: the changed pixels by row; historyColors is read as a copy.
    public sealed partial class DrawerHistoryY : global::Engine.NativeValue
    {
        public DrawerHistoryY() { Attach(this); }

        public Dictionary<int, DrawerHistoryColor> historyColors
        {
            get { return global::DrawingTables.Of(KeysNative(), ValuesNative()); }
        }

        public DrawerHistoryColor this[int y]
        {
            get { return RowNative(y); }
        }
    }

    // One pixel of a step: its colour before the step and the last colour the step painted.
    public sealed partial class DrawerHistoryColor : global::Engine.NativeValue
    {
        public DrawerHistoryColor() { Attach(this); }
    }
}

// One painted centre of a stroke on the shared drawing board.
[StructLayout(LayoutKind.Sequential)]
public partial struct PointData
{
    public int x;
    public int y;

    public PointData(int x1, int y1)
    {
        x = x1;
        y = y1;
    }
}

// The brush disc of the shared drawing board; circle_pixels is read as a copy.
public sealed partial class DrawUtils : global::Engine.NativeValue
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct pixel
    {
        public int x;
        public int y;
    }

    public DrawUtils() { Attach(this); }

    public Dictionary<int, List<pixel>> circle_pixels
    {
        get
        {
            var table = new Dictionary<int, List<pixel>>();
            foreach (int width in WidthsNative()) table[width] = new List<pixel>(DiscNative(width));
            return table;
        }
    }

    public List<pixel> circle_range(int width) { return new List<pixel>(CircleRangeNative(width)); }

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

    public void DrawAllPoint(int penWidth, List<global::Engine.Vector2> points, global::Engine.Color color, int fromIndex,
                             int endIndex)
    {
        if (points == null) throw new System.ArgumentNullException("points");
        DrawAllPointNative(penWidth, points.ToArray(), color, fromIndex, endIndex);
    }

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
