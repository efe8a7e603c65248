/*
 * Decides which inventory items and weapon upgrades get a badge, and when it lights or goes out.
 * The constructor loads the stored counts, creates the providers, registers them through the
 * callback and subscribes the handlers last. Grant signals set a count to 1, and click, view and
 * unlock signals set it to 0. Item providers are filed by item id, and upgrade providers by base
 * upgrade and then by path, so one signal can reach a whole group. The counts are saved when the
 * menu scene unloads and when the app quits.
 */
#include "menu/badges/ItemBadgeController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/badges/BadgeSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu::badges {

namespace {

using ItemPtr = std::shared_ptr<shared::protocol::Item>;

// "SCOPE_RED_2" names the upgrade item "SCOPE_RED".
std::string BadgeUpgradeNameOf(const std::string& levelled) {
    // Cuts at the last underscore without checking that a number follows, so a name listed without
    // a level, such as "SCOPE_RED", would come out as "SCOPE".
    const auto at = levelled.rfind('_');
    return at == std::string::npos ? levelled : levelled.substr(0, at);
}

// An empty result means that the item names no base upgrade. No group is filed under an empty
// base, so looking one up with it finds nothing.
std::string BadgeReferenceOf(const shared::protocol::Item& item) {
    auto reference = shared::inventory::DefinitionOf<shared::ItemReferenceDef>(item);
    return reference ? reference->Reference.ValueOr(std::string()) : std::string();
}

}  // namespace

ItemBadgeController::ItemBadgeController(std::shared_ptr<core::Context> context,
                                         std::shared_ptr<core::SignalBus> signalBus,
                                         std::shared_ptr<shared::InventoryModule> inventoryModule,
                                         std::shared_ptr<core::IStorage> storage,
                                         engine::Ref<core::UnityEventProvider> frameEventProvider,
                                         RegisterProviderCallback registerProvider)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _Storage(std::move(storage)),
      _FrameEventProvider(std::move(frameEventProvider)),
      _InventoryModule(std::move(inventoryModule)),
      _RegisterProvider(std::move(registerProvider)) {
    // Stays in the body, after the initialisers, because it uses the inventory, the storage, the
    // callback and the inner bus.
    CreateProviders();
}

ItemBadgeController::~ItemBadgeController() {
    Dispose();
}

void ItemBadgeController::Dispose() {
    // The quit link and the bus handlers both call into this object, so both have to end before
    // its members do.
    _links.Reset();
    InnerSignalBus->UnSubscribeFromAll(this);
}

// An id with no stored count starts at 0, and asking for it does not add it to the map.
std::int32_t ItemBadgeController::StartValueOf(const std::string& id) const {
    const auto found = _ItemBadgeStartValue.find(id);
    return found == _ItemBadgeStartValue.end() ? 0 : found->second;
}

void ItemBadgeController::CreateProviders() {
    if (_Storage)
        _ItemBadgeStartValue = _Storage->LoadData<StartValues>(ItemBadgeStartValueKey, StartValues{});
    const auto inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    if (inventory) {
        for (const ItemPtr& item : inventory->Items()) {
            if (!item) continue;
            const auto group = shared::inventory::GroupDefOf(*item);
            // One arm is a temporary, so the expression yields a vector of its own, and the
            // reference keeps that alive for this pass of the loop.
            const auto& groups = group ? group->GroupArray() : std::vector<std::string>{};
            // The first group decides whether the item gets a badge at all. The empty test has to
            // come first, as front needs an element.
            if (groups.empty() || !_AvailableItemGroupsStart.contains(groups.front())) continue;
            const std::string& id = shared::inventory::DefIdOf(*item);
            // The slot is the last group but one: {"a", "b", "c"} gives "b". An item with a single
            // group gets an empty slot.
            const std::string slot = groups.size() >= 2 ? groups[groups.size() - 2] : std::string();
            auto provider = std::make_shared<ItemBadgeNotificationProvider>(id, slot, StartValueOf(id));
            // A second inventory item with the same slot and id is refused by path, so it neither
            // replaces the first in the map nor creates upgrade providers again.
            if (!_RegisterProvider || !_RegisterProvider(provider)) continue;
            _ItemBadgeProviderMap[id] = provider;
            CreateUpgradeProviders(item, id, slot);
        }
    }
    // Has to wait until both maps are filled, since they tell which stored ids are still in use.
    DropUnknownStartValues();
    if (_FrameEventProvider)
        _links += _FrameEventProvider->OnAppQuit().Subscribe<&ItemBadgeController::SaveStartValues>(this);
    SubscribeHandlers();
}

