#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "core/localization/ILocalization.h"
#include "engine/core/Ref.h"
#include "menu/goals/ContractControllers.h"
#include "menu/shop/ShopTimer.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::shared {
class ContractModule;
class InventoryModule;
}  // namespace fox::shared

namespace fox::menu {

struct AdWatchedSignal;

// The contracts screen and the lobby's slot widgets: one controller per contract of today's list
// and per slot, kept current from the contract module's notices. The player's choices become
// purchases through the wallet and commands of the contract module; the state itself is the
// rules'. A countdown to the end of the day asks the rules for the next day's list.
class ContractService final : public core::MenuContextService {
    FOX_CLASS(ContractService, "Common.Features.Contracts.ContractService", core::MenuContextService)
    FOX_DEPENDENCIES(ContractService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_FrameEventProvider), FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_SharedTimeContextService))
public:
    static constexpr const char* kContractCurrency = "CURRENCY_SOFT";

    ContractService();
    ~ContractService() override;

    void Load() override;
    void Unload() override;

    // Tests and the developer console read these.
    const std::vector<std::unique_ptr<ContractController>>& ContractControllers() const {
        return _ContractControllers;
    }
    const std::vector<std::unique_ptr<ContractSlotController>>& SlotControllers() const {
        return _ContractSlotControllers;
    }
    ContractController* SelectedContract() const { return _SelectedContractController; }
    ContractSlotController* SelectedSlot() const { return _SelectedSlotController; }
    const std::shared_ptr<ShopTimer>& EndDayTimer() const { return _EndDayTimer; }
    // The text the developer console prints for the slots.
    std::string ContractsText() const;

private:
    // Pop-ups and the wallet's confirmations may answer after the menu is gone: their actions hold the
    // service weakly and do nothing once it is unloaded.
    std::weak_ptr<ContractService> Weak();
    void SubscribeModuleEvents();
    void UnsubscribeModuleEvents();
    void SubscribeSignals();
    void DisposeControllers();

    void OnUpdateContractsList();
    void OnContractStarted(std::int32_t slotId, const std::string& contractId);
    void OnContractUpdated(std::int32_t slotId, const std::shared_ptr<shared::Contract>& contract);
    void OnContractCompleted(std::int32_t slotId, const std::string& contractId);
    void OnContractCanceled(std::int32_t slotId, const std::string& contractId, std::int64_t day);
    void OnSlotBought(std::int32_t slotId);
    void OnRewardTaken(const std::string& contractId, const std::string& itemId, std::int32_t amount);

    void OnToContractsClick();
    void OnBackClick();
    void OnAdWatched(const AdWatchedSignal& signal);
    void PrintContracts();
    void ClearContracts();
    void OnFrame();

    void OnContractSelect(ContractController* controller);
    void SelectContractSlot(ContractController* controller);
    void BuyContract(ContractController* controller);
    void TryBuyContract(ContractController* controller);
    void SlotBuyProcess(ContractController* controller);
    void OnSlotBuyClick(ContractSlotController* slot);
    void TryBuySlot(ContractSlotController* slot, std::function<void()> success);
    void OnSlotWatchAdsClick(ContractSlotController* slot);
    void OnTakeReward(ContractSlotController* slot);
    void StartEndDayTimer();
    void OnEndDay();

    const ContractShowStrategyBase& GetContractStrategy(const shared::Contract& contract) const;
    const ContractSlotShowStrategyBase* GetSlotStrategy(const shared::ContractSlot& slot) const;
    // Gives every slot controller the rules' current copy of its slot.
    void RefreshSlots();
    // Gives the slot controller the rules' current copy of its slot; null past the slots.
    ContractSlotController* RefreshedSlot(std::int32_t slotId);
    std::shared_ptr<shared::ContractDef> ContractDefOf(const rt::Nullable<std::string>& id) const;
    std::shared_ptr<shared::ContractChallengeDef> ChallengeDefOf(const rt::Nullable<std::string>& id) const;
    std::shared_ptr<shared::protocol::Item> SlotItem(std::int32_t slotId) const;
    std::shared_ptr<shared::ItemCurrencyDef> SlotPrice(std::int32_t slotId) const;
    std::int64_t NowSeconds() const;

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<shared::DefsList<shared::ContractChallengeDef>> _ContractChallengeDefs;
    std::shared_ptr<shared::DefsList<shared::ContractDef>> _ContractDefs;
    std::shared_ptr<shared::ContractModule> _ContractModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;

    std::vector<std::unique_ptr<ContractSlotController>> _ContractSlotControllers;
    std::vector<std::unique_ptr<ContractController>> _ContractControllers;
    ContractController* _SelectedContractController = nullptr;
    ContractSlotController* _SelectedSlotController = nullptr;
    // By slot id: controllers are rebuilt with the list.
    std::int32_t _AdsClickedSlotId = -1;
    std::vector<engine::Ref<ContractView>> _ContractViews;
    std::vector<engine::Ref<ContractSlotView>> _ContractSlotViews;
    std::vector<engine::Ref<ContractWidgetView>> _ContractWidgetViews;
    engine::Ref<ui::ContractsPanel> _ContractsPanel;
    std::shared_ptr<ShopTimer> _EndDayTimer;
    // A contract bought into a slot bought on the spot, for the frame after the slot's charge.
    std::function<void()> _AfterSlotCharged;
    bool _loaded = false;
    rt::Subscription _panelClick;
    engine::Ref<engine::Button> _panelButton;
    rt::ScopedSubscription _frame;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handlers use
};

}  // namespace fox::menu
