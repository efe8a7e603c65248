/*
 * Prepares what the consumable purchase windows share and opens one on request. Load fills the
 * window context with the panel, container, definitions and widget template, then subscribes to
 * the bus. An open signal leads to Open, which closes the current window and builds a new one from
 * that context. Other signals keep the message sender and the local player's data group up to
 * date, until Unload drops them.
 */
#include "menu/shop/ConsumableBuyService.h"

#include <string>

#include "battle/common/signals/BattleSignals.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "menu/shop/ConsumableBuySignals.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::menu {

void ConsumableBuyService::Load() {
    // Must exist before a window opens, because the window dereferences it unchecked. Widgets that
    // one window adds to the list are reused by the next.
    _BuyWindowCtx.BuyWidgets = std::make_shared<std::vector<engine::Ref<ui::ConsumableBuyWidgetView>>>();
    _BuyWindowCtx.UIService = _GlobalUiPanelsService;
    if (auto* panel =
            _GlobalUiPanelsService ? _GlobalUiPanelsService->GetPanel<ui::ConsumableBuyPanel>() : nullptr) {
        _BuyWindowCtx.ConsumableBuyPanel = engine::Ref<ui::ConsumableBuyPanel>(panel);
        _BuyWindowCtx.WidgetContainer = engine::Ref<ui::ConsumableBuyWidgetContainerView>(
            panel->GetView<ui::ConsumableBuyWidgetContainerView>());
    }
    // The context holds the address of the definitions, not a copy, so they must outlive its use.
    if (_ItemsService) _BuyWindowCtx.ItemsDefs = &_ItemsService->Definitions();
    auto* prefab = _ResourceLoaderService
                       ? _ResourceLoaderService->LoadResource<engine::GameObject>(kWidgetTemplate)
                       : engine::Resources::Load<engine::GameObject>(kWidgetTemplate);
    // A missing prefab does not stop loading: the template stays empty, and a window that needs a
    // new widget gives up.
    if (prefab)
        _BuyWindowCtx.WidgetTemplate =
            engine::Ref<ui::ConsumableBuyWidgetView>(prefab->GetComponent<ui::ConsumableBuyWidgetView>());
    else
        core::ConsoleLog::LogError(std::string("No consumable buy widget at ") + kWidgetTemplate);
    battle::consumables::RegisterConsumableDataGroups();
    if (!_SignalBus) return;
    _SignalBus->Subscribe<OpenConsumableBuyWindowSignal>(
        [this](const std::shared_ptr<OpenConsumableBuyWindowSignal>& s) {
            Open(s ? s->Type : std::string());
        },
        this);
    _SignalBus->Subscribe<matchnet::MessageSenderCreatedSignal>(
        [this](const matchnet::MessageSenderCreatedSignal& s) { _MessageSender = s.Sender; }, this);
    // A unit that fails the driver test when created gets a second chance here, when a driver
    // change brings it again.
    _SignalBus->Subscribe<battle::ChangeDriverSignal>(
        [this](const battle::ChangeDriverSignal& s) { KeepLocalUser(s.Data); }, this);
    _SignalBus->Subscribe<battle::DataCreatedSignal>(
        [this](const std::shared_ptr<battle::DataCreatedSignal>& s) {
            if (s) KeepLocalUser(s->Data);
        },
        this);
    _SignalBus->Subscribe<ConsumableShowTestBuySignal>(
        [this](const std::shared_ptr<ConsumableShowTestBuySignal>&) {
            if (InMenu() && _SignalBus)
                _SignalBus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>());
        },
        this);
}

void ConsumableBuyService::Unload() {
    // Closed before it is released, since the window's destructor only unsubscribes and would
    // leave the panel showing.
    if (_CurrentBuyWindow && _CurrentBuyWindow->IsOpen()) _CurrentBuyWindow->Close();
    _CurrentBuyWindow = nullptr;
    _MessageSender.reset();
    _DataGroup.reset();
}

bool ConsumableBuyService::InMenu() const {
    return _SceneManagerService && _SceneManagerService->CurrentSceneType() == core::SceneType::Menu;
}

void ConsumableBuyService::Open(const std::string& type) {
    if (!InMenu()) return;
    // The window it replaces leaves nothing open behind it.
    if (_CurrentBuyWindow && _CurrentBuyWindow->IsOpen()) _CurrentBuyWindow->Close();
    _CurrentBuyWindow = std::make_shared<ArsenalConsumableBuyController>(_BuyWindowCtx, type);
    // The constructor takes just the context and the type; the container supplies the window's
    // other dependencies here.
    if (const auto container = _Container.lock()) container->BuildUp(_CurrentBuyWindow);
}

void ConsumableBuyService::KeepLocalUser(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<battle::consumables::ConsumableDataGroup>(
            *unit);
    // A unit that fails any of these tests leaves the group kept earlier in place.
    if (group && group->IsLocalPlayer() && group->DriverData &&
        group->DriverData->DriverType == shared::protocol::DriverType::User)
        _DataGroup = group;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ConsumableBuyService)
