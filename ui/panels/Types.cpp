// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/CameraBlurEffect.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelTransitionSignals.h"
#include "ui/panels/RewardingPanel.h"
#include "ui/panels/UIState.h"

FOX_TYPE(fox::ui::AchievementPanel)
FOX_TYPE(fox::ui::CameraBlurEffect)
FOX_TYPE(fox::ui::LobbyPanel)
FOX_TYPE(fox::ui::PanelTransitionCompleteSignal)
FOX_TYPE(fox::ui::PanelTransitionStartedSignal)
FOX_TYPE(fox::ui::RewardingPanel)
FOX_TYPE(fox::ui::UIState)
