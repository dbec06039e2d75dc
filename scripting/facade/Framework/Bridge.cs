using System.Collections.Generic;

namespace kyFramework
{
    public partial class kyNative
    {
        // Queues a message to the host; no map goes out as an empty one.
        /// <summary>Sends a message to the host on the channel key (docs/host-protocol.md), in a later frame.</summary>
        public static void SendToNative(string key, string method, Dictionary<string, string> data = null)
        {
            string[] keys, values;
            Split(data, out keys, out values);
            SendToNativeMap(key, method, keys, values);
        }

        // Calls the listener of the key at once with the map plus "method".
        /// <summary>Calls the channel's listener at once, as if the host had sent the map with "method" added as a JSON object.</summary>
        public static void testSendToGame(string key, string method, Dictionary<string, string> data = null)
        {
            string[] keys, values;
            Split(data, out keys, out values);
            TestSendMap(key, method, keys, values);
        }

        internal static void Split(Dictionary<string, string> data, out string[] keys, out string[] values)
        {
            keys = null;
            values = null;
            if (data == null) return;
            keys = new string[data.Count];
            values = new string[data.Count];
            int i = 0;
            foreach (var entry in data)
            {
                keys[i] = entry.Key;
                values[i] = entry.Value;
                i++;
            }
        }
    }

    public static partial class native_android
    {
        /// <summary>Sends a message to the host at once, on the calling thread; no map goes out as an empty one.</summary>
        public static void SendToJava(string key, string method, Dictionary<string, string> data = null)
        {
            string[] keys, values;
            kyNative.Split(data, out keys, out values);
            SendToJavaMap(key, method, keys, values);
        }
    }
}
