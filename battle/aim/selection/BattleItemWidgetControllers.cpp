/*
 * Fills the weapon and consumable slots of the battle panel and runs the cooldown shades of a
 * separate consumables panel. A slot controller finds its views once in the constructor;
 * UpdateController then matches the unit's items to the slot by item group text, hooks up the item
 * and starts a repeating observer that copies live counts into the views. Timers, tweens and state
 * subscriptions call back into the controllers, so Dispose has to run before a controller goes
 * away. The consumables panel works apart from the slots: it looks widgets up by item id and keeps
 * one cooldown tween per item.
 */
#include "battle/aim/selection/BattleItemWidgetControllers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/common/state-machines/CallbackType.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "engine/time/Time.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/DefinitionObjects.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle::aim {

namespace {

// Null when the item has no wrapped definitions or they hold no item group.
std::shared_ptr<shared::ItemGroupDef> ItemGroupOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
}

std::string GroupTextOf(const shared::protocol::Item& item) {
    auto group = ItemGroupOf(item);
    return group && group->Group ? *group->Group : std::string();
}

using ItemRequest = matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>;

}  // namespace

// Missing equipment data, no selected set or no list for that set all give an empty result. A
// weapon without an item group is kept, with empty group text. The entries share ownership of the
// construct and gun data, so callbacks may hold copies of them.
std::vector<EquipmentWeapon> CurrentEquipmentWeapons(const WeaponSelectionUIGroup& data) {
    std::vector<EquipmentWeapon> weapons;
    if (!data.ItemEquipmentData || !data.SelectedEquipmentData) return weapons;
    const auto* list = data.ItemEquipmentData->Find(data.SelectedEquipmentData->EquipmentItemDataGroup());
    if (!list) return weapons;
    for (const auto& construct : *list) {
        if (!construct || !construct->Weapon) continue;
        auto gun = construct->Weapon->GetData<shared::protocol::GunGamePlayData>();
        if (!gun) continue;
        auto group = ItemGroupOf(*construct->Weapon);
        weapons.push_back(EquipmentWeapon{construct, gun,
                                          group && group->Group ? *group->Group : std::string(),
                                          group ? group->GroupArray() : std::vector<std::string>{}});
    }
    return weapons;
}

// --- the base ---------------------------------------------------------------------------------------

InBattleItemWidgetNodeController::InBattleItemWidgetNodeController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> bus, ItemWidgetNode node)
    : DataGroupController(data, std::move(logger)),
      _SignalBus(std::move(bus)),
      node_NodeSetup(node.NodeSetup),
      node_ItemWidgetView(node.ItemWidgetView) {
    if (ui::ItemWidgetView* view = node.ItemWidgetView) {
        engine::GameObject* root = view->gameObject();
        for (AmmoView* ammo : root->GetComponentsInChildren<AmmoView>(true)) ammoViews_.emplace_back(ammo);
        renderType_ =
            engine::Ref<ui::ItemRenderTypeView>(root->GetComponentInChildren<ui::ItemRenderTypeView>(true));
        _Image = engine::Ref<ui::ItemImageView>(root->GetComponentInChildren<ui::ItemImageView>(true));
        _Background = engine::Ref<BackgroundView>(root->GetComponentInChildren<BackgroundView>(true));
        // Unlike the views around it, the canvas group is looked up on the root object only, since
        // it fades the whole card.
        _CanvasGroup = engine::Ref<engine::CanvasGroup>(root->GetComponent<engine::CanvasGroup>());
        _Frame =
            engine::Ref<ui::ItemWidgetFrameView>(root->GetComponentInChildren<ui::ItemWidgetFrameView>(true));
    }
}

// A controller has one observer at a time, so starting another replaces the first. The first pass
// runs right here, before this returns, and must come before the move below, which leaves `pass`
// empty.
void InBattleItemWidgetNodeController::StartObserver(float interval, std::function<void(bool first)> pass) {
    StopObserver();
    pass(true);
    CurrentObserver = engine::Tweens::DelayedCall(
        interval, [pass = std::move(pass)] { pass(false); },
        /*ignoreTimeScale=*/false);
    CurrentObserver->SetLoops(-1);
}

