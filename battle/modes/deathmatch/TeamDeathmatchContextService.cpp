/*
 * Sets up the top-centre widget once at load, and only when the match's mode index is 1.
 */
#include "battle/modes/deathmatch/TeamDeathmatchContextService.h"

#include <stdexcept>

#include "battle/common/modes/IntStrings.h"
#include "battle/common/modes/ModeViews.h"

namespace fox::battle::modes {

void TeamDeathmatchContextService::Load() {
    // In other modes, or without match data, the widget is left as it is and the missing-panel
    // error cannot arise.
    if (!_Matchdata || _Matchdata->GameModeIndex != 1) return;
    auto* shared = _UiService ? _UiService->GetPanel<SharedPanel>() : nullptr;
    _GameTopCenterWidget =
        engine::Ref<ui::GameTopCenterWidget>(shared ? shared->GetView<ui::GameTopCenterWidget>() : nullptr);
    // The widget is required in this mode, so its absence ends Load with an exception; the two
    // views inside it are optional.
    if (!_GameTopCenterWidget) {
        _Logger->LogError("Cant find battle points panel");
        throw std::runtime_error("Cant find battle points panel");
    }
    if (auto* root = _GameTopCenterWidget->GetView<ControlPointUiRootView>())
        root->gameObject()->SetActive(false);
    const auto config = _PointsConfigAllMods ? _PointsConfigAllMods->TeamDeathMatchConfig : nullptr;
    if (auto* kills = _GameTopCenterWidget->GetView<KillsToWinView>())
        kills->set_KillsToWin(IntString(config ? config->MaxPointsAmount : 0));
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::TeamDeathmatchContextService)
