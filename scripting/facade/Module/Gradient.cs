using System.Collections.Generic;

public partial class Gradient
{
    /// <summary>Colours a triangle stream in place, six vertices per glyph, as the mesh step does; only while the
    /// effect is active. A glyph whose vertices all share one height gets all four channels 0. A null list throws
    /// ArgumentNullException.</summary>
    public void ModifyVertices(List<global::Engine.UIVertex> vList)
    {
        if (vList == null) throw new global::System.ArgumentNullException("vList");
        global::Engine.UIVertex[] coloured = ColouredVertices(vList.ToArray());
        for (int i = 0; i < coloured.Length; i++) vList[i] = coloured[i];
    }
}