// May be called with nothing running; after it Observing() is false.
void InBattleItemWidgetNodeController::StopObserver() {
    if (CurrentObserver) CurrentObserver->Kill();
    CurrentObserver.reset();
}

// --- weapon nodes -----------------------------------------------------------------------------------

GunBattleItemWidgetController::GunBattleItemWidgetController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> bus, ItemWidgetNode node,
    std::shared_ptr<SelectionItemUISettings> settings)
    : InBattleItemWidgetNodeController(data, std::move(logger), std::move(bus), node),
      Settings(std::move(settings)) {}

// Compares the construct itself, not its contents: two equal rifles are still two different
// weapons. The construct is never null here, because CurrentEquipmentWeapons leaves such entries
// out.
bool GunBattleItemWidgetController::IsActive(const EquipmentWeapon& gun) const {
    return Data->ItemEquipmentData && Data->ItemEquipmentData->ActiveItem() == gun.Construct;
}

// Old subscriptions go first, otherwise each refresh would add another pair of reload handlers.
// Each matching gun then gets the observer, the picture request, the selected look and the reload
// handlers in turn; as there is only one observer, the last match feeds the views.
void GunBattleItemWidgetController::UpdateController() {
    for (const auto& subscription : Disposables) subscription->Dispose();
    Disposables.clear();
    const std::string itemType = node_NodeSetup ? node_NodeSetup->ItemType : std::string();
    auto machine = Data->StateData ? Data->StateData->DataMachine<weapons::ActionStateMachine>() : nullptr;
    for (const EquipmentWeapon& gun : CurrentEquipmentWeapons(*Data)) {
        // The type may stand anywhere in the group text: "Primary" matches
        // "Weapon/Ranged/Primary/Rifle".
        if (gun.Group.find(itemType) == std::string::npos) continue;
        if (!ammoViews_.empty())
            StartObserver(ObserverInterval, [this, gun](bool first) {
                // The first pass only checks the warning; the counts are written from the next
                // tick on, 0.2 seconds later.
                if (!first)
                    for (const auto& ammo : ammoViews_) {
                        if (!ammo) continue;
                        ammo->set_CurrentCount(gun.Gun->Ammunition->InClip);
                        ammo->set_Amount(gun.Gun->Ammunition->FreeAmmo);
                    }
                CheckLowAmmo(gun);
            });
        if (_Image && gun.Construct) {
            // The picture stays empty until the renderer answers.
            ItemRequest request{*gun.Construct, {}, matchnet::ItemRenderType::Small};
            if (renderType_) request.Type = renderType_->Type;
            // The answer may come after this controller is gone, so the callback keeps a reference
            // to the image view instead of `this` and checks it again on arrival. An empty result
            // clears the texture.
            request.ResponseAction = [image = _Image](const std::shared_ptr<matchnet::RenderResult>& result) {
                if (ui::ItemImageView* view = image.get(); view && view->Image())
                    view->Image()->set_texture(result ? result->Texture.get() : nullptr);
            };
            _SignalBus->FireSignal(request);
        }
        SetSelected(IsActive(gun));
        // Without a state machine the slot still shows counts, picture and warning; it just does
        // not react to reloads.
        if (!machine) continue;
        Disposables.push_back(machine->SubscribeToState<weapons::ReloadState>(CallbackType::OnEnter,
                                                                              [this](weapons::ReloadState&) {
                                                                                  // The flag is set along with stopping the blink,
                                                                                  // because the observer keeps ticking during the
                                                                                  // reload and would otherwise start it again.
                                                                                  Reloading = true;
                                                                                  StopWarning();
                                                                              }));
        Disposables.push_back(machine->SubscribeToState<weapons::ReloadState>(
            CallbackType::OnExit, [this, gun](weapons::ReloadState&) {
                // Must be cleared before CheckLowAmmo below, which returns at once while a reload
                // runs.
                Reloading = false;
                // A new clip may blink again.
                if (IsActive(gun)) warningPlayed_ = false;
                CheckLowAmmo(gun);
            }));
    }
}

