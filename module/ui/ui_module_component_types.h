#pragma once
// The UI module's scene components by type name, for the object trees of scenes and
// templates: "sceneLoader" {"scene"}, "resetShader" {"shader_name"}, "ScrollView" and
// "CustomInputField" (with the toolkit's properties of a scroll view and an input field),
// and the components without editor fields: "UIQuonManager", "CanvasManage",
// "ApplicationManager", "InputManage", "ButtonDetection", "ky_drag", "ky_touch",
// "ky_toucher", "ky_input", "ky_lrPos", "ky_lrScale", "ky_lrText", "ky_safearea",
// "NoDrawRaycast"; the named curves "ky_animationCurve" {"_curve"} and "ky_animationCurve2"
// {"_curve", "CurvePointCount"}. The mirroring components' ignore lists are set by code.

// Registers the toolkit's own types too; safe to call more than once.
void RegisterUiModuleComponentTypes();
