using System.Collections;
using System.Collections.Generic;
using Engine;

namespace PostEffect
{
    public partial class PostEffectBase
    {
        // The materials the effect made and owns, the effect's own list.
        public NativeList<Material> createdMaterials
        {
            get { return NativeList<Material>.Of(createdMaterialsContainer); }
        }
    }

    public partial class PostEffectMask
    {
        // How the mask's shapes draw when they do not bring options of their own: one set is
        // shared by the mask and whoever holds it, so a change shows in the next frame.
        public sealed partial class RendererOptions : global::Engine.NativeValue
        {
            public RendererOptions() { Attach(this); }
        }

        // The shapes attached to the mask: the mask's own set, in the order they joined.
        public sealed class ShapeSet : ICollection<PostEffectMaskRenderer>
        {
            readonly NativeDictionary<PostEffectMaskRenderer, PostEffectMaskRenderer> m_table;

            internal ShapeSet(NativeDictionary<PostEffectMaskRenderer, PostEffectMaskRenderer> table) { m_table = table; }

            public int Count { get { return m_table.Count; } }
            public bool IsReadOnly { get { return false; } }

            // False when the shape is in the set already.
            public bool Add(PostEffectMaskRenderer item)
            {
                if (item == null) throw new global::System.ArgumentNullException("item");
                if (m_table.ContainsKey(item)) return false;
                m_table.Add(item, item);
                return true;
            }

            void ICollection<PostEffectMaskRenderer>.Add(PostEffectMaskRenderer item) { Add(item); }
            public void Clear() { m_table.Clear(); }
            public bool Contains(PostEffectMaskRenderer item) { return item != null && m_table.ContainsKey(item); }
            public bool Remove(PostEffectMaskRenderer item) { return item != null && m_table.Remove(item); }
            public void CopyTo(PostEffectMaskRenderer[] array, int arrayIndex) { m_table.Keys.CopyTo(array, arrayIndex); }
            public IEnumerator<PostEffectMaskRenderer> GetEnumerator() { return m_table.Keys.GetEnumerator(); }
            IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
        }

        ShapeSet m_shapes;

        public ShapeSet maskRenderers
        {
            get
            {
                var table = NativeDictionary<PostEffectMaskRenderer, PostEffectMaskRenderer>.Of(maskRenderersContainer);
                if (m_shapes == null) m_shapes = new ShapeSet(table);
                return m_shapes;
            }
        }
    }

    public partial class PostEffectMaskRenderer
    {
        // A gathered renderer and its mesh (none for a renderer without one).
        public struct ChildRenderer
        {
            public Renderer renderer;
            public Mesh cachedMesh;
            // One draw per sub-mesh; one when the mesh is missing.
            public int submeshCount { get { return cachedMesh != null ? cachedMesh.subMeshCount : 1; } }
        }

        // A gathered object with its mesh filter and skinned renderer (either may be none).
        public struct ChildMesh
        {
            public MeshFilter meshFilter;
            public SkinnedMeshRenderer skinnedMeshFilter;
            public Transform transform;
        }

        // The shape's own lists, gathered again when its children change.
        public NativeList<ChildRenderer> childRenderers
        {
            get { return NativeList<ChildRenderer>.Of(childRenderersContainer, RendererFrom, RendererTo); }
        }

        public NativeList<ChildMesh> childMeshes
        {
            get { return NativeList<ChildMesh>.Of(childMeshesContainer, MeshFrom, MeshTo); }
        }

        static ChildRenderer RendererFrom(object item)
        {
            var parts = (object[])item;
            return new ChildRenderer { renderer = (Renderer)parts[0], cachedMesh = (Mesh)parts[1] };
        }

        static object RendererTo(ChildRenderer c) { return new object[] { c.renderer, c.cachedMesh }; }

        static ChildMesh MeshFrom(object item)
        {
            var parts = (object[])item;
            return new ChildMesh { meshFilter = (MeshFilter)parts[0], skinnedMeshFilter = (SkinnedMeshRenderer)parts[1],
                                   transform = (Transform)parts[2] };
        }

        static object MeshTo(ChildMesh c) { return new object[] { c.meshFilter, c.skinnedMeshFilter, c.transform }; }
    }
}
