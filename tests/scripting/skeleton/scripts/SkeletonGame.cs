// A test game for the skeleton wrappers: animations in sequence from completion callbacks,
// a timed play that freezes, slot swaps with their refusals, a runner and an animator.
using Engine;
using Engine.UI;

namespace SkeletonTests
{
    public static class SkeletonGame
    {
        static readonly System.Text.StringBuilder said = new System.Text.StringBuilder();
        static ky_skelver hero;

        static void Say(string line)
        {
            if (said.Length > 0) said.Append("|");
            said.Append(line);
        }

        public static string Lines()
        {
            string text = said.ToString();
            said.Length = 0;
            return text;
        }

        // wave, then down from wave's callback, then a timed wave that freezes after 1.5 s.
        public static void Sequence(GameObject go)
        {
            hero = new ky_skelver(go);
            hero.Play("wave", () =>
            {
                Say("wave done");
                hero.Play("down", () =>
                {
                    Say("down done");
                    hero.Play("wave", 1.5f, () => Say("frozen " + hero.graphic.freeze));
                }, false, false);
            }, true, false);
            Say("playing " + (hero.gameObject == go) + " " + (hero.graphic != null));
        }

        // The static form; the wrapper it returns is dropped.
        public static void PlayOnce(GameObject go)
        {
            ky_skelver.Play(go, "down", () => Say("once done"));
        }

        public static string Swap(GameObject go, Sprite sprite)
        {
            var wrapper = new ky_skelver(go);
            wrapper.SetSlot("sleeve", sprite, new ky_skelver.SlotData());
            wrapper.SetSlot("sleeve", sprite, null);
            wrapper.SetSlot("tail", sprite, null);
            string result = "swapped";
            try
            {
                wrapper.SetSlot("body", sprite, new ky_skelver.SlotData());
            }
            catch (System.InvalidCastException)
            {
                result += " body refused";
            }
            var data = new ky_skelver.SlotData();
            result += " " + data.scaleX + data.scaleY + data.rotation;
            return result;
        }

        public static void Restore(GameObject go)
        {
            new ky_skelver(go).ClearSlots();
        }

        public static void ResetFirst(GameObject go, Sprite sprite)
        {
            var wrapper = new ky_skelver(go);
            wrapper.SetSlot("sleeve", sprite, null);
            wrapper.ResetSlot("sleeve");
        }

        public static void Runner(GameObject go)
        {
            var runner = go.AddComponent<skelv_runer>();
            runner.Anis = new[] { "wave", "down" };
            runner.sp_type = "loop_end";
            runner.RePlay();
        }

        public static void Animate(GameObject go)
        {
            var animator = new ky_animator(go);
            animator.Play("grow", -1f, 0.25f);
        }
    }
}
