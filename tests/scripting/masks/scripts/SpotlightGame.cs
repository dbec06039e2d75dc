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
                said.Append("shade " + go.name + " " + (e != null) + ";");
            };
            score.value = "0";
            said.Append("ready " + (mask.EventClick != null) + " " + score.value + ";");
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
