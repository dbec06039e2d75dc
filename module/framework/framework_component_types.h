#pragma once
// The framework's components by type name, for scenes and templates: ky_QuonBehaviour with
// its "mType" text and "mValue" list of texts, destroyListener, and test_nPoint with its
// "nValue" (its three objects are set by code).

void RegisterFrameworkComponentTypes();
