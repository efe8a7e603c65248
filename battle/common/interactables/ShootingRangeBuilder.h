#pragma once

#include <string>
#include <string_view>

namespace fox::engine {
class Transform;
}

namespace fox::battle {

// The shooting range's objects of a map, from the "ShootingRange" part of its layout file: the range
// buttons, the director's override and the bots' waypoint paths, one group of paths per button.
class ShootingRangeBuilder {
public:
    // Nothing for a layout without that part; std::runtime_error for a part that cannot be read.
    static void Build(std::string_view layoutJson, engine::Transform* parent);
    // The map's layout file in the content's maps folder; a map without one builds nothing.
    static void BuildFromContent(const std::string& mapsDir, const std::string& sceneName,
                                 engine::Transform* parent = nullptr);
};

}  // namespace fox::battle