void ItemBadgeController::CreateUpgradeProviders(const ItemPtr& weapon, const std::string& weaponId,
                                                 const std::string& weaponSlot) {
    auto compatible = shared::inventory::DefinitionOf<shared::ItemCompatibleGroupsDef>(*weapon);
    if (!compatible || compatible->CompatibleUpgrades.IsNull()) return;
    // The module and its inventory are not tested again, because the caller's loop runs only when
    // both exist.
    const auto& inventory = *_InventoryModule->Inventory();
    for (const auto& entry : *compatible->CompatibleUpgrades) {
        // Levels of one upgrade share a name: "SCOPE_RED_1" and "SCOPE_RED_2" both give
        // "SCOPE_RED". The second then has the same path for this weapon and is refused, which
        // leaves one badge per weapon and upgrade.
        const std::string name = BadgeUpgradeNameOf(entry.ValueOr(std::string()));
        const ItemPtr upgrade = shared::inventory::FirstWithDefId(inventory, name);
        const std::string base = upgrade ? BadgeReferenceOf(*upgrade) : std::string();
        // Covers both a missing upgrade item and one without a base; the base is the key under
        // which signals look for the group.
        if (base.empty()) {
            std::string warning = "Badges: " + weaponId;
            warning += "'s upgrade \"";
            warning += name;
            warning += "\" is not in the inventory or names no base upgrade; no badge for it";
            core::ConsoleLog::LogWarning(warning);
            continue;
        }
        UpgradeGroup& group = _UpgradeBadgeProviderMap[base];
        const std::string& upgradeId = shared::inventory::DefIdOf(*upgrade);
        const auto upgradeGroup = shared::inventory::GroupDefOf(*upgrade);
        const auto& upgradeGroups = upgradeGroup ? upgradeGroup->GroupArray() : std::vector<std::string>{};
        // The upgrade's last group becomes the slot type. It is part of the path, and TrySetValue
        // later looks for it among the weapon's slot groups.
        auto provider = std::make_shared<UpgradeBadgeNotificationProvider>(
            weaponId, weaponSlot, upgradeGroups.empty() ? std::string() : upgradeGroups.back(), upgrade,
            StartValueOf(upgradeId), shared::inventory::FirstWithDefId(inventory, base), weapon);
        // One upgrade fits many weapons: a provider per weapon, under its own path.
        if (_RegisterProvider(provider)) group.emplace(provider->Path(), std::move(provider));
    }
}

// With stored counts for A and B but a provider only for A, B is removed and named in the warning.
// An upgrade's id counts as known if at least one weapon has a provider for it.
void ItemBadgeController::DropUnknownStartValues() {
    std::set<std::string, std::less<>> upgradeIds;
    for (const auto& [base, group] : _UpgradeBadgeProviderMap)
        for (const auto& [path, provider] : group) upgradeIds.insert(provider->UpgradeId());
    std::string dropped;
    std::size_t count = 0;
    for (auto it = _ItemBadgeStartValue.begin(); it != _ItemBadgeStartValue.end();) {
        if (_ItemBadgeProviderMap.contains(it->first) || upgradeIds.contains(it->first)) {
            ++it;
            continue;
        }
        // count++ yields 0 for the first id, so the separator appears only from the second on.
        dropped += (count++ ? ", " : "") + it->first;
        // erase returns the next valid iterator, which is why the loop header does not advance.
        it = _ItemBadgeStartValue.erase(it);
    }
    if (count)
        core::ConsoleLog::LogWarning("Badges: dropped the stored counts of " + std::to_string(count) +
                                     " items no longer in the inventory: " + dropped);
}

const ItemBadgeNotificationProvider* ItemBadgeController::ItemProvider(const std::string& itemId) const {
    const auto found = _ItemBadgeProviderMap.find(itemId);
    return found == _ItemBadgeProviderMap.end() ? nullptr : found->second.get();
}

// Items without a provider, such as those of a group that gets no badges, are passed over.
void ItemBadgeController::SetItem(const ItemPtr& item, std::int32_t value) {
    if (!item) return;
    const auto found = _ItemBadgeProviderMap.find(shared::inventory::DefIdOf(*item));
    if (found != _ItemBadgeProviderMap.end()) found->second->SetValue(value);
}

