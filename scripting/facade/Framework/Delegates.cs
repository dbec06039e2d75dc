namespace kyFramework
{
    // The curve of every tween: progress in, curved progress out.
    public delegate float ky_delegate_ff(float _f);
}
