// The text mesh effects run by a script on a mesh builder of its own: one glyph quad 10
// units wide and 20 high, its corners upper-left, upper-right, lower-right, lower-left.
using System.Collections.Generic;
using Engine;
using Engine.UI;
using Marrowkit.UI;

namespace MaskTests
{
    public static class MeshEffects
    {
        static UIVertex At(float x, float y)
        {
            var v = new UIVertex();
            v.position = new Vector3(x, y, 0);
            v.color = new Color32(100, 100, 100, 255);
            v.uv0 = new Vector4(x / 10f, y / 20f, 0, 0);
            return v;
        }

        static VertexHelper Glyph()
        {
            var vh = new VertexHelper();
            vh.AddUIVertexQuad(new[] { At(0, 20), At(10, 20), At(10, 0), At(0, 0) });
            return vh;
        }

        static List<UIVertex> Stream(VertexHelper vh)
        {
            var stream = new List<UIVertex>();
            vh.GetUIVertexStream(stream);
            return stream;
        }

        static string Reds(VertexHelper vh)
        {
            var reds = new List<string>();
            foreach (UIVertex v in Stream(vh)) reds.Add(v.color.r.ToString());
            return string.Join(",", reds.ToArray());
        }

        // A stream or a triangle with an index outside the mesh throws, names the parameter, and
        // leaves the glyph's 4 vertices and 6 indices as they were.
        public static string BadIndices()
        {
            VertexHelper vh = Glyph();
            var seen = new List<string>();
            System.Action<System.Action> attempt = add =>
            {
                try
                {
                    add();
                    seen.Add("added");
                }
                catch (System.ArgumentOutOfRangeException e)
                {
                    seen.Add(e.ParamName + " " + vh.currentVertCount + " " + vh.currentIndexCount);
                }
            };
            var three = new List<UIVertex> { At(0, 0), At(1, 0), At(0, 1) };
            attempt(() => vh.AddUIVertexStream(three, new List<int> { 0, 1, 2, 2, 1, 3 }));
            attempt(() => vh.AddUIVertexStream(three, new List<int> { 0, 1, -5 }));
            attempt(() => vh.AddUIVertexStream(three, new List<int> { 0, 1, int.MaxValue }));
            attempt(() => vh.AddTriangle(0, 1, 4));
            attempt(() => vh.AddTriangle(-1, 1, 2));
            attempt(() => vh.AddUIVertexStream(three, new List<int> { 2, 1, 0, 1 }));
            return string.Join(" | ", seen.ToArray()) + " " + vh.currentVertCount + " " + vh.currentIndexCount;
        }

        // Upper corners white, lower ones black; then the shadow copy first, moved by (1, -1)
        // and half-transparent, in the effect's own working list.
        public static string TextGradientOnAGlyph()
        {
            var effect = new GameObject("text gradient").AddComponent<TextGradient>();
            VertexHelper vh = Glyph();
            effect.ModifyMesh(vh);
            string colours = Reds(vh) + " " + effect.vertexBuffers.Count;
            effect.useEffect = true;
            effect.ModifyMesh(vh);
            UIVertex shadow = effect.vertexBuffers[0];
            return colours + " | " + vh.currentVertCount + " " + effect.vertexBuffers.Count + " " + shadow.position.x + "," +
                   shadow.position.y + " " + shadow.color.a + " " + Reds(vh);
        }

        // Each triangle grows by the width on every side; the shared working list holds them.
        public static string OutlineOnAGlyph()
        {
            var effect = new GameObject("outline").AddComponent<OutlineEx>();
            effect.OutlineWidth = 2;
            VertexHelper vh = Glyph();
            effect.ModifyMesh(vh);
            UIVertex first = Stream(vh)[0];
            return first.position.x + "," + first.position.y + " " + OutlineEx.m_VetexList.Count + " " +
                   OutlineEx.m_VetexList[0].normal.z;
        }

        // The effect's gradient is read and changed in place; one assigned is copied in.
        public static string GradientAlongX()
        {
            var effect = new GameObject("colour gradient").AddComponent<ky_gradient>();
            Engine.Gradient gradient = effect._gradient;
            string plain = gradient.colorKeys.Length + " " + gradient.mode + " " + gradient.Evaluate(0).r;
            gradient.SetKeys(new[] { new GradientColorKey(Color.red, 0), new GradientColorKey(new Color(0, 0, 1), 1) },
                             new[] { new GradientAlphaKey(1, 0), new GradientAlphaKey(1, 1) });
            effect._dir = ky_gradient.DirType.Horizontal;
            VertexHelper vh = Glyph();
            effect.ModifyMesh(vh);
            var blues = new List<string>();
            foreach (UIVertex v in Stream(vh)) blues.Add(v.color.b.ToString());
            Color middle = effect._gradient.Evaluate(0.5f);
            bool same = object.ReferenceEquals(gradient, effect._gradient);
            var own = new Engine.Gradient();
            effect._gradient = own;
            own.mode = GradientMode.Fixed;
            return plain + " | " + Reds(vh) + " " + string.Join(",", blues.ToArray()) + " " + middle.r + " " + same + " " +
                   gradient.Evaluate(0).b + " " + effect._gradient.mode;
        }
    }
}
