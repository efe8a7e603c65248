/*
 * Listens on the signal bus for console requests and battle events and routes them two ways. The
 * match requests become network signals handed to the message sender, while a report request
 * creates a controller for a unit id, which shot and glow signals then feed and a frame callback
 * advances. Load makes the bus subscriptions; the controller map and the frame callback come only
 * with the first report request, and Unload drops them all.
 */
#include "devtools/console/GameCheatingContextService.h"

#include <utility>

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/TimerSignals.h"
#include "devtools/console/DevConsoleSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"

namespace fox::devtools {

namespace {
namespace protocol = matchnet::protocol;
}  // namespace

void GameCheatingContextService::Load() {
    auto& bus = *_SignalBus;
    links_ += bus.SubscribeScoped<battle::DevPlayForeverSignal>(
        [this](const battle::DevPlayForeverSignal&) {
            Send(std::make_shared<protocol::PlayForeverSignal>(), rt::TypeOf<protocol::PlayForeverSignal>());
        },
        this);
    links_ += bus.SubscribeScoped<DevForceEndGameSignal>(
        [this](const std::shared_ptr<DevForceEndGameSignal>&) {
            Send(std::make_shared<protocol::ForceEndGameSignal>(),
                 rt::TypeOf<protocol::ForceEndGameSignal>());
        },
        this);
    links_ += bus.SubscribeScoped<DevChangeGameLengthSignal>(
        [this](const std::shared_ptr<DevChangeGameLengthSignal>& s) {
            // The new length is read from the signal, so a null one ends here; the play-forever
            // and end-match handlers read nothing from theirs.
            if (!s) return;
            Send(std::make_shared<protocol::ChangeGameLengthSignal>(s->NewGameLength),
                 rt::TypeOf<protocol::ChangeGameLengthSignal>());
        },
        this);
    links_ += bus.SubscribeScoped<DevInfiniteConsSignal>(
        [this](const std::shared_ptr<DevInfiniteConsSignal>&) {
            Send(std::make_shared<protocol::InfiniteConsSignal>(),
                 rt::TypeOf<protocol::InfiniteConsSignal>());
        },
        this);
    links_ += bus.SubscribeScoped<ShootReportSignal>(
        [this](const std::shared_ptr<ShootReportSignal>& s) {
            if (s) StartReport(s->Id);
        },
        this);
    links_ += bus.SubscribeScoped<battle::weapons::ShootLocalSignal>(
        [this](const std::shared_ptr<battle::weapons::ShootLocalSignal>& s) {
            // A shot counts only for a unit whose report was asked for: before the first request
            // there is no map to search, and a shot without a source id gives no key.
            if (!_ShootReportControllers || !s || !s->SourceId) return;
            auto it = _ShootReportControllers->find(s->SourceId->Id);
            if (it != _ShootReportControllers->end()) it->second->ProcessShot(s->SourceId->Id);
        },
        this);
    links_ += bus.SubscribeScoped<battle::weapons::EnteredGlowSignal>(
        [this](const battle::weapons::EnteredGlowSignal& s) {
            if (!_ShootReportControllers) return;
            auto it = _ShootReportControllers->find(s.Id);
            if (it != _ShootReportControllers->end()) it->second->ProcessGlowEnter();
        },
        this);
}

void GameCheatingContextService::Unload() {
    // The subscriptions end before the map goes, so no handler or frame callback is left to use
    // it. Emptying the optional also lets a later StartReport subscribe to frames again.
    links_.Reset();
    update_.Reset();
    _ShootReportControllers.reset();
}

const ShootReportController* GameCheatingContextService::ReportOf(std::int32_t id) const {
    if (!_ShootReportControllers) return nullptr;
    // The map keeps ownership, so the returned pointer must not be held past Unload.
    auto it = _ShootReportControllers->find(id);
    return it == _ShootReportControllers->end() ? nullptr : it->second.get();
}

void GameCheatingContextService::Send(const core::ObjectPtr& signal, const rt::Type& type) {
    if (_MessageSender) _MessageSender->SendNetworkSignals(true, true, {signal}, type);
}

void GameCheatingContextService::StartReport(std::int32_t id) {
    // An empty optional also means that no frame callback exists yet: the first request sets up
    // both, and later units share that one callback.
    if (!_ShootReportControllers) {
        _ShootReportControllers.emplace();
        if (_UpdateProvider) update_ = _UpdateProvider->OnUpdate().Subscribe([this] { Tick(); });
    }
    // A repeated request for the same id keeps the running controller and the shots it has
    // collected.
    if (!_ShootReportControllers->contains(id))
        _ShootReportControllers->emplace(id, std::make_shared<ShootReportController>());
}

void GameCheatingContextService::Tick() {
    if (!_ShootReportControllers) return;
    const float frame = engine::Time::deltaTime();
    for (const auto& [id, controller] : *_ShootReportControllers) controller->Update(frame);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::GameCheatingContextService)
