using System;
using System.Collections.Generic;
using Engine;

public partial class TextureManage
{
    /// <summary>Calls action with every frame of the image at url (PNG, JPEG, GIF or WebP) as (texture, delay in
    /// seconds); a single image is one frame of 1 second. Null when the image cannot be fetched or decoded. A null
    /// action throws ArgumentNullException.</summary>
    public void GetTextureListData(string url, Action<List<KeyValuePair<Texture2D, float>>> action)
    {
        GetTextureListFrames(url, Paired(action));
    }

    /// <summary>As GetTextureListData, but a GIF or WebP keeps only its first frames as textures (about the first
    /// half second, or half the frames of a shorter animation) and every frame as PNG bytes in cacheWebpByte, for
    /// LoadTexture2DData. actionFrameInfo first hears (frame count, index of the last frame kept as a texture,
    /// total duration in milliseconds); for a GIF the count is the number of frames plus one. A null
    /// actionFrameInfo means no frame info and no caching.</summary>
    public void GetTextureListDataWithFrameInfo(string url, Action<List<KeyValuePair<Texture2D, float>>> action,
                                                Action<int, int, int> actionFrameInfo)
    {
        GetTextureListFramesWithInfo(url, Paired(action), actionFrameInfo);
    }

    /// <summary>GetTextureListData for a local path, given as a file URL.</summary>
    public void GetLocalTextureListData(string path, Action<List<KeyValuePair<Texture2D, float>>> action)
    {
        GetLocalTextureListFrames(path, Paired(action));
    }

    /// <summary>GetTextureListDataWithFrameInfo for a local path, given as a file URL.</summary>
    public void GetLocalTextureListDataWithFrameInfo(string path, Action<List<KeyValuePair<Texture2D, float>>> action,
                                                     Action<int, int, int> actionFrameInfo)
    {
        GetLocalTextureListFramesWithInfo(path, Paired(action), actionFrameInfo);
    }

    /// <summary>Loads the cached frames frameFromNum to frameToNum (counted from 1) of the image at url into the
    /// textures of originList in turn (their delays stay), appending (texture, cached delay) beyond its end, and
    /// returns the list; a null originList throws NullReferenceException once a cached frame is selected, and a
    /// destroyed texture in it throws MissingReferenceException. originList as it was when nothing is cached for
    /// the url. It runs at once.</summary>
    public static List<KeyValuePair<Texture2D, float>> LoadTexture2DData(string url, int frameFromNum, int frameToNum,
                                                                     List<KeyValuePair<Texture2D, float>> originList)
    {
        Texture2D[] textures = null;
        float[] delays = null;
        if (originList != null)
        {
            textures = new Texture2D[originList.Count];
            delays = new float[originList.Count];
            for (int i = 0; i < originList.Count; i++)
            {
                textures[i] = originList[i].Key;
                delays[i] = originList[i].Value;
            }
        }
        List<KeyValuePair<Texture2D, float>> result = originList;
        LoadFrames(url, frameFromNum, frameToNum, textures, delays, Paired<float>(list =>
        {
            if (list == null) return;
            if (result == null) result = new List<KeyValuePair<Texture2D, float>>();
            result.Clear();
            result.AddRange(list);
        }));
        return result;
    }

    /// <summary>Calls data with a GIF's frames as (texture, delay in seconds), whole canvas each; null when it
    /// cannot be fetched or decoded (an empty url answers null at once). A null data throws
    /// ArgumentNullException.</summary>
    public void GetGifTextureData(string url, Action<List<KeyValuePair<Texture2D, float>>> data)
    {
        GetGifFrames(url, Paired(data));
    }

    /// <summary>Calls data with an animated WebP's frames as (texture, the frame's end time in milliseconds from
    /// the start); null when it cannot be fetched, an empty list when it cannot be decoded (an empty url answers
    /// null at once). A null data throws ArgumentNullException.</summary>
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
