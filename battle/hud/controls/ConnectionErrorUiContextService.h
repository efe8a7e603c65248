#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

// The connection error panel: shown on each loss of the room link, hidden on each return. A client
// that is already offline when the battle loads shows nothing until it has been connected once.
class ConnectionErrorUiContextService final : public battle::GameContextService {
    FOX_CLASS(ConnectionErrorUiContextService, "GamePlay.Connection.ConnectionErrorUiContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(ConnectionErrorUiContextService, FOX_DEPENDENCY(_uiService),
                     FOX_DEPENDENCY(_eventProvider))

public:
    void Load() override;
    void Unload() override;

    // The per-frame check (the update provider calls it).
    void Tick();

private:
    std::shared_ptr<GameUiService> _uiService;
    std::shared_ptr<core::UnityEventProvider> _eventProvider;
    engine::Ref<ui::ConnectionErrorPanel> _connectionErrorPanel;
    bool _prevState = false;
    rt::ScopedSubscription _tick;  // last: it ends before what it uses
};

}  // namespace fox::battle::hud
