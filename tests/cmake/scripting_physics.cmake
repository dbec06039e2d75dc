# The engine physics driven from C# scripts through the collision listeners, compiled against
# the facade at build time. The binary carries the label "mono" (tests/cmake/scripting.cmake).
if(TARGET scripting_physics_tests)
  scripting_suite_scripts(physics PhysicsScripts PHYSICS_SCRIPT_ASSEMBLY)
endif()
