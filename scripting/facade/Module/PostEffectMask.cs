using System.Collections;
using System.Collections.Generic;
using Engine;

namespace PostEffect
{
    public partial class PostEffectBase
    {
        /// <summary>The materials the effect made and owns, the effect's own list; they are destroyed with
        /// it.</summary>
        public NativeList<Material> createdMaterials
        {
            get { return NativeList<Material>.Of(createdMaterialsContainer); }
        }
    }

    public partial class PostEffectMask
    {
        /// <summary>How the mask's shapes draw when they do not bring options of their own. One set is shared by
        /// the mask and whoever holds it, so a change shows in the next frame.</summary>
        public sealed partial class RendererOptions : global::Engine.NativeValue
        {
            public RendererOptions() { Attach(this); }
        }

        /// <summary>The shapes attached to a mask: the mask's own set, in the order they joined.</summary>
        public sealed class ShapeSet : ICollection<PostEffectMaskRenderer>
        {
            readonly NativeDictionary<PostEffectMaskRenderer, PostEffectMaskRenderer> m_table;

            internal ShapeSet(NativeDictionary<PostEffectMaskRenderer, PostEffectMaskRenderer> table) { m_table = table; }

            /// <summary>The number of shapes in the set.</summary>
            public int Count { get { return m_table.Count; } }
            /// <summary>False: shapes may be added and removed.</summary>
            public bool IsReadOnly { get { return false; } }

            /// <summary>Adds the shape to this set only (its mask property is not changed); false when it is in
            /// the set already. A null shape throws ArgumentNullException.</summary>
            public bool Add(PostEffectMaskRenderer item)
            {
                if (item == null) throw new global::System.ArgumentNullException("item");
                if (m_table.ContainsKey(item)) return false;
                m_table.Add(item, item);
                return true;
            }

            void ICollection<PostEffectMaskRenderer>.Add(PostEffectMaskRenderer item) { Add(item); }
            /// <summary>Empties the set: no shape is drawn until one joins again.</summary>
            public void Clear() { m_table.Clear(); }
            /// <summary>Whether the shape is in the set; false for null.</summary>
            public bool Contains(PostEffectMaskRenderer item) { return item != null && m_table.ContainsKey(item); }
            /// <summary>Takes the shape out of the set; false when it was not in it (or is null).</summary>
            public bool Remove(PostEffectMaskRenderer item) { return item != null && m_table.Remove(item); }
            /// <summary>Copies the shapes, in set order, into array from arrayIndex on.</summary>
            public void CopyTo(PostEffectMaskRenderer[] array, int arrayIndex) { m_table.Keys.CopyTo(array, arrayIndex); }
            /// <summary>The shapes in set order, the order they are drawn in.</summary>
            public IEnumerator<PostEffectMaskRenderer> GetEnumerator() { return m_table.Keys.GetEnumerator(); }
            IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
        }

        ShapeSet m_shapes;

        /// <summary>The shapes attached to this mask, drawn in set order; a shape joins through its mask
        /// property.</summary>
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
        /// <summary>A gathered renderer and its mesh, as UseRenderers mode draws it.</summary>
        public struct ChildRenderer
        {
            /// <summary>The renderer; drawn only while enabled.</summary>
            public Renderer renderer;
            /// <summary>The renderer's mesh, or null for a renderer without one.</summary>
            public Mesh cachedMesh;
            /// <summary>How many draws the renderer takes, one per sub-mesh; 1 when the mesh is
            /// missing.</summary>
            public int submeshCount { get { return cachedMesh != null ? cachedMesh.subMeshCount : 1; } }
        }

        /// <summary>A gathered object with its mesh filter and skinned mesh renderer, as UseMeshes mode draws
        /// it.</summary>
        public struct ChildMesh
        {
            /// <summary>The object's mesh filter, or null.</summary>
            public MeshFilter meshFilter;
            /// <summary>The object's skinned mesh renderer, or null.</summary>
            public SkinnedMeshRenderer skinnedMeshFilter;
            /// <summary>The object's transform, whose local-to-world matrix places the meshes.</summary>
            public Transform transform;
        }

        /// <summary>The renderers gathered from the object (and its children), the shape's own list; gathered
        /// again when it is enabled and when its children change (but in UseCustomMesh mode).</summary>
        public NativeList<ChildRenderer> childRenderers
        {
            get { return NativeList<ChildRenderer>.Of(childRenderersContainer, RendererFrom, RendererTo); }
        }

        /// <summary>The meshes gathered from the object (and its children), the shape's own list; gathered again
        /// when it is enabled and when its children change (but in UseCustomMesh mode).</summary>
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
