using System;
using System.Collections.Generic;

public static partial class GrpcClient
{
    /// <summary>A new map of the eleven request header fields that every RPC request carries, in this order:
    /// "region", "os", "Uid", "tz", "did", "lang", "x-auth-token", "appsflyer-id", "version", "pkg", "idfa"
    /// (empty values as empty texts).</summary>
    public static Dictionary<string, string> grpcHeadJava
    {
        get
        {
            string[] keys = HeadKeys();
            string[] values = HeadValues();
            var map = new Dictionary<string, string>();
            for (int i = 0; i < keys.Length; i++) map.Add(keys[i], values[i]);
            return map;
        }
    }
}

public partial class GrpcClientThread
{
    private static GrpcClientThread _instance;

    private GrpcClientThread() { }

    /// <summary>The worker; the first use starts its thread.</summary>
    public static GrpcClientThread instance
    {
        get
        {
            if (_instance == null)
            {
                StartWorker();
                _instance = new GrpcClientThread();
            }
            return _instance;
        }
    }

    /// <summary>Runs the action once on the worker thread, in its next pass.</summary>
    public void doOnce(Action action) { DoOnce(action); }

    /// <summary>Runs the action on the worker thread in every pass from the next on, under the key (a null key throws
    /// ArgumentNullException). A new action for the same key replaces the old one in
    /// its place.</summary>
    public void doThread(object key, Action action) { DoThread(key, action); }

    /// <summary>Stops the repeating action of the key; an absent key is no error, a null key throws
    /// ArgumentNullException. An action removed while a pass runs may still run once in that pass.</summary>
    public void removeThread(object key) { RemoveThread(key); }
}
