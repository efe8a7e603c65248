/*
 * Translates bus signals into challenge progress events and lists which handler class serves which
 * challenge type. The handlers inherit their subscription from EventOnSignalChallengeHandler; they
 * differ in the signal they take, in CheckConditions, which filters deliveries, and in SendEvent,
 * which picks the amount and the parameter that the rules match on. One signal can feed several
 * handlers, so a won match may yield play and win events side by side. ChallengeHandlerTable ties
 * the classes to their types through MakeChallengeHandler, and IsBattleChallengeType tells the
 * service which events to hold for the match statistic.
 */
#include "menu/goals/ChallengeHandlers.h"

#include <array>
#include <string>
#include <utility>

#include "backend/services/DropCurrencyLocalSignal.h"
#include "battle/common/signals/AchievementSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "menu/rewards/AdSignals.h"

namespace fox::menu::handlers {

using shared::ChallengeParameterType;
using shared::ChallengeType;
using Parameters = shared::ChallengeEvent::ParameterMap;
using battle::hud::AchievementLocalSignal;

// The value is taken by copy and moved into the map, so the event does not depend on the signal's
// strings after delivery.
Parameters OneParameter(ChallengeParameterType type, std::string value) {
    Parameters parameters;
    parameters[type] = std::move(value);
    return parameters;
}

// Uses both inherited defaults: a PlayOnMapSignal, won or lost, counts 1 and carries no
// parameters.
class PlayChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;
};

// Counts lost matches too. The map travels as a parameter, so one handler serves challenges for
// different maps and the rules sort out which of them advance.
class PlayOnMapChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::PlayOnMapSignal& s) override {
        Report(1, OneParameter(ChallengeParameterType::Map, s.Map));
    }
};

class PlayModeChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::PlayOnMapSignal& s) override {
        Report(1, OneParameter(ChallengeParameterType::Mode, s.Mode));
    }
};

// Adds only the filter; the inherited SendEvent then reports 1 without parameters.
class WinChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    bool CheckConditions(const battle::PlayOnMapSignal& s) override { return s.IsWin; }
};

// Needs both overrides: the condition drops lost matches, and the parameter lets the rules tell
// one map from another.
class WinOnMapChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    bool CheckConditions(const battle::PlayOnMapSignal& s) override { return s.IsWin; }
    void SendEvent(const battle::PlayOnMapSignal& s) override {
        Report(1, OneParameter(ChallengeParameterType::Map, s.Map));
    }
};

class WinModeChallengeHandler final : public EventOnSignalChallengeHandler<battle::PlayOnMapSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    bool CheckConditions(const battle::PlayOnMapSignal& s) override { return s.IsWin; }
    void SendEvent(const battle::PlayOnMapSignal& s) override {
        Report(1, OneParameter(ChallengeParameterType::Mode, s.Mode));
    }
};

// One signal can carry several kills, so the amount is its KillCount and not 1. A count of 0 is
// still reported; the service drops it when it sends the battle's events.
class KillChallengeHandler final : public EventOnSignalChallengeHandler<battle::KillStatisticSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::KillStatisticSignal& s) override { Report(s.KillCount); }
};

// Hears the same signal as KillChallengeHandler, so a kill can be reported once under each type.
// That is why the service bounds the two types with separate counters.
class KillWeaponChallengeType final : public EventOnSignalChallengeHandler<battle::KillStatisticSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::KillStatisticSignal& s) override {
        Report(s.KillCount, OneParameter(ChallengeParameterType::WeaponType, s.KillWeaponType));
    }
};

// Passes on achievements of whatever name, with the name as the parameter. An "Assist" can
// therefore be reported here and by AssistChallengeHandler, under two different types.
class AchievementChallengeHandler final : public EventOnSignalChallengeHandler<AchievementLocalSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const AchievementLocalSignal& s) override {
        Report(1, OneParameter(ChallengeParameterType::AchieveType, s.AchievementType));
    }
};

class EarnCurrencyChallengeHandler final
    : public EventOnSignalChallengeHandler<backend::DropCurrencyLocalSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    // Spending and items that are not currencies are left out: an added "CURRENCY_KEYS" passes,
    // while an id without that prefix does not.
    bool CheckConditions(const backend::DropCurrencyLocalSignal& s) override {
        return s.IsAdd() && s.Id.starts_with("CURRENCY");
    }
    void SendEvent(const backend::DropCurrencyLocalSignal& s) override {
        Report(s.Amount, OneParameter(ChallengeParameterType::CurrencyType, s.Id));
    }
};

// Health and armour count together and no parameter is set: 30 health and 20 armour report 50. The
// two handlers below split the same signal into its parts.
class HealChallengeHandler final
    : public EventOnSignalChallengeHandler<battle::consumables::HealLocalSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::consumables::HealLocalSignal& s) override {
        Report(s.HealthHeal + s.ArmorHeal);
    }
};

class HealArmorChallengeHandler final
    : public EventOnSignalChallengeHandler<battle::consumables::HealLocalSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    // A heal that restored health alone reports 0 here. Such an event adds nothing when the
    // service merges it and is not sent by itself.
    void SendEvent(const battle::consumables::HealLocalSignal& s) override {
        Report(s.ArmorHeal, OneParameter(ChallengeParameterType::HealType, "Armor"));
    }
};

class HealHealthChallengeHandler final
    : public EventOnSignalChallengeHandler<battle::consumables::HealLocalSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    void SendEvent(const battle::consumables::HealLocalSignal& s) override {
        Report(s.HealthHeal, OneParameter(ChallengeParameterType::HealType, "Hp"));
    }
};

