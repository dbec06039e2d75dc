using System.Collections.Generic;
using Engine;
using Engine.UI;
using kyFramework;

namespace DrawingTests
{
    // A small drawing game with two boards. The drawing player paints a stroke on board A;
    // its end report (the painted centres) is sent to board B, which replays it and stores it
    // under the index A gave it. Then the drawing player undoes and redoes, and B follows each
    // step by the index A returned. Every step writes a line; the lines come back in order.
    public static class DrawingGame
    {
        static readonly List<string> lines = new List<string>();
        static Drawable a;
        static Drawable b;
        static List<PointData> sent;
        static int flagReports;

        public static string Lines() { return string.Join("|", lines.ToArray()); }

        static Drawable Board(string name, int size)
        {
            var go = new GameObject(name);
            var texture = new Texture2D(size, size);
            go.AddComponent<SpriteRenderer>().sprite =
                Sprite.Create(texture, new Rect(0f, 0f, size, size), new Vector2(0.5f, 0.5f), 1f);
            go.AddComponent<BoxCollider2D>().size = new Vector2(size, size);
            var board = go.AddComponent<Drawable>();
            board.Init(1f, size, size);
            return board;
        }

        static string Flags(Drawable d) { return (d.CanUndo ? "U" : "-") + (d.CanRedo ? "R" : "-"); }

        static bool SameBoard()
        {
            Color32[] pa = ((Texture2D)a.GetComponent<SpriteRenderer>().sprite.texture).GetPixels32();
            Color32[] pb = ((Texture2D)b.GetComponent<SpriteRenderer>().sprite.texture).GetPixels32();
            if (pa.Length != pb.Length) return false;
            for (int i = 0; i < pa.Length; ++i)
                if (pa[i].r != pb[i].r || pa[i].g != pb[i].g || pa[i].b != pb[i].b || pa[i].a != pb[i].a) return false;
            return true;
        }

        // Paints the stroke through the world points on A and sends it to B.
        public static void Play(int size)
        {
            lines.Clear();
            a = Board("boardA", size);
            b = Board("boardB", size);
            a.redoIndexChangeCB = () => flagReports++;
            a.touchEndCB = (points, ms) =>
            {
                sent = points;
                lines.Add("stroke " + points.Count + " points in " + ms + " ms");
            };
            a.SetBrushWidth(3);
            a.SetBrushColor(new Color(0.8f, 0.1f, 0.1f, 1f));
            if (!a.ColliderOverlapPoint(new Vector2(-10f, 5f))) lines.Add("outside the board");

            a.BeginDarw(true);
            a.SetPreviousDragPos(Vector2.zero);
            foreach (var p in new[] { new Vector2(-10f, 0f), new Vector2(-4f, 0f), new Vector2(4f, 0f), new Vector2(4f, 0f) })
                a.PenBrush(p);
            a.ActiveDrawLogic(33.9);
            int drawIndex = a.undoPixels.Count;
            lines.Add("A stored " + drawIndex + " " + Flags(a));

            // The other player receives the points and the index, and replays the stroke.
            var received = new List<Vector2>();
            foreach (var p in sent) received.Add(new Vector2(p.x, p.y));
            b.BeginDarw(false);
            b.DrawAllPoint(3, received, new Color(0.8f, 0.1f, 0.1f, 1f), 0, received.Count - 1);
            b.ApplyMarkedPixelChanges();
            b.UpdateCacheData(drawIndex, false);
            lines.Add("B stored " + b.undoPixels.Count + " same " + SameBoard());
        }

        // The drawing player undoes; B shows the snapshot under the index A returns.
        public static void Undo()
        {
            int index = a.DoUndo(true, -1);
            b.DoUndo(false, index);
            lines.Add("undo " + index + " " + Flags(a) + " same " + SameBoard());
        }

        public static void Redo()
        {
            int index = a.DoRedo(true, -1);
            b.DoRedo(false, index);
            lines.Add("redo " + index + " " + Flags(a) + " same " + SameBoard());
        }

        public static int FlagReports() { return flagReports; }

        // The first centres of the stroke as sent, "x,y" each.
        public static string SentPoints(int count)
        {
            var parts = new List<string>();
            for (int i = 0; i < count && i < sent.Count; ++i) parts.Add(sent[i].x + "," + sent[i].y);
            return string.Join(" ", parts.ToArray());
        }

        // Finger drawing on a UI image: two strokes, the history read back, one taken back.
        public static string Finger(Image image)
        {
            var parts = new List<string>();
            var drawer = new Drawer(image, 16, 16);
            drawer.InitToucher(2, new Color(0f, 0f, 0f, 1f));
            DrawerToucher toucher = drawer.toucher;
            if (!object.ReferenceEquals(toucher, drawer.toucher)) parts.Add("another toucher");
            parts.Add("pen " + toucher.PenWidth);
            drawer.Draw(new Vector2(0f, 0f), 2, new Color(1f, 0f, 0f, 1f));
            drawer.SaveHistory();
            drawer.DrawLine(new Vector2(-4f, 3f), new Vector2(4f, 3f), 1, new Color(0f, 0f, 1f, 1f));
            drawer.SetPixel(12, 3, new Color(0f, 1f, 0f, 1f));
            drawer.DrawFinish();

            var stack = new DrawerHistoryStack();
            stack.SetColor(3, 4, new Color32(1, 2, 3, 4), new Color32(5, 6, 7, 8));
            stack.SetColor(3, 4, new Color32(9, 9, 9, 9), new Color32(10, 11, 12, 13));
            stack.SetColor(2, 1, new Color32(0, 0, 0, 0), new Color32(1, 1, 1, 1));
            DrawerHistory step = stack.current;
            DrawerHistoryColor c = step[3][4];
            parts.Add("old " + c.OldColor.r + " new " + c.NewColor.r + " columns " + step.history.Count);
            int visited = 0;
            step.Foreach((x, y, color) => visited += x * 10 + y);
            parts.Add("visited " + visited);
            stack.NextDraw();
            parts.Add("steps " + stack.histories.Count + " top has " + stack.histories.Peek().history.Count);
            parts.Add("missing " + (step[7] == null) + " " + (step[3][0] == null));
            var record = new DrawerHistoryColor().SetColor(new Color32(1, 1, 1, 1), new Color32(2, 2, 2, 2));
            parts.Add("record " + record.NewColor.r);

            drawer.RollBack();
            var t = (Texture2D)image.sprite.texture;
            parts.Add("after undo " + t.GetPixel(8, 8).r + " " + t.GetPixel(8, 11).b + " " + t.GetPixel(12, 3).g);
            var utils = new DrawUtils();
            parts.Add("disc " + utils.circle_range(2).Count + " cached " + utils.circle_pixels.Count + " d " +
                      utils.distance(new DrawUtils.pixel(), 3, 4) + " rect " + utils.rect_range(Vector2.zero, Vector2.one, 2).Count);
            var pd = new PointData(3, 7);
            parts.Add("point " + pd.x + "," + pd.y);
            return string.Join("|", parts.ToArray());
        }
    }
}
