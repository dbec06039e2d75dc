namespace Manager
{
    // The generic operations on a camera's image effects; a null or destroyed camera means
    // the main camera.
    public static partial class PostEffectManager
    {
        /// <summary>Adds an image effect of type T to the camera (null or destroyed: the main camera) and returns
        /// it.</summary>
        public static T AddPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return (T)AddPostEffectOfType(camera, typeof(T));
        }

        /// <summary>The camera's image effect of type T (null or destroyed camera: the main camera's), or
        /// null.</summary>
        public static T GetPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return GetPostEffectOfType(camera, typeof(T)) as T;
        }

        /// <summary>Removes the camera's image effect of type T (null or destroyed camera: the main
        /// camera's).</summary>
        public static void RemovePostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            RemovePostEffectOfType(camera, typeof(T));
        }
    }
}
