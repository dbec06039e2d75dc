namespace kyFramework
{
    /// <summary>The curve of every tween: a progress from 0 to 1 in, the curved progress out.</summary>
    public delegate float ky_delegate_ff(float _f);
}

namespace kyFramework
{
    /// <summary>Work run on the worker thread that produces a protobuf message.</summary>
    public delegate Google.Protobuf.IMessage ky_delegate_IMessage();
}
