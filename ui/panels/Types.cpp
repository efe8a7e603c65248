// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/RewardingPanel.h"

FOX_TYPE(fox::ui::AchievementPanel)
FOX_TYPE(fox::ui::LobbyPanel)
FOX_TYPE(fox::ui::RewardingPanel)
