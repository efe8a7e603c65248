#pragma once

#include <memory>
#include <utility>

#include "core/signals/SignalBus.h"
#include "shared-logic/modules/ChallengeDef.h"
#include "shared-logic/records/ChallengeEvent.h"

namespace fox::menu {

using ChallengeDefinition = shared::ChallengeDef<shared::ChallengeType, shared::ChallengeParameterType>;

// Where handlers report what they saw; it only queues, so a handler never issues a command.
class IChallengeProgressEventSender {
public:
    virtual ~IChallengeProgressEventSender() = default;
    virtual void SendProgressEvent(const std::shared_ptr<shared::ChallengeEvent>& challengeEvent) = 0;
};

// Turns one kind of occurrence into progress events of one challenge type. One handler serves every
// running challenge of its type: the rules match each event against them by its parameters.
class ChallengeHandler {
public:
    ChallengeHandler(IChallengeProgressEventSender& eventSender,
                     std::shared_ptr<const ChallengeDefinition> def)
        : eventSender_(&eventSender), def_(std::move(def)) {}
    virtual ~ChallengeHandler() = default;
    ChallengeHandler(const ChallengeHandler&) = delete;
    ChallengeHandler& operator=(const ChallengeHandler&) = delete;

    IChallengeProgressEventSender& EventSender() const { return *eventSender_; }
    const ChallengeDefinition& Def() const { return *def_; }

    // Once, after the service has given it the bus.
    virtual void Setup() {}
    // Stops listening.
    virtual void Dispose() {}

    std::shared_ptr<core::SignalBus> SignalBus;

protected:
    // An event of the handler's type.
    void Report(std::int32_t amount, shared::ChallengeEvent::ParameterMap parameters = {}) const {
        auto event = std::make_shared<shared::ChallengeEvent>();
        event->ChallengeType = def_->ChallengeType;
        event->Amount = amount;
        event->Parameters = std::move(parameters);
        eventSender_->SendProgressEvent(event);
    }

private:
    IChallengeProgressEventSender* eventSender_;
    std::shared_ptr<const ChallengeDefinition> def_;
};

// A handler that hears one signal on the bus: each delivery that passes CheckConditions is one event.
template <class TSignal>
class EventOnSignalChallengeHandler : public ChallengeHandler {
public:
    using ChallengeHandler::ChallengeHandler;
    ~EventOnSignalChallengeHandler() override { EventOnSignalChallengeHandler::Dispose(); }

    void Setup() override {
        if (SignalBus)
            SignalBus->Subscribe<TSignal>(
                [this](const TSignal& signal) {
                    if (CheckConditions(signal)) SendEvent(signal);
                },
                this);
    }
    void Dispose() override {
        if (SignalBus) SignalBus->UnSubscribeFromAll(this);
    }

protected:
    virtual void SendEvent(const TSignal&) { Report(1); }
    virtual bool CheckConditions(const TSignal&) { return true; }
};

}  // namespace fox::menu