// Puts out the badge of each upgrade filed under this base, on each weapon it fits.
void ItemBadgeController::ClearGroup(const std::string& baseItemId) {
    const auto found = _UpgradeBadgeProviderMap.find(baseItemId);
    if (found == _UpgradeBadgeProviderMap.end()) return;
    // Uses SetValue because TrySetValue refuses once the upgrade is unlocked, and a badge must
    // still go out then.
    for (auto& [id, provider] : found->second) provider->SetValue(0);
}

void ItemBadgeController::ClearGroupOf(const ItemPtr& upgrade) {
    if (upgrade) ClearGroup(BadgeReferenceOf(*upgrade));
}

// Each handler is subscribed with this as its owner, the key by which Dispose removes them all.
// Signals that come as shared pointers are tested for null first.
void ItemBadgeController::SubscribeHandlers() {
    auto& bus = *InnerSignalBus;
    bus.Subscribe<NewItemForUnlockSignal>(
        [this](const NewItemForUnlockSignal& s) {
            const auto found = _ItemBadgeProviderMap.find(s.ItemName);
            // Sets 1 instead of adding, so a repeated grant does not raise the count.
            if (found != _ItemBadgeProviderMap.end()) found->second->SetValue(1);
        },
        this);
    bus.Subscribe<NewUpgradeForUnlockSignal>(
        [this](const std::shared_ptr<NewUpgradeForUnlockSignal>& s) {
            // The signal's UpgradeId is looked up among the base ids, so it reaches all upgrades
            // of that base. A null signal takes the same way out as an unknown id.
            const auto found =
                s ? _UpgradeBadgeProviderMap.find(s->UpgradeId) : _UpgradeBadgeProviderMap.end();
            if (found == _UpgradeBadgeProviderMap.end()) return;
            // TrySetValue lights the badge only on weapons that are unlocked and take the slot
            // type; the same upgrade stays unlit on the others.
            for (auto& [id, provider] : found->second) provider->TrySetValue(1);
        },
        this);
    bus.Subscribe<ui::WeaponClickSignal>([this](const ui::WeaponClickSignal& s) { SetItem(s.Item, 0); },
                                         this);
    bus.Subscribe<BodyPartClickSignal>([this](const BodyPartClickSignal& s) { SetItem(s.Item, 0); }, this);
    bus.Subscribe<ui::ConsumableClickSignal>(
        [this](const ui::ConsumableClickSignal& s) { SetItem(s.Item, 0); }, this);
    // The badges of one base go out together, so a click on one upgrade also clears its siblings.
    bus.Subscribe<ui::UpgradeClickSignal>([this](const ui::UpgradeClickSignal& s) { ClearGroupOf(s.Item); },
                                          this);
    bus.Subscribe<UnlockUpgradeLocalSignal>(
        [this](const UnlockUpgradeLocalSignal& s) { ClearGroup(s.BaseItemId); }, this);
    bus.Subscribe<ui::UpgradeViewedSignal>(
        [this](const std::shared_ptr<ui::UpgradeViewedSignal>& s) {
            if (s) ClearGroupOf(s->Item);
        },
        this);
    bus.Subscribe<core::UnloadedSceneSignal>(
        [this](const core::UnloadedSceneSignal& s) {
            // Other scenes also raise this signal; only leaving the menu saves.
            if (s.UnloadedSceneType == core::SceneType::Menu) SaveStartValues();
        },
        this);
}

void ItemBadgeController::SaveStartValues() {
    if (!_Storage) return;
    // Emptied first, because the maximum below would otherwise keep an old 1 after its badge went
    // out.
    _ItemBadgeStartValue.clear();
    for (const auto& [id, provider] : _ItemBadgeProviderMap)
        _ItemBadgeStartValue[id] = provider->ReadonlyValue().Value();
    for (const auto& [base, group] : _UpgradeBadgeProviderMap)
        for (const auto& [path, provider] : group) {
            // The weapons of one upgrade share its stored count: lit if lit on any of them.
            std::int32_t& stored = _ItemBadgeStartValue[provider->UpgradeId()];
            // A new entry starts at 0, so weapons with 0 and 1 store 1. On the next start each
            // weapon is offered that 1, and TrySetValue decides which of them take it.
            stored = std::max(stored, provider->ReadonlyValue().Value());
        }
    _Storage->SaveData(ItemBadgeStartValueKey, _ItemBadgeStartValue);
}

}  // namespace fox::menu::badges
