#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/frame/UnityEventProvider.h"
#include "core/localization/ILocalization.h"
#include "engine/core/Ref.h"
#include "menu/goals/ContractShowStrategies.h"
#include "menu/goals/ContractViews.h"
#include "menu/shop/ShopTimer.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/records/ContractChallengeDef.h"
#include "shared-logic/definitions/records/ContractDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/records/Contract.h"
#include "shared-logic/records/ContractSlot.h"

namespace fox::menu {

// Binds one contract of today's list to its card: draws it, shows it as its strategy says and
// passes the card's clicks on with itself.
class ContractController {
public:
    ContractController(std::shared_ptr<shared::Contract> contract, ContractView* view,
                       std::shared_ptr<shared::ContractDef> def,
                       std::shared_ptr<shared::ContractChallengeDef> challengeDef,
                       std::shared_ptr<core::ILocalization> localization);
    virtual ~ContractController();
    ContractController(const ContractController&) = delete;
    ContractController& operator=(const ContractController&) = delete;

    rt::Event<ContractController*> OnSelect;
    rt::Event<ContractController*> OnBuy;

    virtual void DrawContract();
    void SetShowStrategy(const ContractShowStrategyBase& strategy);
    void Init();
    void Dispose();

    const std::shared_ptr<shared::ContractDef>& ContractDef() const { return _ContractDef; }
    const std::shared_ptr<shared::ContractChallengeDef>& ChallengeDef() const { return _ChallengeDef; }
    const std::shared_ptr<shared::Contract>& Contract() const { return _Contract; }
    const ContractShowStrategyBase* ShowStrategy() const { return _ShowStrategy; }
    ContractView* View() const { return _View.get(); }

private:
    engine::Ref<ContractView> _View;
    std::shared_ptr<shared::ContractDef> _ContractDef;
    std::shared_ptr<shared::ContractChallengeDef> _ChallengeDef;
    std::shared_ptr<shared::Contract> _Contract;
    std::shared_ptr<core::ILocalization> _Localization;
    const ContractShowStrategyBase* _ShowStrategy = nullptr;
    bool _disposed = false;
    rt::ScopedSubscriptions _viewLinks;  // last: they end before what they raise
};

// Binds one contract slot to its card in the contracts panel and its widget in the lobby: the
// price, the running contract's texts and progress, and its countdown, which cancels the contract
// when it runs out.
class ContractSlotController {
public:
    // What the countdown does at zero: cancel the contract of that id.
    using CancelAction = std::function<void(const std::string& contractId)>;

    ContractSlotController(std::shared_ptr<shared::ContractSlot> slot, ContractSlotView* view,
                           ContractWidgetView* widget, std::shared_ptr<core::ILocalization> localization,
                           core::UnityEventProvider* frameEventProvider, CancelAction cancel = {});
    ~ContractSlotController();
    ContractSlotController(const ContractSlotController&) = delete;
    ContractSlotController& operator=(const ContractSlotController&) = delete;

    rt::Event<ContractSlotController*> OnBuy;
    rt::Event<ContractSlotController*> OnTakeReward;
    rt::Event<ContractSlotController*> OnWatchAdsClick;

    void SetShowStrategy(const ContractSlotShowStrategyBase& strategy);
    void Init(std::shared_ptr<shared::ItemCurrencyDef> currencyDef);
    // Draws the slot's contract and, for an active slot, starts its countdown from `now` (unix
    // seconds).
    void FillController(std::shared_ptr<shared::ContractDef> def,
                        std::shared_ptr<shared::ContractChallengeDef> challengeDef, std::int64_t now);
    void UpdateProgress(const shared::Contract& contract, const shared::ContractChallengeDef& challengeDef);
    void SetSelection(bool selected);
    void SetAdsTimer(const rt::TimeSpan& span);
    void StopTimer();
    void Dispose();

    // The rules hand out copies of their slots: the service gives the controller the latest one.
    void SetContractSlot(std::shared_ptr<shared::ContractSlot> slot) { _ContractSlot = std::move(slot); }
    const std::shared_ptr<shared::ContractSlot>& ContractSlot() const { return _ContractSlot; }
    const std::shared_ptr<shared::ContractDef>& ContractDef() const { return _ContractDef; }
    const ContractSlotShowStrategyBase* ShowStrategy() const { return _ShowStrategy; }
    const std::shared_ptr<ShopTimer>& Timer() const { return _Timer; }
    ContractSlotView* View() const { return _View.get(); }
    ContractWidgetView* Widget() const { return _ContractWidgetView.get(); }

private:
    void ShowTime(const rt::TimeSpan& left);

    engine::Ref<ContractSlotView> _View;
    engine::Ref<ContractWidgetView> _ContractWidgetView;
    std::shared_ptr<shared::ContractDef> _ContractDef;
    std::shared_ptr<shared::ContractChallengeDef> _ChallengeDef;
    std::shared_ptr<shared::ItemCurrencyDef> _CurrencyDef;
    std::shared_ptr<shared::ContractSlot> _ContractSlot;
    std::shared_ptr<core::ILocalization> _Localization;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    CancelAction _Cancel;
    const ContractSlotShowStrategyBase* _ShowStrategy = nullptr;
    std::shared_ptr<ShopTimer> _Timer;
    bool _disposed = false;
    rt::ScopedSubscriptions _viewLinks;  // last: they end before what they raise
};

}  // namespace fox::menu
