using Engine;
using kyFramework;
using Manager;
using SDK;

namespace HotFixProject
{
    // Makes the module send each of its own messages to the host once: preferences, a free
    // log text, the RPC client's region request and an RPC call, a keyboard request, a bundle
    // that does not load, and a failure the scheduler catches and reports.
    public static class Game
    {
        public static void GameStart()
        {
            ky_PlayerPrefs.SetInt("runs", 4);
            ky_PlayerPrefs.SetFloat("volume", 0.25f);
            ky_PlayerPrefs.SetString("name", "Bea");
            ky_PlayerPrefs.DeleteKey("name");
            ky_PlayerPrefs.DeleteAll();
            ky_PlayerPrefs.Save();
            kyNative.LogToNative("a free text");
            PMMgr.Init();
            GrpcClient.Init();
            GrpcClientJava.Init();
            GrpcClientJava.GrpcToNative("/greeter.Greeter/SayHello", "{}", reply => Debug.Log("reply " + reply));
            new GameObject("input").AddComponent<ky_input>().EnableInput();
            ResourceManager.Instance.LoadUI("ui/missing", "Nothing", ui => {});
            ky_update.doLater("protocol.fail", () => { throw new System.InvalidOperationException("a caught failure"); }, 0f);
        }

        public static void GameClear()
        {
        }
    }
}
