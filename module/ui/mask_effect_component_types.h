#pragma once
// The reverse mask, the number widgets and the mesh effects by type name for scene trees:
// "ky_rMask" (TouchHole), "ky_rMaskIamge" (an image's properties), "ky_number" (atlas),
// "ky_img_number" (atlas, offset, size), "TextGradient", "Gradient" (m_TopColor,
// m_BottomColor), "ky_gradient" (_dir, _blend, _offset, _gradient) and "OutlineEx"
// (OutlineColor, OutlineWidth). Byte colours are [r, g, b, a] of 0 to 255, float colours of
// 0 to 1; enum values by name or number; a gradient is {"colorKeys": [{"color", "time"}],
// "alphaKeys": [{"alpha", "time"}], "mode": "Blend" or "Fixed"}.

void RegisterMaskAndEffectComponentTypes();
