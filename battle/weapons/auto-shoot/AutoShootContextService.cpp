/*
 * Gives each created unit an automatic fire controller, and the current unit a controller for the
 * fire buttons too. Load makes the subscriptions, OnDataCreated fills Dictionary by unit id, and
 * FixedTick drives the stored controllers once the match has started and while the connection is
 * up. The end of the match runs Unload, which stops the ticks and disposes what can be disposed.
 */
#include "battle/weapons/auto-shoot/AutoShootContextService.h"

#include <utility>

#include "battle/common/signals/BattleSignals.h"
#include "battle/weapons/auto-shoot/AutoShootControllers.h"
#include "battle/weapons/auto-shoot/AutoShootDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "runtime/IDisposable.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::weapons {

void AutoShootContextService::Load() {
    // Registered before the subscriptions below, since OnDataCreated asks the getter for this
    // group type.
    matchnet::protocol::DataGroupGetter::Register<AutoShootDataGroup>();
    // Stands in for an absent service, so the settings lookup two lines down has an object to
    // call.
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    if (!_UserSettings) _UserSettings = core::FGSettingsService::Defaults();
    _AutoShootSettings = _SettingsGame->GetSettings<AutoShootSettings>();
    // Ticks may arrive from now on, but FixedTick ignores them until _Started is set.
    if (_EngineEventProvider)
        fixedUpdate_ = _EngineEventProvider->OnFixedUpdate().Subscribe([this] { FixedTick(); });
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnDataCreated(s->Data);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { Unload(); }, this);
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) { _Started = true; }, this);
}

void AutoShootContextService::Unload() {
    _Started = false;
    // Dropped before the controllers are disposed, so the tick source is let go first.
    fixedUpdate_.Reset();
    for (auto& [id, entries] : Dictionary)
        for (const auto& entry : entries)
            if (auto* disposable = dynamic_cast<rt::IDisposable*>(entry.get())) disposable->Dispose();
}

void AutoShootContextService::OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<AutoShootDataGroup>(*unit);
    if (!group->IdData) return;
    // Every unit with an id gets this controller; the one for the buttons is added for the current
    // unit alone.
    Entries entries{std::make_shared<AutoShootController>(group, _AutoShootSettings, _Logger)};
    if (group->CurrentData && group->CurrentData->IsCurrent()) {
        // Without a UI service or a panel both canvases stay null, and the button controller is
        // still built. With several canvases the first of each kind is kept.
        auto* hud = _UiService ? _UiService->GetPanel<ui::GameHudPanel>() : nullptr;
        ShootCanvasView* right = nullptr;
        ShootLeftCanvasView* left = nullptr;
        if (hud)
            for (auto* view : hud->gameObject()->GetComponentsInChildren<ShootCanvasView>(true)) {
                // The left canvas is a canvas of the same kind: the right one is the exact kind.
                if (auto* l = dynamic_cast<ShootLeftCanvasView*>(view))
                    left = left ? left : l;
                else if (!right)
                    right = view;
            }
        entries.push_back(
            std::make_shared<ShootUIController>(group, _Logger, right, left, _UserSettings, _SignalBus));
    }
    // A unit built again under its id leaves its old fire buttons behind.
    if (auto old = Dictionary.find(group->IdData->Id); old != Dictionary.end())
        for (const auto& entry : old->second)
            if (auto* disposable = dynamic_cast<rt::IDisposable*>(entry.get())) disposable->Dispose();
    // Replaces the list under that id, so the old controllers get no further ticks from this
    // service.
    Dictionary[group->IdData->Id] = std::move(entries);
}

// All three conditions are checked on every tick, so a lost connection pauses the controllers and
// a restored one resumes them.
void AutoShootContextService::FixedTick() {
    if (!_Started || !_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected()) return;
    // Entries that are not IFixedUpdatable are passed over, so a controller joins the fixed tick
    // by implementing that interface.
    for (auto& [id, entries] : Dictionary)
        for (const auto& entry : entries)
            if (dynamic_cast<IFixedUpdatable*>(entry.get())) entry->FixedUpdateController();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::AutoShootContextService)
