#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A battle achievement popup; its looks come with the achievements HUD.
class AchievementView : public engine::MonoBehaviour {
    FOX_CLASS(AchievementView, "AchievementView", engine::MonoBehaviour)
};

}  // namespace fox::core
