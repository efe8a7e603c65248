#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::core {

// One part of a scene reporting that it is ready; the loading screen hides once every kind has.
struct LoadingScreenCheckSignal {
    FOX_STRUCT(LoadingScreenCheckSignal, "LoadingScreenCheckSignal")

    enum class EventType : std::int32_t { MenuLoaded = 0, UnitLoaded = 1, WeaponLoaded = 2, CameraSet = 3 };
    static constexpr int EventTypeCount = 4;

    EventType MyEventType = EventType::MenuLoaded;
};

}  // namespace fox::core
