/*
 * Connects the ranking announcement to the team results panel: Load subscribes first and then
 * builds the controller, which stays null if the panel is absent.
 */
#include "battle/modes/rating/TeamResultsUIGameContextService.h"

#include "battle/common/modes/ModeViews.h"

namespace fox::battle::modes {

void TeamResultsUIGameContextService::Load() {
    _SignalBus->Subscribe<EndGameRatingsSignal>(
        [this](const EndGameRatingsSignal&) {
            // The signal serves only as the trigger; the rows are read from the data provider at
            // that moment.
            if (_RatingsController && _Data && _Data->Data())
                _RatingsController->Process(_Data->Data()->Ratings);
        },
        this);
    auto* panel = _GameUiService ? _GameUiService->GetPanel<TeamResultsPanel>() : nullptr;
    if (!panel) {
        _Logger->LogError("Cant find TeamPreviewPanel");
        return;
    }
    // The callback keeps its own copy of the logger instead of reaching through this service.
    auto logger = _Logger;
    _RatingsController = std::make_unique<TeamRatingViewController>(
        panel, [this](std::int32_t id) { return Avatars ? Avatars(id) : nullptr; },
        [logger](const std::string& text) { logger->LogError(text); });
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::TeamResultsUIGameContextService)
