using System;
using System.Collections.Generic;
using System.Threading;
using Google.Protobuf;
using kyFramework;

namespace NetTests
{
    // A script message that only carries a text.
    public class TextReply : IMessage
    {
        public string text;
        public void MergeFrom(CodedInputStream input) { }
        public void WriteTo(CodedOutputStream output) { }
        public int CalculateSize() { return 0; }
    }

    // What a game script does with the RPC client, the host channel and the worker thread.
    // Everything it sees is written into one log for the test to read.
    public static class NetScript
    {
        static readonly object gate = new object();
        static List<string> log = new List<string>();
        static int mainThread;

        static void Write(string line)
        {
            lock (gate) log.Add(line);
        }

        public static void Start()
        {
            mainThread = Thread.CurrentThread.ManagedThreadId;
            GrpcClient.Init();
            GrpcClientJava.Init();
        }

        public static string Log()
        {
            lock (gate)
            {
                string text = string.Join("|", log.ToArray());
                log.Clear();
                return text;
            }
        }

        static string Where() { return Thread.CurrentThread.ManagedThreadId == mainThread ? "main" : "worker"; }

        public static void Request(string method, string msg)
        {
            GrpcClientJava.GrpcToNative(method, msg, reply => Write(method + "=" + reply + "@" + Where()));
        }

        public static void Work(string text)
        {
            GrpcClient.Add(() => new TextReply { text = text + " made@" + Where() },
                           m => Write(((TextReply)m).text + " got@" + Where()));
        }

        public static void Once(string text) { GrpcClientThread.instance.doOnce(() => Write(text + "@" + Where())); }

        // A repeating action under a script object key, removed by the same object.
        static object repeatKey = new object();
        public static void Repeat(string text) { GrpcClientThread.instance.doThread(repeatKey, () => Write(text + "@" + Where())); }
        public static void StopRepeat() { GrpcClientThread.instance.removeThread(repeatKey); }

        static void HttpAnswer(Util_Http.HttpRsp rsp)
        {
            Write(rsp == null ? "no answer" : (int)rsp.code + " " + rsp.code + " " +
                  (rsp.data == null ? "no data" : System.Text.Encoding.UTF8.GetString(rsp.data)) + "@" + Where());
        }

        public static void Get(string url) { Util_Http.GetCall(new Util_Http.HttpReq { url = url, callback = HttpAnswer }); }

        public static void Post(string url, string body, string type)
        {
            var req = new Util_Http.HttpReq { url = url, data = System.Text.Encoding.UTF8.GetBytes(body), callback = HttpAnswer };
            req.head["Content-Type"] = type;
            Util_Http.PostCall(req);
        }

        // The process-wide WebSocket: connect, a receive loop, a text and a binary echo.
        public static void SocketConnect(string url)
        {
            WebSocketClient.Connect(url, open =>
            {
                Write("connected " + open + " state " + WebSocketClient.State + "@" + Where());
                if (!open) return;
                WebSocketClient.ReceviceMsg(buffer => Write("got " + buffer.Length + " " +
                                                            System.Text.Encoding.UTF8.GetString(buffer, 0, 4) + "@" + Where()));
                WebSocketClient.SendMsgText("ping");
            });
        }

        public static void SocketClear() { WebSocketClient.Clear(); }

        // A connection object: its events into the log.
        static WebSocketClient2 client2;
        public static void Client2Connect(string url)
        {
            client2 = new WebSocketClient2();
            client2.OnOnOpen = () => { Write("open " + client2.IsOpen + " " + (client2.socket != null)); client2.Send("hello"); client2.Send(new byte[] { 7, 8 }); };
            client2.OnOnMessage = text => Write("message " + text + "@" + Where());
            client2.OnOnBinary = bytes => { Write("binary " + bytes.Length); client2.Send("close:4001:done"); };
            client2.OnOnClose = (code, why) => Write("close " + code + " " + why);
            client2.OnOnError = m => Write("error " + m);
            client2.OnNewOnError = (code, m) => Write("error code " + code);
            client2.connect(url);
        }

        public static string Client2BeforeConnect()
        {
            try
            {
                new WebSocketClient2().Send("x");
                return "sent";
            }
            catch (NullReferenceException)
            {
                return "NullReferenceException";
            }
        }

        public static string Members()
        {
            GrpcClient.head_region = "BR";
            GrpcClient.head_uid = 77;
            GrpcClient.IP = "10.1.1.1";
            GrpcClient.Port = 9000;
            Dictionary<string, string> head = GrpcClient.grpcHeadJava;
            bool same = ReferenceEquals(GrpcClientThread.instance, GrpcClientThread.instance);
            return GrpcClient.URL + " " + head.Count + " " + head["region"] + " " + head["Uid"] + " " + head["pkg"] + " " +
                   GrpcClient.def_Port + " " + same;
        }
    }
}
