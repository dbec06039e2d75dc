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

    // The same, caching a GIF's or WebP's frames for LoadTexture2DData; actionFrameInfo
    // hears (frame count, last frame kept as a texture, total milliseconds) first.
    public void GetTextureListDataWithFrameInfo(string url, Action<List<KeyValuePair<Texture2D, float>>> action,
                                                Action<int, int, int> actionFrameInfo)
    {
        GetTextureListFramesWithInfo(url, Paired(action), actionFrameInfo);
    }

    // The two above for a local path, given as a file URL.
    public void GetLocalTextureListData(string path, Action<List<KeyValuePair<Texture2D, float>>> action)
    {
        GetLocalTextureListFrames(path, Paired(action));
    }

    public void GetLocalTextureListDataWithFrameInfo(string path, Action<List<KeyValuePair<Texture2D, float>>> action,
                                                     Action<int, int, int> actionFrameInfo)
    {
        GetLocalTextureListFramesWithInfo(path, Paired(action), actionFrameInfo);
    }

    // Cached frames frameFromNum to frameToNum (counted from 1) of the image at the URL, as
    // textures into originList (a new list when it is null): existing entries are reused in
    // order, the rest appended. originList as it was when nothing is cached for the URL.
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
