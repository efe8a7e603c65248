#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::matchnet {

// When the match starts, in server-clock milliseconds.
class StartTimeDefinedSignal final : public rt::Object {
    FOX_CLASS(StartTimeDefinedSignal, "Gameplay.Features.PrepareMatch.StartTimeDefinedSignal", rt::Object)
public:
    explicit StartTimeDefinedSignal(std::int32_t startTimeStamp) : StartTimeStamp(startTimeStamp) {}

    std::int32_t StartTimeStamp = 0;
};

}  // namespace fox::matchnet
