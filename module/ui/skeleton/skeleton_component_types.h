#pragma once
// Scene and template components of the skeleton wrappers by type name, with their editor
// fields: "SkeletonGraphic" ("skeleton": a text asset of docs/skeletons.md, "atlas": sprites
// by the names its attachments give, "timeScale", "freeze"), "skelv_runer" ("Anis",
// "sp_type"), "test_skelv" and "Animator" ("controller": see engine/animation/animator.h).

// Safe to call more than once.
void RegisterSkeletonComponentTypes();
