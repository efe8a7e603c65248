#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::hud::startup {

// The battle canvas's load ("GenericLoadUITask of GameContainer from Prefabs/UI/Builds/GameCanvas"),
// before the panels service, and the HUD's services: "ReceiveDamageFeedbackContextService",
// "ApplyDamageFeedbackContextService", "ConnectionErrorUiContextService",
// "NotificationPanelUiContextService", "AchievementContextService".
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::hud::startup