// The advert service tells of skipped and finished adverts; a failed one is no watch.
class AdChallengeHandler final : public EventOnSignalChallengeHandler<AdWatchedSignal> {
public:
    using EventOnSignalChallengeHandler::EventOnSignalChallengeHandler;

protected:
    bool CheckConditions(const AdWatchedSignal& s) override { return s.ShowResult != AdShowResult::Failed; }
};

// Counts the achievements of a set of names.
class SeveralAchievementChallengeHandler : public EventOnSignalChallengeHandler<AchievementLocalSignal> {
public:
    // The span does not own the names, so the array behind it must outlive the handler. The arrays
    // below have static storage and meet this; a local array would leave the span dangling.
    SeveralAchievementChallengeHandler(IChallengeProgressEventSender& eventSender,
                                       std::shared_ptr<const ChallengeDefinition> def,
                                       std::span<const std::string_view> handled)
        : EventOnSignalChallengeHandler(eventSender, std::move(def)), HandledAchievement(handled) {}

protected:
    // Names are compared whole, so "CriticalAssist" counts as an assist only because it is listed
    // itself. A match reports 1 without parameters, which lets the names of one set add up in a
    // single event.
    bool CheckConditions(const AchievementLocalSignal& s) override {
        for (std::string_view name : HandledAchievement)
            if (name == s.AchievementType) return true;
        return false;
    }
    std::span<const std::string_view> HandledAchievement;
};

// The sizes are written out: a name too many does not compile, but a name too few leaves an empty
// one at the end, which would match an achievement with an empty type.
constexpr std::array<std::string_view, 2> kAssistAchievements{"Assist", "CriticalAssist"};
constexpr std::array<std::string_view, 2> kGrenadeAchievements{"BoomDestroyer", "BoomMaster"};
constexpr std::array<std::string_view, 3> kInvaderAchievements{
    "CapturePointToCapturedInitiator", "CapturePointToCapturedAssist", "CapturePointBackToCaptured"};

// Fixes the name set, which leaves the two-argument constructor that MakeChallengeHandler calls.
// The grenade and invader handlers are built the same way.
class AssistChallengeHandler final : public SeveralAchievementChallengeHandler {
public:
    AssistChallengeHandler(IChallengeProgressEventSender& sender,
                           std::shared_ptr<const ChallengeDefinition> def)
        : SeveralAchievementChallengeHandler(sender, std::move(def), kAssistAchievements) {}
};

class GrenadeChallengeHandler final : public SeveralAchievementChallengeHandler {
public:
    GrenadeChallengeHandler(IChallengeProgressEventSender& sender,
                            std::shared_ptr<const ChallengeDefinition> def)
        : SeveralAchievementChallengeHandler(sender, std::move(def), kGrenadeAchievements) {}
};

class InvaderChallengeHandler final : public SeveralAchievementChallengeHandler {
public:
    InvaderChallengeHandler(IChallengeProgressEventSender& sender,
                            std::shared_ptr<const ChallengeDefinition> def)
        : SeveralAchievementChallengeHandler(sender, std::move(def), kInvaderAchievements) {}
};

// Each instantiation is a plain function with the signature of ChallengeHandlerRow::Factory, so
// its address fits into the constant table. The result converts to a pointer to the base, whose
// virtual destructor makes deleting through it valid.
template <class THandler>
std::unique_ptr<ChallengeHandler> MakeChallengeHandler(IChallengeProgressEventSender& sender,
                                                       std::shared_ptr<const ChallengeDefinition> def) {
    return std::make_unique<THandler>(sender, std::move(def));
}

}  // namespace fox::menu::handlers

namespace fox::menu {

std::span<const ChallengeHandlerRow> ChallengeHandlerTable() {
    using namespace handlers;
    using T = shared::ChallengeType;
    // The array is static, so the returned span stays valid for the whole run. A row too few would
    // leave a last row with a null Make, which AddChallengeHandler refuses. A new challenge type
    // needs its row here, or its challenges stay uncounted.
    static constexpr std::array<ChallengeHandlerRow, 17> rows{{
        {T::Play, &MakeChallengeHandler<PlayChallengeHandler>},
        {T::PlayOnMap, &MakeChallengeHandler<PlayOnMapChallengeHandler>},
        {T::PlayMode, &MakeChallengeHandler<PlayModeChallengeHandler>},
        {T::Win, &MakeChallengeHandler<WinChallengeHandler>},
        {T::WinOnMap, &MakeChallengeHandler<WinOnMapChallengeHandler>},
        {T::WinMode, &MakeChallengeHandler<WinModeChallengeHandler>},
        {T::Kill, &MakeChallengeHandler<KillChallengeHandler>},
        {T::KillWeapon, &MakeChallengeHandler<KillWeaponChallengeType>},
        {T::Achieve, &MakeChallengeHandler<AchievementChallengeHandler>},
        {T::Earn, &MakeChallengeHandler<EarnCurrencyChallengeHandler>},
        {T::Heal, &MakeChallengeHandler<HealChallengeHandler>},
        {T::HealArmor, &MakeChallengeHandler<HealArmorChallengeHandler>},
        {T::HealHealth, &MakeChallengeHandler<HealHealthChallengeHandler>},
        {T::Ad, &MakeChallengeHandler<AdChallengeHandler>},
        {T::Assist, &MakeChallengeHandler<AssistChallengeHandler>},
        {T::Grenade, &MakeChallengeHandler<GrenadeChallengeHandler>},
        {T::Invader, &MakeChallengeHandler<InvaderChallengeHandler>},
    }};
    return rows;
}

// Names the exceptions, so a type added later counts as a battle type by default. Its events then
// wait for a match statistic and are lost when a new battle starts; a type that is earned in the
// menu has to be listed here.
bool IsBattleChallengeType(shared::ChallengeType type) {
    return type != shared::ChallengeType::Earn && type != shared::ChallengeType::Ad;
}

}  // namespace fox::menu
