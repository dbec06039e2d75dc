using System.Collections.Generic;
using Engine;
using kyFramework;

namespace HotFixProject
{
    // A key with its own equality: two tickers of the same id are the same key.
    public class Ticker
    {
        public int id;
        public Ticker(int id) { this.id = id; }
        public override bool Equals(object other) { return other is Ticker && ((Ticker)other).id == id; }
        public override int GetHashCode() { return id; }
    }

    // The game's use of the framework: the scheduler with script keys, a curve, the bridge
    // and the preferences.
    public static class Services
    {
        public static List<string> events = new List<string>();
        static ky_tweener tween;
        static List<string> tweenValues = new List<string>();
        static int curveCalls;

        public static void UseScheduler()
        {
            ky_update.doUpdate(new Ticker(1), dt => events.Add("first"));
            // An equal key replaces the first callback.
            ky_update.doUpdate(new Ticker(1), dt => { if (!events.Contains("update")) events.Add("update"); });
            ky_update.doInterval(new Ticker(2), n => events.Add("interval " + n), 0.01f, 2);
            string later = "later";
            ky_update.doLater(later, () => events.Add("later"), 0.02f);
            ky_update.doLater("cancelled", () => events.Add("cancelled"), 0.02f);
            ky_update.ClearLater("cancelled");
            // Four frames of 0.01 s: the update hears the curve's values of a quarter, a half,
            // three quarters and the whole.
            tween = ky_update.Tweener("tween", v => tweenValues.Add(v.ToString("F2")), 0.04f);
            tween.SetCuve(x => { curveCalls++; return x * x; });
        }

        public static void StopScheduler() { ky_update.RemoveUpdate(new Ticker(1)); }

        public static string TweenState()
        {
            return string.Join(" ", tweenValues.ToArray()) + " " + (curveCalls > 0) + " " + tween.isFinish;
        }

        public static void UseBridge()
        {
            kyNative.AddListener("gameTest", data => events.Add("got " + (string)data["method"] + " " + (string)data["value"]));
            kyNative.SendToNative("game", "hello", new Dictionary<string, string> { { "a", "1" }, { "b", "two" } });
            ky_PlayerPrefs.SetInt("score", 5);
            events.Add("prefs " + ky_PlayerPrefs.GetInt("score") + " " + ky_PlayerPrefs.GetString("missing", "none"));
            Loger.DebugJson("state", new Ticker(3));
        }

        public static string Events() { return string.Join(",", events); }

        // The manager as the scripts reach it.
        public static string SelfInspect()
        {
            var manager = Manager.AppDomainManager.Instance;
            var text = manager.GetHotfixFunc("HotFixProject.Game", "Text");
            return manager.isInit + ":" + manager.Invoke(text, null, null) + ":" +
                   manager.Invoke("HotFixProject.Game", "Multiply", null, new object[] { 3, 4 }) + ":" +
                   (manager.GetHotfixFunc("HotFixProject.Game", "Nope") == null) + ":" + Manager.AppDomainManager.CODE_AB_NAME +
                   ":" + (manager.Appdomain != null);
        }

        // The manager read twice is one object: one key of a dictionary.
        public static string SameManager()
        {
            var keys = new Dictionary<object, int>();
            keys[Manager.AppDomainManager.Instance] = 1;
            keys[Manager.AppDomainManager.Instance] = 2;
            return ReferenceEquals(Manager.AppDomainManager.Instance, Manager.AppDomainManager.Instance) + " " + keys.Count;
        }
    }
}