// Called on each observer tick and after a reload. Only the weapon in use can warn; for one that
// is put away the background returns to normal.
void GunBattleItemWidgetController::CheckLowAmmo(const EquipmentWeapon& gun) {
    if (Reloading) return;
    const auto& ammo = *gun.Gun->Ammunition;
    // Checking the clip size first avoids a division by zero, and the casts keep the fraction.
    // With a clip of 30, 12 rounds give 0.4 and count as low, while 13 give about 0.43 and do not.
    const bool low = ammo.ClipSize > 0 &&
                     static_cast<float>(ammo.InClip) / static_cast<float>(ammo.ClipSize) <= LowAmmoPart;
    if (low && IsActive(gun)) {
        // A finished blink leaves its tween stored, so later ticks do not start another and the
        // low colour stays. StopWarning clears it.
        if (!LowAmmoTween) StartWarning();
    } else {
        StopWarning();
    }
}

void GunBattleItemWidgetController::SetBackground(engine::Color color) {
    if (engine::Image* image = _Background ? _Background->Image() : nullptr) image->set_color(color);
}

// The blink plays once until a reload of the weapon in use ends. If the player switches away and
// back before that, the background goes straight to the low colour.
void GunBattleItemWidgetController::StartWarning() {
    SetBackground(Settings->NormalAmmoColor);
    if (warningPlayed_) {
        // Once per clip: after the blink the colour simply stays low.
        SetBackground(Settings->LowAmmoColor);
        return;
    }
    LowAmmoTween =
        engine::ColorTween(Settings->NormalAmmoColor, Settings->LowAmmoColor, Settings->OneTickDuration,
                           [this](engine::Color c) { SetBackground(c); });
    // With yoyo loops the last colour depends on whether the tick count is odd or even: 3 ticks
    // end on the low colour, 4 on the normal one. Setting it on completion makes both end low.
    LowAmmoTween->SetEase(engine::Ease::Linear)
        .SetLoops(Settings->TickCount, engine::Tween::LoopType::Yoyo)
        .OnComplete([this] { SetBackground(Settings->LowAmmoColor); });
    warningPlayed_ = true;
}

// Leaves warningPlayed_ alone, so stopping the blink does not by itself allow a new one.
void GunBattleItemWidgetController::StopWarning() {
    if (LowAmmoTween) LowAmmoTween->Kill();
    LowAmmoTween.reset();
    SetBackground(Settings->NormalAmmoColor);
}

// The running fade is killed first so that two fades never pull on the same opacity. The opacity
// moves over SelectFadeTime while the frame colour changes at once. Without a canvas group neither
// is touched.
void GunBattleItemWidgetController::SetSelected(bool selected) {
    if (!_CanvasGroup) return;
    if (selectFade_) selectFade_->Kill();
    selectFade_ = engine::Tweens::Fade(
        *_CanvasGroup, selected ? Settings->SelectedOpacity : Settings->DeselectedOpacity, SelectFadeTime);
    if (engine::Image* frame = _Frame ? _Frame->Image() : nullptr)
        frame->set_color(selected ? Settings->SelectedFrameColor : Settings->DeselectedFrameColor);
}

// The observer, both tweens' owners and the reload handlers hold `this`, so everything that could
// still call back is stopped here.
void GunBattleItemWidgetController::Dispose() {
    StopObserver();
    if (LowAmmoTween) LowAmmoTween->Kill();
    LowAmmoTween.reset();
    if (selectFade_) selectFade_->Kill();
    for (const auto& subscription : Disposables) subscription->Dispose();
    Disposables.clear();
}

// --- consumable nodes -------------------------------------------------------------------------------

ConsumableBattleItemWidgetController::ConsumableBattleItemWidgetController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> bus, ItemWidgetNode node)
    : InBattleItemWidgetNodeController(data, std::move(logger), std::move(bus), node) {
    if (ui::ItemWidgetView* view = node.ItemWidgetView) {
        engine::GameObject* root = view->gameObject();
        oolDownView = engine::Ref<movement::BattleUIButtonView>(
            root->GetComponentInChildren<movement::BattleUIButtonView>(true));
        // The node's button drives whichever strategy the consumable has.
        if (auto* button = root->GetComponentInChildren<ui::ButtonView>(true)) {
            // Subscribed once for the controller's life. The handlers hold the shared widget
            // rather than `this`, so UpdateController can swap strategies behind it without
            // subscribing again.
            press_ = button->OnPress.Subscribe([widget = _Widget] { widget->ButtonView->Press(); });
            release_ = button->OnRelease.Subscribe([widget = _Widget] { widget->ButtonView->Release(); });
        }
    }
}

