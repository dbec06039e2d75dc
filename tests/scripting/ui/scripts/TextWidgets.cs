// The text widgets through the facade: a template holding a rich text with its typewriter,
// an emoji text and a right-to-left wrapping text; Util_Text on them. Each step returns what
// it saw as text.
using System;
using Engine;
using Engine.UI;
using kyFramework;
using Manager;

namespace UiTests {

public static class TextWidgets {
  static GameObject widgets;

  public static void Load() {
    ResourceManager.Instance.LoadUI("ui/texts", "TextWidgets", go => {
      widgets = go;
      go.transform.SetParent(GameObject.Find("UIRootCanvas").transform, false);
    });
  }

  public static bool Loaded() { return widgets != null; }

  static Transform Child(string name) { return widgets.transform.Find(name); }

  // The typewriter's length, then what the rich text holds after showing len units.
  public static string Type(int len) {
    ky_TextContrl typewriter = Child("rich").GetComponent<ky_TextContrl>();
    typewriter.ShowLength(len);
    Text shown = Child("rich").GetComponent<Text>();
    return typewriter.Length + ":" + shown.text.Replace(' ', '_');
  }

  public static string Retype(string text) {
    ky_TextContrl typewriter = Child("rich").GetComponent<ky_TextContrl>();
    typewriter.text = text;
    typewriter.ShowLength(typewriter.Length);
    return typewriter.Length.ToString();
  }

  public static string NegativeLength() {
    try {
      Child("rich").GetComponent<ky_TextContrl>().ShowLength(-1);
      return "taken";
    } catch (ArgumentOutOfRangeException e) {
      return e.ParamName;
    }
  }

  // The pictures of the rich text: active ones and their sprite names.
  public static string Pictures() {
    Transform rich = Child("rich");
    string seen = "";
    for (int i = 0; i < rich.childCount; ++i) {
      Transform child = rich.GetChild(i);
      Image image = child.GetComponent<Image>();
      seen += child.name + (child.gameObject.activeSelf ? "+" : "-") + (image.sprite != null ? image.sprite.name : "none") + ";";
    }
    return seen;
  }

  public static string Measure() {
    Text emoji = Child("emoji").GetComponent<Text>();
    float word = Util_Text.GetTextWidth(emoji, "word");
    float tagged = Util_Text.GetTextWidth(emoji, "<b>word</b>");
    string cut = Util_Text.LimitWidth(emoji, "a line far too long for it", word * 2);
    string fits = Util_Text.LimitWidth(emoji, "word", word + 1);
    emoji.text = "a line far too long for it";
    Util_Text.LimitWidth(emoji, word * 2);
    string assigned = emoji.text;
    emoji.text = "a line far too long for it";
    Util_Text.LimitWidth(emoji);
    return (word > 0) + " " + (tagged > word) + " " + cut.EndsWith("...") + " " + fits + " " + (assigned == cut) + " " +
           emoji.text.EndsWith("...") + " " + emoji.GetType().Name;
  }

  public static string RightToLeft(bool isLeft, string text) {
    ky_TextLeftEnter.IsLeft = isLeft;
    Text rtl = Child("rtl").GetComponent<Text>();
    rtl.text = text;
    return rtl.text.Replace("\n", "|") + " " + rtl.GetType().Name;
  }
}

}  // namespace UiTests
