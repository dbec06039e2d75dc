// A WebSocket connection object of the scripts; its socket is the platform's client with
// proxy support.
public sealed partial class WebSocketClient2 : global::Engine.NativeValue
{
    public WebSocketClient2() { Attach(this); }
}

namespace Engine
{
    // The platform's WebSocket client with proxy support, as WebSocketClient2 holds it.
    public sealed partial class WebSocketWithProxy : global::Engine.NativeValue
    {
        internal WebSocketWithProxy() { }
    }
}
