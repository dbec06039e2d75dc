using System.Collections.Generic;
using Engine;
using Engine.UI;

namespace UiTests
{
    // The module's lists and tables read as fields: a script's change reaches native code and
    // native code's change reaches the script; each field is one object however often read.
    public static class LiveFields
    {
        static string Fails(System.Action action)
        {
            try { action(); return "none"; }
            catch (System.Exception e) { return e.GetType().Name; }
        }

        // The canvas registry: the script registers "script_scene"; native code registered
        // "native_scene" before.
        public static string Canvases()
        {
            var canvases = LoadScenesManage.CanvasList;
            var canvas = new GameObject("script canvas");
            canvases["script_scene"] = canvas;
            GameObject native;
            bool found = canvases.TryGetValue("native_scene", out native);
            string keys = string.Join(",", canvases.Keys.ToArray());
            return object.ReferenceEquals(canvases, LoadScenesManage.CanvasList) + " " + found + " " + native.name +
                   " " + keys + " " + Fails(() => canvases.Add("script_scene", canvas)) + " " +
                   Fails(() => { var x = canvases["missing"]; }) + " " + canvases.Count;
        }

        // Mirroring reads the script's entries: a child the script records and one it tells
        // the component to leave alone.
        public static string Mirrors()
        {
            var row = new GameObject("row");
            var recorded = new GameObject("recorded");
            recorded.transform.SetParent(row.transform);
            recorded.transform.localPosition = new Vector3(10, 0, 0);
            var byScript = new GameObject("by script");
            byScript.transform.SetParent(row.transform);
            var ignored = new GameObject("ignored");
            ignored.transform.SetParent(row.transform);
            ignored.transform.localPosition = new Vector3(7, 0, 0);

            var pos = row.AddComponent<ky_lrPos>();
            var children = pos.childsPos;
            string before = children.Count + " " + children[recorded].x + " " + children.ContainsKey(ignored);
            // The component records new children again on each change: the script keeps
            // "ignored" out and records "by script" at x = 5 itself.
            children.Remove(ignored);
            pos.ignoreLR.Add(ignored);
            children[byScript] = new Vector3(5, 0, 0);

            var label = new GameObject("label");
            label.transform.SetParent(row.transform);
            var text = label.AddComponent<Text>();
            text.alignment = TextAnchor.UpperLeft;
            var texts = row.AddComponent<ky_lrText>();
            texts.anchors[text] = TextAnchor.LowerLeft;

            bool listed = ky_leftToRight.LRList.Contains(pos) && ky_leftToRight.LRList.Contains(texts);
            ky_leftToRight.SetLR(false);
            string mirrored = recorded.transform.localPosition.x + " " + byScript.transform.localPosition.x + " " +
                              ignored.transform.localPosition.x + " " + text.alignment;
            ky_leftToRight.SetLR(true);
            return before + " | " + listed + " " + mirrored + " " +
                   object.ReferenceEquals(pos.ignoreLR, pos.ignoreLR) + " " + texts.ignoreLR.Count;
        }

        // The recorded children of a row, one of which native code destroyed since.
        public static string Recorded(GameObject row)
        {
            var seen = new List<string>();
            foreach (KeyValuePair<GameObject, Vector3> entry in row.GetComponent<ky_lrPos>().childsPos)
                seen.Add((entry.Key == null ? "gone" : entry.Key.name) + ":" + entry.Value.x);
            return string.Join(",", seen.ToArray());
        }

        static readonly List<string> heard = new List<string>();

        // A key listener put on the stack through the list, and one the script removes again.
        public static string ListenThroughTheList()
        {
            heard.Clear();
            var stack = InputManage.instance.InputListionList;
            System.Action<KeyCode> first = key => heard.Add("first " + (int)key);
            System.Action<KeyCode> second = key => heard.Add("second " + (int)key);
            InputManage.instance.Add(first);
            stack.Add(second);
            bool same = stack[1] == second && stack[0] == first;
            InputManage.instance.Remove(second);
            stack.Add(second);
            return stack.Count + " " + same;
        }

        public static string Heard() { return string.Join(";", heard.ToArray()); }

        // A listener native code put on the stack: one delegate however often read, which
        // calls it.
        public static string NativeListener()
        {
            var stack = InputManage.instance.InputListionList;
            System.Action<KeyCode> first = stack[0];
            first(KeyCode.Return);
            return object.ReferenceEquals(first, stack[0]) + " " + stack.Contains(first);
        }

        // The frame caches native code filled for "anim", and a size and a frame the script
        // adds.
        public static string Caches()
        {
            IList<TextureManage.CachedFrame> frames = TextureManage.cacheWebpByte["anim"];
            var size = TextureManage.cacheWebpSize["anim"];
            string seen = frames.Count + " " + frames[1].frame + " " + frames[1].delay + " " + frames[1].png.Length +
                          " " + size.Key + "x" + size.Value;
            frames.Add(new TextureManage.CachedFrame { png = new byte[] { 1, 2, 3 }, delay = 0.5f, frame = 3 });
            TextureManage.cacheWebpSize["script"] = new KeyValuePair<int, int>(4, 5);
            TextureManage.cacheWebpByte["script"] = new List<TextureManage.CachedFrame> {
                new TextureManage.CachedFrame { png = new byte[] { 9 }, delay = 1, frame = 1 }
            };
            return seen + " " + object.ReferenceEquals(frames, TextureManage.cacheWebpByte["anim"]) + " " +
                   TextureManage.cacheWebpByte.Count;
        }

        // A callback native code set, read twice: one delegate, which `-=` removes; adding and
        // removing a script's own leaves it as it was.
        public static string NativeCallbackIdentity()
        {
            var go = new GameObject("input area");
            go.AddComponent<ky_input>();
            var toucher = go.GetComponent<ky_toucher>();
            System.Action<Vector2> own = toucher.event_down;
            bool equal = own == toucher.event_down && object.ReferenceEquals(own, toucher.event_down);
            System.Action<Vector2> mine = p => { };
            toucher.event_down += mine;
            toucher.event_down -= mine;
            bool restored = toucher.event_down == own;
            toucher.event_down -= own;
            return equal + " " + restored + " " + (toucher.event_down == null);
        }
    }
}
