/*
 * Declares the two halves of the result screen: a controller that holds the panel's views and both
 * team ids, and a context service that owns it and passes on the winner from the end signal. The
 * controller knows nothing of the signal bus and learns the result through Show alone.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/localization/ILocalization.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle {

// The win/lose panel: its title and the parts shown for the outcome.
class WinLoseViewController final {
public:
    // A null panel is accepted: the controller then holds no views and no title, and Show changes
    // nothing on screen.
    WinLoseViewController(WinLosePanel* panel, std::uint8_t alliedTeamId, std::uint8_t hostileTeamId,
                          std::shared_ptr<core::ILocalization> localization);

    // Takes the winning team's index, or no value for a draw. A later call replaces the title and
    // views of an earlier one.
    void Show(const std::optional<std::int32_t>& winner);

    static ResultViewType Outcome(const std::optional<std::int32_t>& winner, std::uint8_t alliedTeamId);

private:
    // Collected once in the constructor, so views added to the panel later are not switched.
    std::vector<engine::Ref<ResultView>> _Views;
    std::uint8_t _AlliedTeamId;
    std::uint8_t _HostileTeamId;
    engine::Ref<WinLoseRuntimeLocalizationTextView> _WinLoseRuntimeLocalizationTextView;
    std::shared_ptr<core::ILocalization> _Localization;
    // Localization keys, which also serve as the title text itself when there is no localization.
    std::map<ResultViewType, std::string> _WindowTextMap;
};

// The win/lose screen, shown as soon as the match ends, and the report of the map played.
class WinLoseGameContextService final : public core::GameContextService {
    FOX_CLASS(WinLoseGameContextService, "Gameplay.EndGame.WinLoseGameContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(WinLoseGameContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_ClientMatchData), FOX_DEPENDENCY(_Localization))

public:
    void Load() override;

private:
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<core::ILocalization> _Localization;
    engine::Ref<WinLosePanel> _ViewsContainer;
    // Null until Load has run, since it needs the panel and the team ids.
    std::unique_ptr<WinLoseViewController> _WinLoseViewViewController;
};

}  // namespace fox::battle
