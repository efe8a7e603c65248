#pragma once

#include <memory>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/scenes/SceneManagerService.h"
#include "match-network/items/ItemsService.h"
#include "menu/shop/ConsumableBuyWindows.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::shared::protocol {
class UnitData;
}

namespace fox::menu {

// The consumable purchase window's keeper: the panel, the widgets every window reuses and the window
// open now, made each time the window opens in the menu (in battle the open signal does nothing). It
// also keeps the match's message sender and the local player's consumable data, which a battle window
// would need. Loaded with the back-end services for the run.
class ConsumableBuyService final : public core::CoreContextService {
    FOX_CLASS(ConsumableBuyService, "Common.Features.ConsumableBuy.ConsumableBuyService",
              core::CoreContextService)
    FOX_DEPENDENCIES(ConsumableBuyService, FOX_DEPENDENCY(_GlobalUiPanelsService),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_SceneManagerService), FOX_DEPENDENCY(_Container))
public:
    static constexpr const char* kWidgetTemplate = "Prefabs/UI/Common/ConsumableBuyWidget";

    void Load() override;
    void Unload() override;

    const std::shared_ptr<ConsumableBuyWindowControllerBase>& CurrentBuyWindow() const {
        return _CurrentBuyWindow;
    }
    const ConsumableBuyWindowControllerBase::Ctx& BuyWindowCtx() const { return _BuyWindowCtx; }
    std::shared_ptr<matchnet::IMessageSender> MessageSender() const { return _MessageSender.lock(); }
    const std::shared_ptr<battle::consumables::ConsumableDataGroup>& DataGroup() const { return _DataGroup; }

private:
    bool InMenu() const;
    void Open(const std::string& type);
    void KeepLocalUser(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<ui::GlobalUiPanelsService> _GlobalUiPanelsService;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SceneManagerService> _SceneManagerService;
    // Weakly: the container holds this service.
    std::weak_ptr<core::Container> _Container;
    ConsumableBuyWindowControllerBase::Ctx _BuyWindowCtx;
    std::shared_ptr<ConsumableBuyWindowControllerBase> _CurrentBuyWindow;
    // Weakly: the sender belongs to the battle, which ends without telling.
    std::weak_ptr<matchnet::IMessageSender> _MessageSender;
    // The local unit's components, as a group made for it.
    std::shared_ptr<battle::consumables::ConsumableDataGroup> _DataGroup;
};

}  // namespace fox::menu
