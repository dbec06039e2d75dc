using System;
using System.Collections.Generic;

namespace Manager
{
    // The content version manager as scripts see it: only the game-version check.
    public partial class VersionManager
    {
        // Records the game version; `result` hears null (nothing to update) before this returns.
        /// <summary>Records the game version and answers that nothing needs updating: result hears null before
        /// this returns. A null result throws ArgumentNullException.</summary>
        public static void CheckGameVersion(long gv, Action<List<float>> result)
        {
            if (result == null) throw new ArgumentNullException("result");
            CheckGameVersionNative(gv, p => result(p == null ? null : new List<float>(p)));
        }
    }

    // Fetches text files for scripts.
    public partial class DownLoadManager
    {
        public DownLoadManager() { }

        // A GET of `url`; `result` gets (error text or null, the body as text) in a later frame.
        /// <summary>Fetches the URL (GET) and calls result in a later frame with (null, the body as text), or,
        /// after logging the failure, with (the error text, whatever body arrived). Nothing happens without a live
        /// game manager.</summary>
        public void loadTXT(string url, Action<string, string> result)
        {
            LoadTextNative(url, result);
        }
    }
}
