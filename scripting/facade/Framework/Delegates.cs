namespace kyFramework
{
    // The curve of every tween: progress in, curved progress out.
    public delegate float ky_delegate_ff(float _f);
}

namespace kyFramework
{
    // Work run on the worker thread that produces a protobuf message.
    public delegate Google.Protobuf.IMessage ky_delegate_IMessage();
}
