using System.Collections.Generic;

namespace Engine.UI
{
    // A UI mesh being built: vertices with all their channels and triangles as index triples.
    // Mesh effects rewrite one in their ModifyMesh.
    public sealed partial class VertexHelper : global::Engine.NativeValue, global::System.IDisposable
    {
        public VertexHelper() { Attach(this); }

        /// <summary>Clears the mesh.</summary>
        public void Dispose() { Clear(); }

        /// <summary>Appends the vertices and the triangles the index triples name among them (counted from the first of them); a bad index throws ArgumentOutOfRangeException (indices) and adds nothing, and null lists ArgumentNullException.</summary>
        public void AddUIVertexStream(List<global::Engine.UIVertex> verts, List<int> indices)
        {
            if (verts == null) throw new global::System.ArgumentNullException("verts");
            if (indices == null) throw new global::System.ArgumentNullException("indices");
            AddStream(verts.ToArray(), indices.ToArray());
        }

        /// <summary>Appends one triangle for every three vertices of the list; a null list throws ArgumentNullException.</summary>
        public void AddUIVertexTriangleStream(List<global::Engine.UIVertex> verts)
        {
            if (verts == null) throw new global::System.ArgumentNullException("verts");
            AddTriangleStream(verts.ToArray());
        }

        /// <summary>Replaces the list's content with the triangles, three vertices each, in index order; a null list throws ArgumentNullException.</summary>
        public void GetUIVertexStream(List<global::Engine.UIVertex> stream)
        {
            if (stream == null) throw new global::System.ArgumentNullException("stream");
            stream.Clear();
            stream.AddRange(Stream());
        }
    }
}
