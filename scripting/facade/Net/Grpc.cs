using System;
using System.Collections.Generic;

public static partial class GrpcClient
{
    // A new map of the eleven request header fields, in their order.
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

// The module's worker thread: keyed repeating actions and one-shot actions, every 100 ms.
public partial class GrpcClientThread
{
    private static GrpcClientThread _instance;

    private GrpcClientThread() { }

    // The singleton; the first use starts the worker.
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

    public void doOnce(Action action) { DoOnce(action); }

    public void doThread(object key, Action action) { DoThread(key, action); }

    public void removeThread(object key) { RemoveThread(key); }
}
