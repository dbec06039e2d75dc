using System;
using System.Collections.Generic;
using System.Text;
using Engine;
using Google.Protobuf;
using kyFramework;
using Manager;

namespace HotFixProject
{
    // A script message carrying one text.
    public class Note : IMessage
    {
        public string text;
        public void MergeFrom(CodedInputStream input) { }
        public void WriteTo(CodedOutputStream output) { }
        public int CalculateSize() { return 0; }
    }

    // The networking test game: at its start it uses every client of the module, against the
    // servers the test names in the game-init message ("ws", "http"), and reports each answer
    // to the host on the channel "test". Its end leaves whatever is still in flight.
    public static class Game
    {
        static WebSocketClient2 client2;

        static void Report(string method, string text)
        {
            kyNative.SendToNative("test", method, new Dictionary<string, string> { { "text", text } });
        }

        public static void GameStart()
        {
            JsonData data = GameManager.GameData;
            string ws = (string)data["ws"];
            string http = (string)data["http"];

            GrpcClient.Init();
            GrpcClientJava.Init();
            GrpcClientJava.GrpcToNative("Hello", "{\"name\":\"game\"}", reply => Report("rpc", reply));
            GrpcClientThread.instance.doOnce(() => { });
            GrpcClient.Add(() => new Note { text = "made on the worker" }, m => Report("work", ((Note)m).text));

            WebSocketClient.Connect(ws, open =>
            {
                if (!open) { Report("ws", "not open"); return; }
                WebSocketClient.ReceviceMsg(buffer => Report("ws", Encoding.UTF8.GetString(buffer, 0, 9)));
                WebSocketClient.SendMsgText("from game");
            });

            client2 = new WebSocketClient2();
            client2.OnOnOpen = () => client2.Send("from two");
            client2.OnOnMessage = text => Report("ws2", text);
            client2.connect(ws);

            Util_Http.GetCall(new Util_Http.HttpReq
            {
                url = http,
                callback = rsp => Report("http", rsp == null ? "none" : (int)rsp.code + " " + Encoding.UTF8.GetString(rsp.data))
            });
            Report("started", "yes");
        }

        public static void GameClear()
        {
            Report("cleared", "yes");
        }
    }
}