// Used before each refresh and on disposal. The widget object itself is kept, because the button
// handlers and the next strategies use the same one.
void ConsumableBattleItemWidgetController::DisposeActivators() {
    for (const auto& strategy : ConsumablesActivators)
        if (strategy) strategy->Dispose();
    ConsumablesActivators.clear();
    _Widget->ButtonView->Dispose();
}

// Strategies of the previous refresh are released before anything else, even when there is no
// inventory to read. An item must pass three tests: it has consumable data, its group fits the
// slot, and the selected set has it equipped.
void ConsumableBattleItemWidgetController::UpdateController() {
    DisposeActivators();
    if (!Data->InventorySharedData || !Data->InventorySharedData->Inventory) return;
    const std::string itemType = node_NodeSetup ? node_NodeSetup->ItemType : std::string();
    const auto& set =
        Data->SelectedEquipmentData ? Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    const shared::protocol::EquipmentData* equipment = set ? set->EquipmentData.get() : nullptr;
    for (const auto& item : Data->InventorySharedData->Inventory->Items()) {
        auto consumable = item ? item->GetData<shared::protocol::ConsumableGamePlayData>() : nullptr;
        if (!consumable) continue;
        // rfind with position 0 only looks at the start, so this is a prefix test, stricter than
        // the search for weapons: "Weapon" fits "Weapon/Ranged/Primary/Rifle", "Primary" does not.
        if (GroupTextOf(*item).rfind(itemType, 0) != 0) continue;
        auto itemId = item->GetData<shared::protocol::IdIntData>();
        // Without a selected set there is no equipment, and the slot takes no item.
        if (!equipment || !equipment->GetEquippedItem(itemId.get())) continue;

        auto descriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(Data->IdData, itemId);
        auto wrapped = item->GetData<shared::protocol::WrappedDefinitionsData>();
        auto consume = wrapped ? wrapped->Get<shared::ItemConsumeDef>() : nullptr;
        auto activator =
            consume ? shared::DefinitionObjects::ActivationStrategyActivator<consumables::StrategyActivator>(
                          *consume)
                    : nullptr;
        // An item with no consume definition, activator or strategy gets no button action, but its
        // counts are still shown below.
        if (auto strategy = activator ? activator->Create(descriptor, _SignalBus) : nullptr) {
            ConsumablesActivators.push_back(strategy);
            strategy->SetupWidget(_Widget);
        }
        StopObserver();
        if (oolDownView) oolDownView->Init(wrapped ? wrapped->Definitions : nullptr, consumable);
        // An interval of 0 means every frame. The first pass does nothing, so the views are first
        // written on the next one. The callback shares ownership of the consumable data it reads.
        StartObserver(0.0f, [this, consumable](bool first) {
            if (first) return;
            for (const auto& ammo : ammoViews_) {
                if (!ammo) continue;
                ammo->set_CurrentCount(consumable->CurrentCount);
                // The last one already counts as low: 1 and 0 set the flag, 2 does not.
                ammo->set_LowAmmoColor(consumable->CurrentCount < 2);
                ammo->set_Amount(consumable->NetworkInventoryCount);
            }
            if (oolDownView) oolDownView->UpdateView(consumable);
        });
    }
}

// The observer stops first, as its pass uses this controller's views. Resetting the two
// subscriptions cuts the button off from the widget.
void ConsumableBattleItemWidgetController::Dispose() {
    StopObserver();
    DisposeActivators();
    press_.Reset();
    release_.Reset();
}

// --- consumables panel ------------------------------------------------------------------------------

void ConsumablesPanelController::AddWidget(std::int32_t itemId, ui::ConsumableWidgetView* view,
                                           std::shared_ptr<shared::protocol::ConsumableGamePlayData> data) {
    // Adding an item id again replaces its earlier widget and data.
    ConsumableWidgetViews[itemId] = Widget{engine::Ref<ui::ConsumableWidgetView>(view), std::move(data)};
}

