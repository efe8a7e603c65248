/*
 * Builds the shop's tab controllers and routes events to them while the menu is loaded. Load
 * fetches the offer order, the panel and the rules' shop module, builds the controllers, and only
 * then listens to the module's updates and the UI signals. An update goes to one controller or to
 * all of them, and the scroll positions are recomputed at the next late update. Unload ends the
 * event sources first and disposes the controllers last.
 */
#include "menu/shop/ShopService.h"

#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "menu/shop/ShopTabs.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"

namespace fox::menu {

ShopService::ShopService() = default;
ShopService::~ShopService() = default;

void ShopService::Load() {
    // Needed before ConstructTabControllers, which hands this pointer to the offers controller.
    // Without the settings service the priority list is empty, so offers keep the order they came
    // in.
    _OfferPrioritySettings = _SettingsGameService ? _SettingsGameService->GetSettings<OfferPrioritySettings>()
                                                  : std::make_shared<OfferPrioritySettings>();
    ui::ShopPanel* panel = _UiService ? _UiService->GetPanel<ui::ShopPanel>() : nullptr;
    if (panel && panel->gameObject())
        _ShopScroll = engine::Ref<ui::ScrollTabGroup>(
            panel->gameObject()->GetComponentInChildren<ui::ScrollTabGroup>(true));
    _ShopModule = _SharedLogic ? _SharedLogic->GetModule<shared::ShopModule>() : nullptr;
    if (!_ShopModule) {
        core::ConsoleLog::LogError("ShopService: the rules have no ShopModule");
        return;
    }
    ConstructTabControllers(panel);
    if (_ShopModule->ShopUpdated)
        _shopUpdated = _ShopModule->ShopUpdated->SubscribeScoped(
            [this](const shared::ShopTabType& tab) { OnShopUpdated(tab); });
    if (!_SignalBus) return;
    // Fired after the ShopUpdated subscription, so that an update raised in answer finds its
    // handler and the finished controllers.
    _SignalBus->FireSignal(std::make_shared<shared::InitShopSharedLogicSignal>());
    _SignalBus->Subscribe<ui::TryBuyIapRequestSignal>(
        [this](const ui::TryBuyIapRequestSignal& signal) { BuyIapHandler(signal); }, this);
    _SignalBus->Subscribe<ui::ToShopClickSignal>(
        [this](const ui::ToShopClickSignal& signal) { OnToShop(signal); }, this);
}

void ShopService::Unload() {
    // The subscriptions end before the controllers go, as the update handler reaches into
    // _TabControllers. Actions still waiting for the frame are dropped, not run.
    _shopUpdated.Reset();
    _endOfFrame.Reset();
    _EndOfFrame.clear();
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    for (auto& [tab, controller] : _TabControllers) controller->Dispose();
    _TabControllers.clear();
}

// Meant for one call per load: emplace keeps a controller already stored for a tab, while the last
// loop would run its OnInjected again. A null panel is passed on, and the controllers then find no
// cards.
void ShopService::ConstructTabControllers(ui::ShopPanel* shopPanel) {
    ShopTabContext context;
    context.SignalBus = _SignalBus;
    context.ClientData = _ClientContextDataGroup;
    context.Localization = _Localization;
    context.EventProvider = _FrameEventProvider;
    context.SharedTime = _SharedTimeContextService;
    context.Wallet = _WalletService;
    context.ShopPanel = engine::Ref<ui::ShopPanel>(shopPanel);
    const auto items = _SharedLogic ? _SharedLogic->GetModule<shared::ItemsModule>() : nullptr;
    context.Defs = items ? &items->ItemDefinitionDatas : nullptr;
    // The daily tab's controller exists, but the shop shows no daily tab.
    _TabControllers.emplace(shared::ShopTabType::Resources,
                            std::make_unique<ResourcesTabController>(context));
    _TabControllers.emplace(shared::ShopTabType::Offers,
                            std::make_unique<OffersTabController>(context, _OfferPrioritySettings));
    // The cases' prices and advert cooldowns as the rules keep them.
    std::weak_ptr<shared::CaseModule> cases =
        _SharedLogic ? _SharedLogic->GetModule<shared::CaseModule>() : nullptr;
    // Both lookups hold the case module weakly, so the controllers do not keep it alive. A missing
    // module, or an id rejected with invalid_argument, gives a multiplier of 1.0, which reads as a
    // 0% sale; a cooldown end of 0 reads as already over.
    ShopCasePrices prices{[cases](const std::string& id) {
                              const auto module = cases.lock();
                              try {
                                  return module ? module->GetPriceMultiplier(id) : 1.0f;
                              } catch (const std::invalid_argument&) {
                                  return 1.0f;
                              }
                          },
                          [cases](const std::string& group) {
                              const auto module = cases.lock();
                              return module ? module->GetCooldown(group) : std::int64_t{0};
                          }};
    _TabControllers.emplace(
        shared::ShopTabType::Chests,
        std::make_unique<ChestsTabController>(
            context,
            [](ui::ShopPanel& panel) -> core::ViewsContainer* { return panel.GetView<ui::ChestsTabView>(); },
            prices));
    _TabControllers.emplace(shared::ShopTabType::VerticalChests,
                            std::make_unique<ChestsTabController>(
                                context,
                                [](ui::ShopPanel& panel) -> core::ViewsContainer* {
                                    return panel.GetView<ui::VerticalChestsTabView>();
                                },
                                prices));
    for (auto& [tab, controller] : _TabControllers) controller->OnInjected();
}

void ShopService::UpdateOne(shared::ShopTabType key, TabControllerBase& controller) {
    // Without the module the controller gets an unset list, and the tabs take that differently:
    // resources keep their cards as they are, while offers and chests hide theirs.
    controller.UpdateTab(_ShopModule ? _ShopModule->GetShopItems(key)
                                     : rt::Nullable<shared::Shop::ItemList>());
}

void ShopService::OnShopUpdated(shared::ShopTabType tab) {
    // Default means each tab in the map. Another value needs a controller of its own, and one
    // without, such as Daily, is logged.
    if (tab == shared::ShopTabType::Default) {
        for (auto& [key, controller] : _TabControllers) UpdateOne(key, *controller);
    } else if (auto found = _TabControllers.find(tab); found != _TabControllers.end()) {
        UpdateOne(tab, *found->second);
    } else {
        core::ConsoleLog::LogError(std::string(shared::EnumName(tab)) + " don't supported by out shop");
    }
    // The cards change their size when filled: the pages' positions follow once the frame is laid out.
    engine::Ref<ui::ScrollTabGroup> scroll = _ShopScroll;
    WaitForFrame([scroll] {
        if (!scroll) return;
        scroll->CheckTabState();
        scroll->OnRecalculateNomalizedPositions();
    });
}

void ShopService::WaitForFrame(std::function<void()> action) {
    if (!action) return;
    if (!_FrameEventProvider) {
        action();
        return;
    }
    _EndOfFrame.push_back(std::move(action));
    if (_endOfFrame) return;
    // Kept until the unload: a frame with nothing waiting costs a test.
    _endOfFrame = _FrameEventProvider->OnLateUpdate().Subscribe([this] {
        if (_EndOfFrame.empty()) return;
        // The queue is moved out before the run, so an action that queues another does not change
        // the list being walked; the new one waits for the next late update. The clear is needed
        // because a moved-from vector has no guaranteed content.
        std::vector<std::function<void()>> due = std::move(_EndOfFrame);
        _EndOfFrame.clear();
        for (auto& run : due) run();
    });
}

void ShopService::BuyIapHandler(const ui::TryBuyIapRequestSignal& signal) {
    if (!_IAPShopService) {
        core::ConsoleLog::LogError("ShopService: no in-app shop service for " + signal.PackId);
        return;
    }
    // The payment may end after the signal is gone, so the callback owns a copy of SuccessAction.
    // An unpaid result calls nothing.
    _IAPShopService->Purchase(signal.IapId, signal.PackId, [success = signal.SuccessAction](bool paid) {
        if (paid && success) success();
    });
}

void ShopService::OnToShop(const ui::ToShopClickSignal& signal) {
    const std::optional<shared::ShopTabType> tab = shared::ParseEnumName<shared::ShopTabType>(signal.Tab);
    // The parsed value must give back the same text, so only an exact enum name is accepted,
    // whatever other spellings the parser takes.
    if (!tab || shared::EnumName(*tab) != signal.Tab) {
        core::ConsoleLog::LogError("ShopService: no shop tab " + signal.Tab);
        return;
    }
    for (auto& [key, controller] : _TabControllers) controller->ReleasePending();
    if (ui::ScrollTabGroup* scroll = _ShopScroll.get()) {
        scroll->OnRecalculateNomalizedPositions();
        if (*tab != shared::ShopTabType::Default)
            scroll->SetSelectedTab(*tab, true);
        else
            scroll->SetFirstActiveTabSelected();
    }
    if (_UiService) _UiService->SetStateGeneric<ui::ShopState>();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ShopService)
