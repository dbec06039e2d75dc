using System;
using System.Collections.Generic;

// HTTP GET and POST over the module's shared client; the callback runs in a later frame.
public partial class Util_Http
{
    public class HttpReq
    {
        public string url;
        // Body headers of a POST ("Content-Type", ...).
        public Dictionary<string, string> head = new Dictionary<string, string>();
        public byte[] data;
        public Action<HttpRsp> callback;
    }

    public class HttpTextReq
    {
        public string url;
        public Dictionary<string, string> head = new Dictionary<string, string>();
        public string text;
        public Action<HttpRsp> callback;
    }

    public class HttpRsp
    {
        public System.Net.HttpStatusCode code;
        // The body, only for status 200.
        public byte[] data;
    }

    public static void GetCall(HttpReq req) { Get(req.url, Answer(req.callback)); }

    public static void PostCall(HttpReq req)
    {
        string[] keys, values;
        kyFramework.kyNative.Split(req.head, out keys, out values);
        Post(req.url, req.data, keys, values ?? new string[0], Answer(req.callback));
    }

    public static void PostCall2(HttpTextReq req)
    {
        string[] keys, values;
        kyFramework.kyNative.Split(req.head, out keys, out values);
        PostText(req.url, req.text, keys, values ?? new string[0], Answer(req.callback));
    }

    static Action<bool, int, byte[]> Answer(Action<HttpRsp> callback)
    {
        return (answered, code, data) =>
        {
            HttpRsp rsp = answered ? new HttpRsp { code = (System.Net.HttpStatusCode)code, data = data } : null;
            callback(rsp);
        };
    }
}
