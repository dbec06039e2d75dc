using System.Collections.Generic;
using Engine;
using Engine.EventSystems;
using Engine.UI;
using Manager;

namespace UiTests
{
    // What a game script does with the UI shell, the widgets, audio and the image loader. Each
    // step returns what it saw as text for the test to check.
    public static class UiScript
    {
        static UIQuonManager.LayerObj mainLayer;
        static Text label;

        // The root canvas, a layer on it (created once for its key), and a text in the layer.
        public static string BuildLayer()
        {
            var root = new GameObject("UIRootCanvas");
            root.AddComponent<Canvas>();
            mainLayer = new UIQuonManager.LayerObj { lName = "main", lLayer = 5 };
            UIQuonManager manager = UIQuonManager.Instance;
            manager.Init();
            manager.CreateLayer(mainLayer);
            manager.CreateLayer(mainLayer);
            // Another key of the same name shares the first key's object.
            var namesake = new UIQuonManager.LayerObj { lName = "main", lLayer = 9 };
            manager.CreateLayer(namesake);

            Transform layer = manager.GetLayer(mainLayer);
            var canvas = layer.GetComponent<Canvas>();
            var go = new GameObject("label");
            go.transform.SetParent(layer);
            label = go.AddComponent<Text>();
            label.text = "hello from the script";
            label.fontSize = 30;
            label.alignment = TextAnchor.UpperLeft;
            return layer.name + " " + canvas.sortingOrder + " " + canvas.overrideSorting + " " +
                   (manager.GetLayer(namesake) == layer) + " " +
                   (manager.GetLayer(new UIQuonManager.LayerObj()) == null) + " " + layer.parent.name;
        }

        // Right to left and back: the label's alignment mirrored and restored.
        public static string Mirror()
        {
            label.gameObject.AddComponent<ky_lrText>();
            ky_leftToRight.SetLR(false);
            string rightToLeft = label.alignment.ToString();
            ky_leftToRight.SetLR(true);
            return rightToLeft + " " + label.alignment;
        }

        // The 750-unit canvas conversions of the screen.
        public static string Conversions()
        {
            Vector3 p = ky_toucher.ViewToCanvas(1080, 540, 5);
            return p.x + " " + p.y + " " + p.z + " " + ky_toucher.ScreenH() + " " + Screen.width + "x" + Screen.height;
        }

        // A drag handed to a toucher by hand, in screen pixels; it reports canvas units.
        public static string Drag()
        {
            var toucher = label.gameObject.AddComponent<ky_toucher>();
            var seen = new List<string>();
            toucher.event_mBegin = p => seen.Add("begin " + p.x + "," + p.y);
            toucher.event_move = d => seen.Add("move " + d.x + "," + d.y);
            toucher.event_pUp = () => seen.Add("up");
            var data = new PointerEventData();
            data.position = new Vector2(540, 1080);
            toucher.OnBeginDrag(data);
            data.position = new Vector2(1080, 1080);
            toucher.OnDrag(data);
            toucher.OnPointerUp(data);
            return string.Join(";", seen.ToArray()) + "; from " + toucher.beginPos.x + " at " + toucher.lastPos.x;
        }

        // The text-input area's toucher: the pointer-down event the input set, read back and
        // added to by the script.
        public static string InputToucherDown()
        {
            var go = new GameObject("input area");
            go.AddComponent<ky_input>();
            var toucher = go.GetComponent<ky_toucher>();
            var seen = new List<string>();
            System.Action<Vector2> own = toucher.event_down;
            toucher.event_down += p => seen.Add("script " + p.x + "," + p.y);
            var data = new PointerEventData();
            data.position = new Vector2(540, 1080);
            toucher.OnPointerDown(data);
            return (own != null) + " " + string.Join(";", seen.ToArray());
        }

        public static void PlayAudio()
        {
            AudioManager.PlayMusic("music", 0.5f);
            AudioManager.PlayEffect("boom", 0.25f, 10f, true);
        }

        public static void MusicOff() { AudioManager.SetMusic(false); }

        static string listAnswer = "";
        static string textureAnswer = "";
        static string webpAnswer = "";
        static string missingAnswer = "";
        static int answers;

        public static void LoadTextures(string pngUrl, string webpUrl, string missingUrl)
        {
            TextureManage manager = TextureManage.Instance;
            manager.GetTextureListData(pngUrl, list =>
            {
                answers++;
                listAnswer = list.Count + " " + list[0].Key.width + "x" + list[0].Key.height + " " + list[0].Value;
            });
            manager.GetTextureData(pngUrl, texture =>
            {
                answers++;
                textureAnswer = texture.width + "x" + texture.height + " red " + texture.GetPixel(0, 0).r;
            });
            manager.GetWebpTextureData(webpUrl, frames =>
            {
                answers++;
                var ends = new List<string>();
                foreach (var frame in frames) ends.Add(frame.Key.width + "x" + frame.Key.height + "@" + frame.Value);
                webpAnswer = string.Join(" ", ends.ToArray());
            });
            manager.GetTextureListData(missingUrl, list =>
            {
                answers++;
                missingAnswer = list == null ? "null" : "a list of " + list.Count;
            });
        }

        public static int TextureAnswers() { return answers; }
        public static string TextureResults()
        {
            return listAnswer + " | " + textureAnswer + " | " + webpAnswer + " | " + missingAnswer;
        }

        static string keys = "";
        static void First(KeyCode key) { keys += "first " + (int)key + ";"; }
        static void Second(KeyCode key) { keys += "second " + (int)key + ";"; }

        public static void ListenForKeys()
        {
            InputManage.instance.Add(First);
            InputManage.instance.Add(Second);
        }

        // A new delegate of the same method removes the listener added with another.
        public static void DropSecond() { InputManage.instance.Remove(Second); }
        public static string Keys() { return keys; }

        static string fieldEvents = "";

        // An input field's selection callbacks and text subscriptions.
        public static string UseInputField()
        {
            var go = new GameObject("field");
            go.transform.SetParent(UIQuonManager.Instance.GetLayer(mainLayer));
            var field = go.AddComponent<CustomInputField>();
            field.onSelect = () => fieldEvents += "select;";
            field.onDeselect = () => fieldEvents += "deselect;";
            InputManage.InputFieldValueChangedListener(field, text => fieldEvents += "changed " + text + ";");
            InputManage.OnSubmit(field, text => fieldEvents += "submit " + text + ";");
            InputManage.InputFieldValueChangedListener(null, text => fieldEvents += "never;");
            field.OnSelect(new BaseEventData());
            field.text = "abc";
            field.OnDeselect(new PointerEventData());
            return fieldEvents + " height " + InputManage.GetKeyboardHeight(true);
        }

        static string shellEvents = "";

        public static void ListenToTheShell()
        {
            ApplicationManager.PauseEvent = paused => shellEvents += "paused " + paused + ";";
            sceneLoader.LoadScene("nowhere", ok => shellEvents += "loaded " + ok + ";", false);
        }

        public static string ShellEvents() { return shellEvents + " scene " + sceneLoader.scene_anme; }
    }
}
