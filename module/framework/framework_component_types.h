#pragma once
// The framework's components by type name, for scenes and templates: ky_QuonBehaviour with
// its "mType" text and "mValue" list of texts, and destroyListener.

void RegisterFrameworkComponentTypes();
