using System;
using System.Collections.Generic;
using Engine;
using kyFramework;
using Manager;

namespace FrameworkTests
{
    public class Pair { public int first; public int second = 2; }
    public class Deep { public Deep next; }

    // What a game script does with Util, the scheduler, the game manager's values and the log.
    // Each step answers with text for the test to read.
    public static class FrameworkScript
    {
        public static void StartNamed(string name) { Util.StartCoroutine(name); }

        // The bridge's and the scheduler's members called from a thread of the script's own:
        // each is refused with InvalidOperationException, and nothing reaches the scheduler.
        public static string FromAnotherThread()
        {
            var results = new List<string>();
            var thread = new System.Threading.Thread(() =>
            {
                Action[] calls = {
                    () => kyNative.SendToNative("pel", "from a thread"),
                    () => kyNative.LogToNative("from a thread"),
                    () => ky_update.doLater("thread", () => { }, 0f),
                    () => ky_update.doUpdate("thread", dt => { }),
                    () => ky_update.ClearLater("thread"),
                };
                foreach (var call in calls)
                {
                    try { call(); results.Add("ran"); }
                    catch (InvalidOperationException e) { results.Add(e.Message.Contains("main thread") ? "refused" : e.Message); }
                    catch (Exception e) { results.Add(e.GetType().Name); }
                }
            });
            thread.Start();
            thread.Join();
            kyNative.LogToNative("from the main thread");
            return string.Join(",", results.ToArray());
        }

        public static void StopNamed(string name) { Util.StopCoroutine(name); }

        // The serialiser's answer for an engine object and for none.
        public static string MemorySize(Texture2D texture, bool none)
        {
            try
            {
                return Util.GetObjectMemorySize(none ? null : texture).ToString();
            }
            catch (Exception e)
            {
                return e.GetType().Name + ": " + e.Message;
            }
        }

        // A failing action is reported, not thrown; the others run; none does nothing.
        public static string TryRun()
        {
            var ran = new List<string>();
            ky_update.TryRun(() => { throw new InvalidOperationException("tried and failed"); });
            ky_update.TryRun(() => ran.Add("ran"));
            ky_update.TryRun(null);
            return string.Join(",", ran.ToArray());
        }

        // An update event that replaces itself: the rest of it still runs, and the new event
        // runs from the next advance on.
        public static string ReplaceTheUpdateEventFromInside()
        {
            var events = new List<string>();
            var tween = new ky_tweener();
            tween.duration = 10f;
            tween.PlayForwards();
            string tail = "tail";
            tween.event_update = () =>
            {
                events.Add("first");
                tween.event_update = () => events.Add("second");
                events.Add(tail + " " + events.Count);
            };
            tween.tweenUpdate(0.1f);
            tween.tweenUpdate(0.1f);
            tween.tweenUpdate(0.1f);
            return string.Join(",", events.ToArray());
        }

        public static string Tweener()
        {
            ky_tweener tween = ky_update.Tweener("framework.tween", v => { }, 1f);
            return tween == null ? "none" : "tweener " + tween.duration;
        }

        static ky_tweener eventsTween;
        static System.Action ownUpdate;
        static readonly List<string> heard = new List<string>();

        // The update event the scheduler gave its tweener, read back, called, and added to.
        public static string TweenerEvents()
        {
            heard.Clear();
            eventsTween = ky_update.Tweener("framework.events", v => heard.Add("own"), 1f);
            System.Action update = eventsTween.event_update;
            ownUpdate = update;
            update();
            eventsTween.event_update += () => heard.Add("added");
            return string.Join(",", heard.ToArray());
        }

        public static string Heard() { return string.Join(",", heard.ToArray()); }

        // The scheduler's event read earlier is the one the tweener holds: `-=` removes it.
        public static string DropOwn()
        {
            heard.Clear();
            bool same = eventsTween.event_update != null && ownUpdate == eventsTween.event_update.GetInvocationList()[0];
            eventsTween.event_update -= ownUpdate;
            return same + " " + eventsTween.event_update.GetInvocationList().Length;
        }

        static readonly List<string> waited = new List<string>();

