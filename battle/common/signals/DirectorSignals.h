#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// The developer's switches: bots think (BotsActive ≥ 1) or stand; bots shoot (BotsAgressive > 0) or not.
struct ToggleBotsSignal {
    FOX_STRUCT(ToggleBotsSignal, "GamePlay.AI.ToggleBotsSignal")
    std::int32_t BotsActive = 1;
};

struct ToggleBotsAgressiveSignal {
    FOX_STRUCT(ToggleBotsAgressiveSignal, "GamePlay.AI.ToggleBotsAgressiveSignal")
    std::int32_t BotsAgressive = 1;
};

enum class OverrideType : std::int32_t { Default = 0, ShootingRange = 1 };

// A scene's say in how its bots behave: the shooting range's bots walk their paths and never shoot.
class AIDirectorOverrideSettings final : public engine::MonoBehaviour {
    FOX_CLASS(AIDirectorOverrideSettings, "GamePlay.AI.AIDirectorOverrideSettings", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    OverrideType ThisOverrideType = OverrideType::Default;
};

}  // namespace fox::battle::ai
