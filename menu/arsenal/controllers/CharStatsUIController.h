#pragma once

#include <memory>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/controllers/CharStatsViews.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The arsenal's character summary: level with its experience circle, total power, health and armour
// of the selected set; drawn at creation and on every entry into the arsenal state, never on signals.
class CharStatsUIController final : public core::SignalListenerController {
public:
    CharStatsUIController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                          CharStatsView* viewContainer,
                          const std::shared_ptr<ui::MainMenuUiPanelsService>& uiService);

    void RefreshStats();

private:
    engine::Ref<CharStatsView> _ViewContainer;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    engine::Ref<CharStatLevelView> _LevelView;
    engine::Ref<CharStatTotalPowerView> _TotalPowerView;
    engine::Ref<CharStatHealthView> _HealthView;
    engine::Ref<CharStatArmorView> _ArmorView;
    // Expires with the controller: the state callback it registered checks it first.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
