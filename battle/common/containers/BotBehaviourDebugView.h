#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::battle {

// A scene marker for inspecting a bot's behaviour; it does nothing.
class BotBehaviourDebugView final : public engine::MonoBehaviour {
    FOX_CLASS(BotBehaviourDebugView, "GamePlay.AI.BotBehaviourDebugView", engine::MonoBehaviour)
};

}  // namespace fox::battle
