/*
 * Keeps one table of the rules signal classes and answers lookups and construction requests from
 * it. The table is built on first use by whichever public method is called first, and building an
 * entry also registers the class with the serializer, so text mode depends on one of these methods
 * having run. Classes() serves a second list copied from the table, while Create() goes through
 * Find() and then tries the constructors of the entry it gets. Both lists are unchanged once
 * built, so the spans and pointers handed out stay valid until static destruction.
 */
#include "shared-logic/signals/SharedLogicSignals.h"

#include <algorithm>

#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/CaseIsReadySharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ChooseAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

namespace fox::shared {
namespace {

// Builds the table row of class T and, as a side effect, registers T as a case of the
// ISharedLogicSignal union. It is meant to run once per class, which the static table in Table()
// ensures.
template <class T>
SharedLogicSignalClass Entry() {
    // Text mode finds a union value by its case's class name.
    Serializer::RegisterUnionCase<ISharedLogicSignal, T>();
    // The command starts as nullopt, which is what a class without a Console member keeps.
    NamedClass named{&rt::TypeOf<T>(), std::nullopt};
    // The check is made at compile time, so a signal gets a command just by declaring a static
    // Console. UnlockAllSharedLogicSignal yields "unlock_all"; SetAvatarIdSharedLogicSignal has no
    // Console and skips the assignment.
    if constexpr (requires { T::Console; }) named.ConsoleCommands = T::Console.ConsoleCommand;
    return SharedLogicSignalClass{named, ConstructorsOf<T>()};
}

// A function-local static avoids any dependence on the initialization order of other files, and
// the language guarantees that concurrent first calls build it once.
const std::vector<SharedLogicSignalClass>& Table() {
    // Braced initializers are evaluated from left to right, so the registrations run in the order
    // of the lines.
    static const std::vector<SharedLogicSignalClass> table{
        Entry<AddAchievementKeysSharedLogicSignal>(),
        Entry<AddExperienceSharedLogicSignal>(),
        Entry<AutoAddStorageKeysSharedLogicSignal>(),
        Entry<ChangeItemCountSharedLogicSignal>(),
        Entry<EquipItemSharedLogicSignal>(),
        Entry<EquipUpgradeSharedLogicSignal>(),
        Entry<RefillStorageKeysSharedLogicSignal>(),
        Entry<RequestMissedAutoKeysSharedLogicSignal>(),
        Entry<SelectDefaultEquipmentSharedLogicSignal>(),
        Entry<SetAvatarIdSharedLogicSignal>(),
        Entry<SharedLogicTestSignal>(),
        Entry<UnEquipUpgradeSharedLogicSignal>(),
        Entry<UnlockUpgradeSharedLogicSignal>(),
        Entry<UpdateLeagueScoresSharedLogicSignal>(),
        Entry<UpgradeItemLevelSharedLogicSignal>(),
        Entry<BuyShopItemSharedLogicSignal>(),
        Entry<InitShopSharedLogicSignal>(),
        Entry<UpdateShopTabSharedLogicSignal>(),
        Entry<ConstructCaseSharedLogicSignal>(),
        Entry<CaseIsReadySharedLogicSignal>(),
        Entry<GiveAllSharedLogicSignal>(),
        Entry<NotEnoughCurrencySharedLogicSignal>(),
        Entry<UnlockItemSharedLogicSignal>(),
        Entry<NextRewardLevelSharedLogicSignal>(),
        Entry<UnlockAllSharedLogicSignal>(),
        Entry<AdRewardSharedLogicSignal>(),
        Entry<ForceShowOfferSignals>(),
        Entry<ForceHideAllOfferSignals>(),
        Entry<InitContractsSharedLogicSignal>(),
        Entry<EndGamePlayerStatisticSharedLogicSignal>(),
        Entry<GameLoadedSharedLogicSignal>(),
        Entry<EndBattleSharedLogicSignal>(),
        Entry<BattleStartedSharedLogicSignal>(),
        Entry<UpdateDoublePriceCooldownSharedLogicSignal>(),
        Entry<ChooseAdRewardSharedLogicSignal>(),
        Entry<InitAdRewardSharedLogicSignal>(),
        Entry<ConsoleCaseRewardSetTimerSignal>(),
        Entry<AdLobbyRewardSharedLogicSignal>(),
    };
    return table;
}

// Copies the Class part of each row into a vector of its own, because a span needs NamedClass
// objects that lie next to each other and in Table() the constructors lie between them. Going
// through Table() means this list also triggers the registrations.
const std::vector<NamedClass>& NamedClasses() {
    static const std::vector<NamedClass> classes = [] {
        std::vector<NamedClass> out;
        for (const SharedLogicSignalClass& c : Table()) out.push_back(c.Class);
        return out;
    }();
    return classes;
}

}  // namespace

std::span<const SharedLogicSignalClass> SharedLogicSignals::All() {
    return Table();
}

std::span<const NamedClass> SharedLogicSignals::Classes() {
    return NamedClasses();
}

// A linear scan that compares addresses, not names: it relies on rt::TypeOf giving the same Type
// object for a class each time. The result points into the static table, so the caller must not
// delete it.
const SharedLogicSignalClass* SharedLogicSignals::Find(const rt::Type& type) {
    const std::vector<SharedLogicSignalClass>& table = Table();
    auto it = std::find_if(table.begin(), table.end(),
                           [&type](const SharedLogicSignalClass& c) { return c.Class.Type == &type; });
    return it == table.end() ? nullptr : &*it;
}

// With SetAvatarIdSharedLogicSignal and the single int 7, the one constructor fits and AvatarId
// becomes 7. With no values, or with a text, the result is null.
std::shared_ptr<ISharedLogicSignal> SharedLogicSignals::Create(const rt::Type& type,
                                                               std::span<const ParseValue> values) {
    const SharedLogicSignalClass* signalClass = Find(type);
    if (signalClass == nullptr) return nullptr;
    // Order matters: the first fit wins. A constructor takes exactly its own number of values, so
    // neither missing nor surplus values are tolerated.
    for (const SignalConstructor& constructor : signalClass->Constructors)
        if (auto signal = constructor.TryCreate(values)) return signal;
    return nullptr;
}

}  // namespace fox::shared
