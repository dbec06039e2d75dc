using System.Collections.Generic;

// Colours a triangle stream in place, as the mesh step does.
public partial class Gradient
{
    public void ModifyVertices(List<global::Engine.UIVertex> vList)
    {
        if (vList == null) throw new global::System.ArgumentNullException("vList");
        global::Engine.UIVertex[] coloured = ColouredVertices(vList.ToArray());
        for (int i = 0; i < coloured.Length; i++) vList[i] = coloured[i];
    }
}
