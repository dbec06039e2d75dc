using System.Collections.Generic;
using SDK;

namespace HelperTests
{
    // PMMgr from the scripts: an object of the script's own as the listener's key.
    public static class Permissions
    {
        public static List<string> heard = new List<string>();
        static readonly object key = new object();

        public static string Ask()
        {
            heard.Clear();
            PMMgr.Init();
            PMMgr.AddPmListener(key, name => heard.Add("granted " + name));
            bool now = PMMgr.GetPer_AUDIO(ok => heard.Add("callback " + ok));
            return PMMgr.PM_AUDIO + " " + now + " " + PMMgr.CheckPermission(PMMgr.PM_AUDIO);
        }

        public static string Heard()
        {
            PMMgr.RemovePmListener(key);
            return string.Join("|", heard.ToArray());
        }
    }
}
