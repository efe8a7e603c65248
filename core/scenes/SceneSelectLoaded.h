#pragma once

#include <functional>
#include <optional>

#include "runtime/Object.h"

namespace fox::core {

// The menu's scene selection is up: the build index of the battle scene chosen there.
struct SceneSelectLoaded {
    FOX_STRUCT(SceneSelectLoaded, "Menu.Features.SceneSelect.SceneSelectLoaded")
    std::function<std::optional<int>()> SceneIndexProvider;
};

}  // namespace fox::core