// Looked up afresh on each call; null for an unknown id, a missing view or a widget without a
// shade.
ui::CoolDawnView* ConsumablesPanelController::ShadeOf(std::int32_t itemId) const {
    auto it = ConsumableWidgetViews.find(itemId);
    if (it == ConsumableWidgetViews.end() || !it->second.View) return nullptr;
    return it->second.View->gameObject()->GetComponentInChildren<ui::CoolDawnView>(true);
}

void ConsumablesPanelController::SetCooldown(const matchnet::match::UnitItemDescriptor& descriptor,
                                             const shared::ItemCooldownDef& cooldownDef) {
    if (!descriptor.ItemId) return;
    const std::int32_t itemId = descriptor.ItemId->Id;
    ui::CoolDawnView* shade = ShadeOf(itemId);
    // A cooldown of zero or less is ignored, which also keeps the division below valid. Without a
    // shade nothing is recorded, so CoolingDown stays false for the item.
    if (!shade || cooldownDef.Cooldown <= 0.0f) return;
    if (auto running = CoolDownMap.find(itemId); running != CoolDownMap.end()) running->second->Kill();
    shade->gameObject()->SetActive(true);
    const float cooldown = cooldownDef.Cooldown;
    // Shared so that the update callback can count it down after this method has returned.
    auto remaining = std::make_shared<float>(cooldown);
    engine::Ref<ui::CoolDawnView> ref(shade);
    // The tween's own value goes unused; it only provides the duration and the callbacks, while
    // the shade is worked out from the remaining time.
    auto tween = engine::Tweens::Float(1.0f, 0.0f, cooldown, [](float) {});
    tween->SetEase(engine::Ease::Linear)
        .SetLink(shade)
        .OnUpdate([ref, remaining, cooldown] {
            *remaining -= engine::Time::deltaTime();
            // The shade shows the part still left: 7.5 of 10 seconds give 0.75. The last frame can
            // overshoot below zero, hence the lower bound.
            if (ui::CoolDawnView* view = ref.get()) view->SetCoolDawn(std::max(*remaining, 0.0f) / cooldown);
        })
        .OnComplete([this, ref, itemId] {
            if (ui::CoolDawnView* view = ref.get()) view->gameObject()->SetActive(false);
            // Removing the entry is what makes CoolingDown report false again.
            CoolDownMap.erase(itemId);
        });
    CoolDownMap[itemId] = tween;
}

// Does nothing unless a cooldown is running. Otherwise it ends it early and leaves the shade as a
// finished cooldown would: empty and hidden.
void ConsumablesPanelController::ResetCoolDown(std::int32_t itemId) {
    auto running = CoolDownMap.find(itemId);
    if (running == CoolDownMap.end()) return;
    running->second->Kill();
    CoolDownMap.erase(running);
    if (ui::CoolDawnView* shade = ShadeOf(itemId)) {
        shade->SetCoolDawn(0.0f);
        shade->gameObject()->SetActive(false);
    }
}

// Reads the live data given to AddWidget; an unknown item, or one without view or data, is
// skipped.
void ConsumablesPanelController::Update(std::int32_t itemId) {
    auto it = ConsumableWidgetViews.find(itemId);
    if (it == ConsumableWidgetViews.end() || !it->second.View || !it->second.Data) return;
    if (auto* counter = it->second.View->gameObject()->GetComponentInChildren<ui::CounterView>(true))
        counter->set_Count(std::to_string(it->second.Data->CurrentCount) + "/" +
                           std::to_string(it->second.Data->NetworkInventoryCount));
}

// The cooldown tweens erase from CoolDownMap when they complete, so they have to be killed before
// the panel goes away.
void ConsumablesPanelController::Dispose() {
    if (_Delayed) _Delayed->Kill();
    for (auto& [id, tween] : CoolDownMap) tween->Kill();
    CoolDownMap.clear();
}

}  // namespace fox::battle::aim

// ConsumablesPanelController is not listed because it is a plain class without FOX_CLASS.
FOX_TYPE(fox::battle::aim::InBattleItemWidgetNodeController)
FOX_TYPE(fox::battle::aim::GunBattleItemWidgetController)
FOX_TYPE(fox::battle::aim::ConsumableBattleItemWidgetController)
