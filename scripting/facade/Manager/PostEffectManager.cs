namespace Manager
{
    // The generic operations on a camera's image effects; a null or destroyed camera means
    // the main camera.
    public static partial class PostEffectManager
    {
        public static T AddPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return (T)AddPostEffectOfType(camera, typeof(T));
        }

        public static T GetPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return GetPostEffectOfType(camera, typeof(T)) as T;
        }

        public static void RemovePostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            RemovePostEffectOfType(camera, typeof(T));
        }
    }
}
