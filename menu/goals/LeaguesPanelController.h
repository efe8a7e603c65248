#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "match-network/items/LeaguesData.h"
#include "menu/goals/LeaguesViews.h"

namespace fox::menu {

// The leagues list: a row per league level, made the first time it updates and never again; each
// update checks the levels the player's scores reach and shows the scores.
class LeaguesPanelController final : public core::SignalListenerController {
public:
    LeaguesPanelController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                           core::Panel* leaguesPanel);

    struct Row {
        engine::Ref<LeaguesItemView> View;
        std::shared_ptr<shared::SubLeague> League;
    };
    // The menu's canvas outlives the controller: its rows go with it, so a later menu makes its own
    // once, not a second set.
    void Dispose() override;

    // Empty until the rows are built.
    const std::optional<std::vector<Row>>& Rows() const { return _LeagueDataByItems; }

protected:
    void UpdateController() override;

private:
    void BuildRows();

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<matchnet::LeaguesData> _LeaguesData;
    engine::Ref<LeaguesView> _LeaguesView;
    // In row order; none until the rows are built.
    std::optional<std::vector<Row>> _LeagueDataByItems;
};

}  // namespace fox::menu
