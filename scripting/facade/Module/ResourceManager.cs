namespace Manager
{
    public partial class ResourceManager
    {
        /// <summary>Loads the asset assetName of type T from the bundle abName and calls func with it;
        /// with null when the asset is missing or the bundle fails (answered before the load-error
        /// report).</summary>
        public void LoadAsset<T>(string abName, string assetName, global::System.Action<T> func)
            where T : global::Engine.Object
        {
            LoadAssetOfType(abName, assetName, typeof(T), func == null ? null : (global::System.Action<global::Engine.Object>)(asset => func((T)asset)));
        }
    }
}
