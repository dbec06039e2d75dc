using System;
using System.Collections.Generic;

public partial class Util_Http
{
    /// <summary>One GET or POST request: where it goes, the POST body and its headers, and the callback that
    /// gets the answer.</summary>
    public class HttpReq
    {
        /// <summary>The request's URL.</summary>
        public string url;
        /// <summary>Headers of the POST body, such as "Content-Type", added in the map's order; a header that is
        /// not a body header sends nothing: "Misused header name: " and the name are logged as an unhandled error
        /// and the callback never runs. Not used by a GET.</summary>
        public Dictionary<string, string> head = new Dictionary<string, string>();
        /// <summary>The POST body's bytes (a null body throws ArgumentNullException "content" from PostCall). Not
        /// used by a GET.</summary>
        public byte[] data;
        /// <summary>Called on the main thread in a later frame with the response, or with null when the request
        /// failed in transport (no connection, name resolution, TLS, a broken transfer; "[HTTPError]" and the URL
        /// are logged as errors). After any other failure (a malformed URL, the timeout, a header that is not a
        /// body header) it is never called: the error is logged as an unhandled error.</summary>
        public Action<HttpRsp> callback;
    }

    /// <summary>A POST request whose body is a text, sent as UTF-8 "text/plain".</summary>
    public class HttpTextReq
    {
        /// <summary>The request's URL.</summary>
        public string url;
        /// <summary>Headers of the POST body, such as "Content-Type" (which replaces "text/plain"), added in the
        /// map's order; only body headers are accepted, as for HttpReq.head.</summary>
        public Dictionary<string, string> head = new Dictionary<string, string>();
        /// <summary>The body's text (a null text throws ArgumentNullException "content" from PostCall2).</summary>
        public string text;
        /// <summary>Called on the main thread in a later frame with the response, or with null when the request
        /// failed in transport; never called after any other failure, as for HttpReq.callback.</summary>
        public Action<HttpRsp> callback;
    }

    /// <summary>The answer to a request: its status and, for status 200, its body.</summary>
    public class HttpRsp
    {
        /// <summary>The HTTP status code (200 for OK). A status other than 200 is no failure: the callback gets it
        /// without a body.</summary>
        public System.Net.HttpStatusCode code;
        /// <summary>The body, only for status 200 (an empty array for an empty body); null for any other
        /// status.</summary>
        public byte[] data;
    }

    /// <summary>Starts a GET of req.url. The callback gets the response (or null after a transport failure) in a
    /// later frame, and is never called after a malformed URL or the timeout; head and data are not
    /// used.</summary>
    public static void GetCall(HttpReq req) { Get(req.url, Answer(req.callback)); }

    /// <summary>Starts a POST of req.data to req.url with req.head as the body's headers. The callback gets the
    /// response (or null after a transport failure) in a later frame, and is never called after a malformed URL,
    /// the timeout or a header that is not a body header.</summary>
    public static void PostCall(HttpReq req)
    {
        string[] keys, values;
        kyFramework.kyNative.Split(req.head, out keys, out values);
        Post(req.url, req.data, keys, values ?? new string[0], Answer(req.callback));
    }

    /// <summary>Starts a POST of req.text, as UTF-8 "text/plain", to req.url with req.head as the body's headers.
    /// The callback gets the response (or null after a transport failure) in a later frame, and is never called
    /// after a malformed URL, the timeout or a header that is not a body header.</summary>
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
