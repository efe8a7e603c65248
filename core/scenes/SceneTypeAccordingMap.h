#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::core {

struct SceneTypeAccording {
    core::SceneType SceneType = core::SceneType::Loading;
    std::string SceneRealName;
};

// Ties each scene type to the engine name of its scene; the list names every scene of the build.
class SceneTypeAccordingMap : public rt::Object {
    FOX_CLASS(SceneTypeAccordingMap, "Common.Features.SceneManagement.SceneTypeAccordingMap", rt::Object)

public:
    std::vector<SceneTypeAccording> AccordingMap;

    // The name of the first entry with the type; none when no entry has it.
    std::optional<std::string> GetSceneRealName(SceneType type) const;
    // The type of the first entry with exactly that name; none when no entry has it.
    std::optional<std::uint8_t> GetSceneTypeByName(std::string_view name) const;

    // Every scene type under its own name, the build this client ships.
    static SceneTypeAccordingMap Default();
};

}  // namespace fox::core
