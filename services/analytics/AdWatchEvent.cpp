/*
 * Turns each advert step signal into an analytics event and fires it on the same bus it came from.
 * The constructor subscribes OnStep, which runs for as long as the subscription is held.
 */
#include "services/analytics/AdWatchEvent.h"

#include <string>

#include "menu/rewards/AdSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

namespace {

// The text goes out as the event's Source, so its spelling is part of the data; a value without a
// case gives its number.
std::string AdWatchSourceName(menu::AdSource source) {
    switch (source) {
        case menu::AdSource::Currency: return "Currency";
        case menu::AdSource::AdRewards: return "AdRewards";
        case menu::AdSource::ContrtactSlot: return "ContrtactSlot";
    }
    return std::to_string(static_cast<std::int32_t>(source));
}

}  // namespace

AdWatchEvent::AdWatchEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus), _ClientContextDataGroup(sources.ClientContextDataGroup) {
    // Without a bus there is no subscription, which is why OnStep uses the bus unchecked.
    if (_SignalBus) link_ = _SignalBus->Subscribe<&AdWatchEvent::OnStep>(this);
}

AdWatchEvent::~AdWatchEvent() = default;

void AdWatchEvent::OnStep(const menu::AdWatchStepSignal& signal) {
    auto event = std::make_shared<AdWatchEventSignal>();
    // Read afresh at each step, so a level gained meanwhile counts; 0 stands for experience data
    // not there yet.
    event->PlayerLevel = _ClientContextDataGroup && _ClientContextDataGroup->ExperienceData
                             ? _ClientContextDataGroup->ExperienceData->Level
                             : 0;
    event->Source = AdWatchSourceName(signal.Source);
    event->VideoStep = signal.Step;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::AdWatchEvent)
