/// <summary>One tagged sprite of a UITheme.</summary>
[global::System.Serializable]
public partial class SpriteThemeTag
{
    /// <summary>The tag the sprite is found by.</summary>
    public string tagName;
    /// <summary>The sprite of that tag.</summary>
    public global::Engine.Sprite tagSprite;
}

public partial class UITheme
{
    /// <summary>The theme's tags, a copy read from the asset; assigning an array replaces them all (null
    /// empties the theme).</summary>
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
