# The engine's preference store keeps its file as JSON.
target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json)
