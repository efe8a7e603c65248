/*
 * Generates the arsenal's item-state and marker classes from two macro lists, so that a class name
 * and its registered name come from a single entry. The generated markers carry no data: being
 * present in the processor data is their whole message. LockedByCurrency and LockedByLevel hold
 * values and are therefore written out by hand. ViewExtensions::ProcessButton looks markers up by
 * type to choose a button's state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "match-network/items/ArsenalItemState.h"
#include "match-network/items/ArsenalProcessorData.h"
#include "runtime/Object.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IData.h"

namespace fox::ui {

// The forms of an item's screen state (matchnet::ArsenalItemState).
#define FOX_ARSENAL_ITEM_STATES(X)        \
    X(AnyArsenalItemState)                \
    X(MaxLevelState)                      \
    X(InstallUpgradeItemState)            \
    X(DisabledArsenalItemState)           \
    X(EquipArsenalItemState)              \
    X(UnequipArsenalItemState)            \
    X(BuyConsumableArsenalItemState)      \
    X(CantUpgradeState)                   \
    X(GoToCasesState)                     \
    X(LockedArsenalItemState)             \
    X(LockedByLockedItemArsenalItemState) \
    X(UnlockArsenalItemState)             \
    X(UpgradeArsenalItemState)            \
    X(UpgradeIsLockedState)               \
    X(UpgradePreviewArsenalItemState)

// Inheriting the constructors lets a state be built with the arguments its base accepts. The #Cls
// part completes the registered name, so MaxLevelState becomes
// "MainMenu.Arsenal.States.MaxLevelState".
#define FOX_ARSENAL_STATE_DECLARE(Cls)                                              \
    class Cls final : public matchnet::ArsenalItemState {                           \
        FOX_CLASS(Cls, "MainMenu.Arsenal.States." #Cls, matchnet::ArsenalItemState) \
    public:                                                                         \
        using matchnet::ArsenalItemState::ArsenalItemState;                         \
    };
FOX_ARSENAL_ITEM_STATES(FOX_ARSENAL_STATE_DECLARE)
#undef FOX_ARSENAL_STATE_DECLARE

// The markers of a button's processor data. A marker's class name is also the name of the visual
// state a button takes for it.
class ArsenalMarker : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ArsenalMarker, "MainMenu.Arsenal.Markers.ArsenalMarker", rt::Object, shared::protocol::IData)
};

// An entry here yields the class and, through the .cpp, its FOX_TYPE line. ProcessButton reacts
// only to markers it checks by type, so a new entry alone changes no button there.
#define FOX_ARSENAL_MARKERS(X) \
    X(CanBuyConsumable)        \
    X(CantBuyConsumable)       \
    X(CanBuyUpgrade)           \
    X(CanEquip)                \
    X(CanUnEquip)              \
    X(CanUnlock)               \
    X(CantUnlock)              \
    X(CanUnlockUpgrade)        \
    X(CantUnlockUpgrade)       \
    X(CanUpgrade)              \
    X(Equipped)                \
    X(Blocked)                 \
    X(GoToCases)               \
    X(LockedByCards)           \
    X(LockedByFact)            \
    X(LockedByLockedItem)      \
    X(LockedByMaxLevel)        \
    X(UpgradeIsEquipped)       \
    X(UpgradeSameIsEquipped)

#define FOX_ARSENAL_MARKER_DECLARE(Cls)                                 \
    class Cls final : public ArsenalMarker {                            \
        FOX_CLASS(Cls, "MainMenu.Arsenal.Markers." #Cls, ArsenalMarker) \
    };
FOX_ARSENAL_MARKERS(FOX_ARSENAL_MARKER_DECLARE)
#undef FOX_ARSENAL_MARKER_DECLARE

// Not enough of a currency.
class LockedByCurrency final : public ArsenalMarker {
    FOX_CLASS(LockedByCurrency, "MainMenu.Arsenal.Markers.LockedByCurrency", ArsenalMarker)
public:
    // ProcessButton tests only that this marker is present; the cost it displays comes from
    // ItemCurrencyDef, not from these fields.
    std::int32_t CurrencyCount = 0;
    std::string CurrencyId;
};

// Locked until the player reaches a level.
class LockedByLevel final : public ArsenalMarker {
    FOX_CLASS(LockedByLevel, "MainMenu.Arsenal.Markers.LockedByLevel", ArsenalMarker)
public:
    // Spelled out because the constructor below would otherwise suppress the implicit default one.
    LockedByLevel() = default;
    explicit LockedByLevel(std::int32_t level) : Level(level) {}
    // ProcessButton writes this number into the container's lock view.
    std::int32_t Level = 0;
};

}  // namespace fox::ui
