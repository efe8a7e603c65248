/*
 * Passes the stored length of the last session to the rules as the game loads, then turns their
 * day reports into analytics signals. The constructor subscribes, reads and clears the stored
 * length, hooks pause and quit, and fires the load signal last. From then on SaveSessionTime keeps
 * the length ready for the next start, while OnReportForDays gathers the figures from the modules.
 * Without the bus or the progression module no day is reported; the other sources may be missing
 * and leave zeros.
 */
#include "services/analytics/ProgressionStatusEvent.h"

#include <array>

#include "engine/settings/PlayerPrefs.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"

namespace fox::services::analytics {

ProgressionStatusEvent::ProgressionStatusEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus),
      _ClientData(sources.ClientContextDataGroup),
      _ProgressionModule(sources.Module<shared::ProgressionModule>()),
      _ExperienceModule(sources.Module<shared::ExperienceModule>()),
      _InventoryModule(sources.Module<shared::InventoryModule>()) {
    // Subscribed before the load signal goes out below, so that a report raised while that signal
    // is being handled is heard.
    if (_ProgressionModule && _ProgressionModule->ReportForDaysAction)
        links_ += _ProgressionModule->ReportForDaysAction->SubscribeScoped(
            [this](const std::int32_t& count) { OnReportForDays(count); });
    _LoadTime = AnalyticsEventSources::LocalNow();
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    if (prefs.HasKey(PreviouSsessionSecondsTotal))
        _PrevoiusSessionSecondTotal = prefs.GetInt(PreviouSsessionSecondsTotal);
    // Cleared once read: if this session ends with neither a pause nor a quit, the next start
    // reads 0 instead of reporting the older length again.
    prefs.SetInt(PreviouSsessionSecondsTotal, 0);
    prefs.Save();
    if (core::UnityEventProvider* frames = sources.Frames()) {
        // The flag is ignored, so the time is saved whichever value the pause event carries.
        links_ += frames->OnAppPause().Subscribe([this](bool) { SaveSessionTime(); });
        links_ += frames->OnAppQuit().Subscribe([this] { SaveSessionTime(); });
    }
    if (!_SignalBus) return;
    auto loaded = std::make_shared<shared::GameLoadedSharedLogicSignal>();
    loaded->CurrentUserLocalTime = AnalyticsEventSources::LocalNow().Ticks();
    loaded->PrevoiusSessionSecondsAmount = _PrevoiusSessionSecondTotal;
    _SignalBus->FireSignal(loaded);
}

ProgressionStatusEvent::~ProgressionStatusEvent() = default;

void ProgressionStatusEvent::SaveSessionTime() {
    // Measured by the local clock from the load, so paused time counts too. Each save replaces the
    // one before: a pause at 100 s and a quit at 250 s leave 250, not 350.
    const double seconds = (AnalyticsEventSources::LocalNow() - _LoadTime).TotalSeconds();
    // A clock set back to before the load gives a negative span; the stored value then stays as it
    // is.
    if (seconds <= 0) return;
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    prefs.SetInt(PreviouSsessionSecondsTotal, static_cast<std::int32_t>(seconds));
    prefs.Save();
}

void ProgressionStatusEvent::OnReportForDays(std::int32_t count) {
    if (!_SignalBus || !_ProgressionModule) return;
    // Day 0 is the current day and the rest count back: with 10 days since install and a count of
    // 3, the events carry 10, 9 and 8. The totals are the present ones in each event, not those of
    // the past day.
    for (std::int32_t day = 0; day < count; ++day) {
        // Read by position further down, so the order hard, soft, real must stay.
        std::array<CurrencyCounter, 3> counters{{
            {"CURRENCY_HARD", shared::CurrencyType::CURRENCY_HARD, 0},
            {"CURRENCY_SOFT", shared::CurrencyType::CURRENCY_SOFT, 0},
            {"CURRENCY_REAL", shared::CurrencyType::CURRENCY_REAL, 0},
        }};
        const auto& inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
        if (inventory)
            for (const auto& item : inventory->Items()) {
                const auto def =
                    item ? shared::inventory::DefinitionOf<shared::protocol::ItemDef>(*item) : nullptr;
                if (!def) continue;
                const auto currency = item->GetData<shared::protocol::CurrencyData>();
                // A currency whose item or data is missing keeps its 0.
                for (CurrencyCounter& counter : counters)
                    // What was ever gained, not the balance.
                    if (def->Id.HasValue() && counter.CurrencyString == *def->Id && currency)
                        counter.Amount = currency->GainedValue;
            }
        auto event = std::make_shared<ProgressionStatusEventSignal>();
        event->DaySinceInstall = _ProgressionModule->DaySinceInstall() - day;
        event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
        event->HardTotal = counters[0].Amount;
        event->SoftTotal = counters[1].Amount;
        event->PremiumTotal = counters[2].Amount;
        event->SecondsInGame = _ProgressionModule->SecondsInGame();
        event->BattleTotal = _ProgressionModule->BattleTotal();
        event->SessionTotal = _ProgressionModule->SessionTotal();
        event->PlayerPowerTotal = _ClientData && _ClientData->TotalRPData && _ClientData->TotalRPData->TotalRP
                                      ? _ClientData->TotalRPData->TotalRP()
                                      : 0;
        _SignalBus->FireSignal(event);
    }
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::ProgressionStatusEvent)
