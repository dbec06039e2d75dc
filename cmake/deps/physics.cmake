# Engine physics: Box2D for the 2D bodies and colliders, Bullet for the 3D ones.
target_link_libraries(engine PUBLIC box2d::box2d PkgConfig::BULLET)
