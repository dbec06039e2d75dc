// One tagged sprite of a theme.
[global::System.Serializable]
public partial class SpriteThemeTag
{
    public string tagName;
    public global::Engine.Sprite tagSprite;
}

public partial class UITheme
{
    // The theme's tags, read from the asset; assigning an array replaces them all.
    public SpriteThemeTag[] spriteTags
    {
        get
        {
            string[] names = TagNames();
            global::Engine.Sprite[] sprites = TagSprites();
            var tags = new SpriteThemeTag[names.Length];
            for (int i = 0; i < names.Length; i++) tags[i] = new SpriteThemeTag { tagName = names[i], tagSprite = sprites[i] };
            return tags;
        }
        set
        {
            SpriteThemeTag[] tags = value ?? new SpriteThemeTag[0];
            var names = new string[tags.Length];
            var sprites = new global::Engine.Sprite[tags.Length];
            for (int i = 0; i < tags.Length; i++)
            {
                names[i] = tags[i] == null ? null : tags[i].tagName;
                sprites[i] = tags[i] == null ? null : tags[i].tagSprite;
            }
            SetTags(names, sprites);
        }
    }
}
