namespace Manager
{
    // The generic operations on a camera's image effects; a null or destroyed camera means
    // the main camera.
    public static partial class PostEffectManager
    {
        /// <summary>Adds an image effect of type T to the camera's object (null or destroyed camera: the main
        /// camera) and returns it. Null while effects are disabled, and null with a log line when there is no camera
        /// or it has an effect of that type already.</summary>
        public static T AddPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return (T)AddPostEffectOfType(camera, typeof(T));
        }

        /// <summary>The image effect of type T on the camera's object (null or destroyed camera: the main
        /// camera), or null.</summary>
        public static T GetPostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            return GetPostEffectOfType(camera, typeof(T)) as T;
        }

        /// <summary>Destroys the image effect of type T on the camera's object (null or destroyed camera: the
        /// main camera) at the end of the frame; nothing when there is none.</summary>
        public static void RemovePostEffect<T>(global::Engine.Camera camera) where T : global::PostEffect.PostEffectBase
        {
            RemovePostEffectOfType(camera, typeof(T));
        }
    }
}
