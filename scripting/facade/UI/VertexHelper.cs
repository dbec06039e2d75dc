using System.Collections.Generic;

namespace Engine.UI
{
    // A UI mesh being built: vertices with all their channels and triangles as index triples.
    // Mesh effects rewrite one in their ModifyMesh.
    public sealed partial class VertexHelper : global::Engine.NativeValue, global::System.IDisposable
    {
        public VertexHelper() { Attach(this); }

        public void Dispose() { Clear(); }

        // Vertices with their triangles as index triples.
        public void AddUIVertexStream(List<global::Engine.UIVertex> verts, List<int> indices)
        {
            if (verts == null) throw new global::System.ArgumentNullException("verts");
            if (indices == null) throw new global::System.ArgumentNullException("indices");
            AddStream(verts.ToArray(), indices.ToArray());
        }

        // Three vertices per triangle.
        public void AddUIVertexTriangleStream(List<global::Engine.UIVertex> verts)
        {
            if (verts == null) throw new global::System.ArgumentNullException("verts");
            AddTriangleStream(verts.ToArray());
        }

        // Fills the list with the triangles as three vertices each, in index order.
        public void GetUIVertexStream(List<global::Engine.UIVertex> stream)
        {
            if (stream == null) throw new global::System.ArgumentNullException("stream");
            stream.Clear();
            stream.AddRange(Stream());
        }
    }
}
