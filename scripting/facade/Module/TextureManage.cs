using System;
using System.Collections.Generic;
using Engine;

public partial class TextureManage
{
    // Every frame of the image at the URL as (texture, delay in seconds); a single image is
    // one frame of 1 second. Null when the image cannot be loaded.
    public void GetTextureListData(string url, Action<List<KeyValuePair<Texture2D, float>>> action)
    {
        GetTextureListFrames(url, Paired(action));
    }

    // A GIF's frames as (texture, delay in seconds); null on failure.
    public void GetGifTextureData(string url, Action<List<KeyValuePair<Texture2D, float>>> data)
    {
        GetGifFrames(url, Paired(data));
    }

    // An animated WebP's frames as (texture, the frame's end time in milliseconds); null on
    // failure.
    public void GetWebpTextureData(string url, Action<List<KeyValuePair<Texture2D, int>>> data)
    {
        GetWebpFrames(url, Paired(data));
    }

    // The native side hands textures and numbers side by side; null stays null, so that the
    // engine refuses a missing callback.
    static Action<Texture2D[], T[]> Paired<T>(Action<List<KeyValuePair<Texture2D, T>>> action)
    {
        if (action == null) return null;
        return (textures, values) =>
        {
            if (textures == null)
            {
                action(null);
                return;
            }
            var list = new List<KeyValuePair<Texture2D, T>>(textures.Length);
            for (int i = 0; i < textures.Length; i++) list.Add(new KeyValuePair<Texture2D, T>(textures[i], values[i]));
            action(list);
        };
    }
}
