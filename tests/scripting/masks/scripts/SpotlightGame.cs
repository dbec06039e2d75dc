// A test game for a tutorial spotlight: the shade's clicks counted through the reverse
// mask's callback, the hole let through to the button behind, and a score row of sprites
// that follows the clicks.
using Engine;
using Engine.EventSystems;
using kyFramework;

namespace MaskTests
{
    public static class SpotlightGame
    {
        static readonly System.Text.StringBuilder said = new System.Text.StringBuilder();
        static ky_number score;
        static int clicks;

        public static string Lines()
        {
            string text = said.ToString();
            said.Length = 0;
            return text;
        }

        // The scene holds the mask on "Spot" and the row on "Score"; the game wires them.
        public static void Begin(GameObject spot, GameObject scoreObject, Engine.U2D.SpriteAtlas digits)
        {
            clicks = 0;
            var mask = spot.GetComponent<ky_rMask>();
            score = scoreObject.GetComponent<ky_number>();
            score.atlas = digits;
            mask.EventClick = (go, e) =>
            {
                clicks++;
                score.value = clicks.ToString();
                said.Append("shade " + go.name + " " + (e == null ? "null" : e.GetType().Name + " " + e.position.x) + ";");
            };
            score.value = "0";
            said.Append("ready " + (mask.EventClick != null) + " " + score.value + ";");
        }

        // Tunes the scene's effects and the hole, and follows presses and releases on the
        // shade, through the members scenes set up (one of them by reflection, as a property
        // inspector would).
        public static void Tune(GameObject spot, GameObject shade, GameObject lives, Engine.U2D.SpriteAtlas digits)
        {
            var mask = spot.GetComponent<ky_rMask>();
            mask.EventDown = (go, e) => said.Append("down " + go.name + ";");
            mask.EventUp = (go, e) => said.Append("up " + go.name + ";");
            said.Append("hole " + mask.TouchHole + ";");
            mask.TouchHole = false;

            var image = shade.GetComponent<ky_rMaskIamge>();
            said.Append("wired " + (image.EventDown != null) + " " + (image.EventUp != null) + " " + (image.EventClick != null) +
                        " " + object.ReferenceEquals(image.EventDown, image.EventDown) + ";");
            var plain = image.defaultMaterial;
            said.Append("stencil " + (image.GetModifiedMaterial(plain) != plain) + " " + (mask.GetModifiedMaterial2(plain, 1) != plain)
                        + " " + (mask.GetModifiedMaterial2(plain, 8) == plain) + ";");

            var text = shade.GetComponent<TextGradient>();
            text.useEffect = true;
            text.effectDistance = new Vector2(2, -2);
            text.gradientDirection = TextGradient.GradientDirection.Vertical;
            said.Append("glyph " + TextGradient.DefautlVertexNumPerFont + " " + text.topColor.r + ";");

            var gradient = shade.GetComponent<Gradient>();
            gradient.topColor = new Color32(10, 20, 30, 40);
            said.Append("gradient " + gradient.topColor.g + " " + gradient.IsActive() + " " + (gradient.graphic == image) + ";");

            var kyGradient = shade.GetComponent<Engine.UI.ky_gradient>();
            said.Append("axis " + kyGradient._dir + " " + kyGradient._blend + ";");
            kyGradient._blend = Engine.UI.ky_gradient.BlendType.Multiply;
            kyGradient._offset = 0.25f;

            var outline = shade.GetComponent<Marrowkit.UI.OutlineEx>();
            typeof(Marrowkit.UI.OutlineEx).GetProperty("OutlineWidth").SetValue(outline, 3, null);
            outline.OutlineColor = new Color(1, 0, 0, 1);
            outline._Refresh();
            said.Append("outline " + Marrowkit.UI.OutlineEx.shaderName + " " + outline.OutlineWidth + " "
                        + Marrowkit.UI.OutlineEx._Min(3, 1, 2) + " " + Marrowkit.UI.OutlineEx._Max(new Vector2(1, 5), new Vector2(4, 2), new Vector2(0, 0)).x + ";");

            var row = lives.GetComponent<ky_img_number>();
            row.atlas = digits;
            row.offset = 2;
            row.size = new Vector2(20, 30);
            row.value = "123";
            said.Append("lives " + row.value + " " + lives.transform.childCount + ";");
        }

        // Colours a glyph of the game's own through the shade's gradient (upper colour set by
        // Tune), and moves one vertex as the outline would.
        public static string Vertices(GameObject shade)
        {
            var glyph = new System.Collections.Generic.List<UIVertex>();
            foreach (float y in new float[] { 10, 10, 0, 0, 0, 5 })
            {
                var v = new UIVertex();
                v.position = new Vector3(0, y, 0);
                glyph.Add(v);
            }
            shade.GetComponent<Gradient>().ModifyVertices(glyph);
            var text = new System.Text.StringBuilder();
            foreach (var v in glyph) text.Append(v.color.r + "," + v.color.a + " ");

            var corner = new UIVertex();
            corner.position = new Vector3(1, 1, 7);
            corner.uv0 = new Vector4(0.5f, 0.5f, 1, 1);
            var moved = Marrowkit.UI.OutlineEx._SetNewPosAndUV(corner, 2, Vector2.zero, new Vector2(2, 0), new Vector2(0, 2),
                                                               new Vector2(0.1f, 0), new Vector2(0, 0.1f),
                                                               new Vector2(0.2f, 0.3f), new Vector2(0.7f, 0.8f));
            text.Append(moved.position.x + "," + moved.position.y + "," + moved.position.z + " "
                        + moved.uv0.x.ToString("F2") + "," + moved.uv0.y.ToString("F2") + "," + moved.uv0.z + " "
                        + moved.uv1.y + " " + moved.uv2.x);
            return text.ToString();
        }

        // Ends the tutorial: no more clicks counted, the row cleared.
        public static void End(GameObject spot)
        {
            spot.GetComponent<ky_rMask>().EventClick = null;
            score.clear_number();
            said.Append("ended " + score.transform.childCount + ";");
        }
    }
}