        // The delay helpers on a holder: one wait, a list that grows while it plays, no list.
        public static string Delays(GameObject holder)
        {
            waited.Clear();
            var wait = holder.AddComponent<WaitForTimeManage>();
            wait.SetWaitForTime(0f, () => waited.Add("waited"));
            wait.StopWait();
            var loop = holder.AddComponent<WaitForTimeLoopManage>();
            var list = new List<Action> { () => waited.Add("a") };
            list.Add(() => { waited.Add("b"); list.Add(() => waited.Add("appended")); });
            loop.Play(0f, list, () => waited.Add("finish"));
            loop.Play(1f, null, () => waited.Add("none"));
            return (WaitForTimeManage.Instance == wait) + " " + string.Join(",", waited.ToArray());
        }

        public static string Waited() { return string.Join(",", waited.ToArray()); }

        // The build constants, the event names and the paths before and after InitPath.
        public static string Constants()
        {
            bool before = AppConst.StreamingAssetsABPath == null;
            AppConst.InitPath();
            return AppConst.AB_EXT_NAME + " " + AppConst.GAME_KEY + " " + AppConst.CODE_PATH + " " + EventMsg.INIT_CODE_FINISH +
                   " " + AppConst.CAN_UI_TRICK_UPDATE + " " + before + " " + (AppConst.StreamingAssetsABPath != null) + " " +
                   (AppConst.PersistentDataCodePath == null) + " " + (AppConst.GameName != null) + " " +
                   (AppConst.platform() != null) + " " + (AppConst.deviceType() != DeviceType.Unknown);
        }

        // The gated log's other forms, its switch, and a map straight to the host log.
        public static string LogForms(GameObject context)
        {
            Loger.init();
            bool was = Loger.isDebug;
            Loger.isDebug = true;
            Loger.Debug("debug with context", context);
            Loger.Warning("warned");
            Loger.Warning("warned with context", context);
            Loger.Error("failed with context", context);
            Loger.isDebug = was;
            Loger.Warning("not written");
            Loger.nativeLog(new Dictionary<string, string> { { "uLogScript", "to the host" } });
            Loger.nativeLog(null);
            return was + " " + Loger.isDebug;
        }

        // The parameter a helper's argument failure names.
        public static string HexParameter()
        {
            try
            {
                Util_Hex.HexToBytes(null);
                return "nothing thrown";
            }
            catch (ArgumentNullException e)
            {
                return e.ParamName;
            }
        }

        public static string GameValues()
        {
            JsonData data = GameManager.GameData;
            JsonData header = GameManager.ApiRequestHeader;
            string game = data == null ? "no data" : (string)data["path"] + " " + ((string)data["missing"] == null);
            return game + "|" + (header == null ? "no header" : header.ToJson());
        }

        public static void DropGameData() { GameManager.GameData = null; }

        // The game data read twice is one object, shared with native code both ways.
        public static string SharedGameData()
        {
            JsonData first = GameManager.GameData;
            first["added"] = "by the script";
            JsonData own = JsonMapper.ToObject("{\"mine\":1}");
            GameManager.ApiRequestHeader = own;
            return ReferenceEquals(first, GameManager.GameData) + " " + ReferenceEquals(own, GameManager.ApiRequestHeader);
        }

        public static string DebugJson()
        {
            var deep = new Deep();
            Deep at = deep;
            for (int i = 0; i < 120; i++)
            {
                at.next = new Deep();
                at = at.next;
            }
            Loger.DebugJson("none", null);
            Loger.DebugJson(null);
            Loger.DebugJson("pair", new Pair());
            Loger.DebugJson(new Pair());
            Loger.DebugJson("deep", deep);
            try
            {
                Loger.DebugJson(deep);
                return "not thrown";
            }
            catch (JsonException)
            {
                return "thrown";
            }
        }

        public static bool AddAudio(GameObject holder) { return holder.AddComponent<AudioManager>() != null; }

        // The host's entry as a script may call it: nothing comes back; a refused text throws.
        public static string SendToGame(string data)
        {
            try
            {
                kyNative.ins.SendToGame(data);
                return "queued";
            }
            catch (FormatException)
            {
                return "refused";
            }
        }
    }
}
