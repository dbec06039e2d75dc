# Engine physics: Box2D for the 2D bodies and colliders, Bullet for the 3D ones.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PHYSICS_BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(PHYSICS_BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(engine PUBLIC PkgConfig::PHYSICS_BOX2D PkgConfig::PHYSICS_BULLET)
