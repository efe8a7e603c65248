/*
 * Keeps at most one handler per challenge type and turns what the handlers report into progress
 * commands for the rules. Load reads the definitions, builds handlers for the current challenges
 * and follows the module's events to add or remove them later. Reports come back through
 * SendProgressEvent and part there: battle events wait in _BattleEvents for the match statistic,
 * the others go to _ChallengeEventQueue, which the frame update empties. OnBattleStatistic merges
 * the held events and cuts them down to the host's counts before sending; leaving a battle or
 * starting another discards them.
 */
#include "menu/goals/ChallengesService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "backend/commands/SharedLogicCommand.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "core/logging/ConsoleLog.h"
#include "menu/goals/ChallengeSignals.h"
#include "runtime/Format.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"

namespace fox::menu {

namespace {

using shared::ChallengeType;

// Events of one type with the same parameters advance the same challenges: one command serves them.
std::string ChallengeEventKey(const shared::ChallengeEvent& e) {
    // Type number 3 with parameter number 0 set to "X" gives "3|0=X". A null parameter map and an
    // empty one give the same key, the bare type number.
    std::string key = std::to_string(static_cast<std::int32_t>(e.ChallengeType));
    if (!e.Parameters.IsNull())
        for (const auto& [type, value] : *e.Parameters)
            key += "|" + std::to_string(static_cast<std::int32_t>(type)) + "=" + value.ValueOr(std::string());
    return key;
}

bool IsWinChallengeType(ChallengeType t) {
    return t == ChallengeType::Win || t == ChallengeType::WinOnMap || t == ChallengeType::WinMode;
}

bool IsPlayChallengeType(ChallengeType t) {
    return t == ChallengeType::Play || t == ChallengeType::PlayOnMap || t == ChallengeType::PlayMode;
}

}  // namespace

ChallengesService::ChallengesService() : _HandlersTypes(ChallengeHandlerTable()) {}

// The module links go first, so that no started challenge can add a handler while the loop walks
// the map.
ChallengesService::~ChallengesService() {
    _links.Reset();
    for (auto& [type, handler] : _ChallengeHandlers) handler->Dispose();
}

void ChallengesService::Load() {
    _ChallengesModule = _SharedLogic ? _SharedLogic->GetModule<shared::ChallengesModule>() : nullptr;
    if (!_ChallengesModule || !_SharedLogic->Container()) {
        core::ConsoleLog::LogError("ChallengesService: no challenges module");
        return;
    }
    // The definitions must be in place before CreateHandlers, since AddChallengeHandler finds a
    // challenge's type through them and silently skips an id it does not know.
    for (const auto& [id, def] : _ChallengesModule->GetChallengesDefs(*_SharedLogic->Container()))
        if (def) _ChallengesDefs[id] = def;
    CreateHandlers();
    if (_ChallengesModule->ChallengeStarted)
        _links += _ChallengesModule->ChallengeStarted->SubscribeScoped(
            [this](const std::string& id) { OnChallengeStarted(id); });
    if (_ChallengesModule->ChallengeCanceled)
        _links += _ChallengesModule->ChallengeCanceled->SubscribeScoped(
            [this](const std::string& id) { OnChallengeCanceled(id); });
    if (_ChallengesModule->ChallengeProgressUpdated)
        _links += _ChallengesModule->ChallengeProgressUpdated->SubscribeScoped(
            [this](const std::shared_ptr<shared::ChallengeState>& state) { OnChallengeUpdated(state); });
    if (_FrameEventProvider)
        _links += _FrameEventProvider->OnUpdate().Subscribe<&ChallengesService::FlushProgressEvents>(this);
    if (!_SignalBus) return;
    _SignalBus->Subscribe<battle::DevChallengeSignal>(
        [this](const std::shared_ptr<battle::DevChallengeSignal>&) { PrintChallenges(); }, this);
    _SignalBus->Subscribe<shared::EndGamePlayerStatisticSharedLogicSignal>(
        [this](const std::shared_ptr<shared::EndGamePlayerStatisticSharedLogicSignal>& s) {
            if (s) OnBattleStatistic(*s);
        },
        this);
    // A battle left before its end, or a new one, has no statistics for what was held.
    _SignalBus->Subscribe<shared::EndBattleSharedLogicSignal>(
        [this](const std::shared_ptr<shared::EndBattleSharedLogicSignal>& s) {
            // BattleEndData holds the result as a plain number, hence the cast of the enum value.
            if (s && s->BattleEndData &&
                s->BattleEndData->MatchResult == static_cast<std::int32_t>(shared::MatchResult::Leave))
                _BattleEvents.clear();
        },
        this);
    _SignalBus->Subscribe<shared::BattleStartedSharedLogicSignal>(
        [this](const std::shared_ptr<shared::BattleStartedSharedLogicSignal>&) { _BattleEvents.clear(); },
        this);
}

// Events still queued or held are dropped here, not sent. Dispose runs before the map is cleared,
// so the handlers stop listening while they still exist.
void ChallengesService::Unload() {
    _links.Reset();
    for (auto& [type, handler] : _ChallengeHandlers) handler->Dispose();
    _ChallengeHandlers.clear();
    _ChallengeEventQueue.clear();
    _BattleEvents.clear();
}

std::shared_ptr<const ChallengeDefinition> ChallengesService::DefOf(const std::string& id) const {
    const auto it = _ChallengesDefs.find(id);
    return it == _ChallengesDefs.end() ? nullptr : it->second;
}

void ChallengesService::CreateHandlers() {
    _ChallengeHandlers.clear();
    for (const auto& [id, state] : _ChallengesModule->CurrentChallengesCopy()) AddChallengeHandler(id);
}

// Safe to call for several challenges of one type: the first creates the handler and the later
// ones return early. The handler keeps the first challenge's definition, which does no harm to the
// others because Report takes only the type from it.
void ChallengesService::AddChallengeHandler(const std::string& id) {
    const auto def = DefOf(id);
    if (!def) return;
    const auto row = std::find_if(_HandlersTypes.begin(), _HandlersTypes.end(),
                                  [&](const ChallengeHandlerRow& r) { return r.Type == def->ChallengeType; });
    if (row == _HandlersTypes.end() || !row->Make) {
        // The one challenge stays uncounted; the others keep theirs.
        core::ConsoleLog::LogError(rt::Format("handler for challenge type {0} not implemented",
                                              std::string(shared::EnumName(def->ChallengeType))));
        return;
    }
    if (_ChallengeHandlers.contains(def->ChallengeType)) return;
    std::unique_ptr<ChallengeHandler> handler = row->Make(*this, def);
    // The bus has to be set before Setup, which subscribes through it and does nothing if it is
    // null.
    handler->SignalBus = _SignalBus;
    handler->Setup();
    _ChallengeHandlers.emplace(def->ChallengeType, std::move(handler));
}

// Removes the handler only when no unfinished challenge of the type is left. The challenge named
// by id must already be completed or gone from the module; otherwise the loop would find that very
// challenge and keep the handler.
void ChallengesService::TryRemoveChallengeHandler(const std::string& id) {
    const auto def = DefOf(id);
    if (!def) return;
    const auto handler = _ChallengeHandlers.find(def->ChallengeType);
    if (handler == _ChallengeHandlers.end()) return;
    for (const auto& [otherId, state] : _ChallengesModule->CurrentChallengesCopy()) {
        const auto other = DefOf(otherId);
        if (state && !state->Completed && other && other->ChallengeType == def->ChallengeType) return;
    }
    handler->second->Dispose();
    _ChallengeHandlers.erase(handler);
}

// The pointer is not owning: it is valid only until the type's handler is removed or the service
// unloads.
const ChallengeHandler* ChallengesService::HandlerOf(ChallengeType type) const {
    const auto it = _ChallengeHandlers.find(type);
    return it == _ChallengeHandlers.end() ? nullptr : it->second.get();
}

// The handler is in place before the signal goes out, so a listener that asks HandlerOf finds it.
void ChallengesService::OnChallengeStarted(const std::string& id) {
    AddChallengeHandler(id);
    if (_SignalBus) _SignalBus->FireSignal(ChallengeStartedSignal{id});
}

void ChallengesService::OnChallengeCanceled(const std::string& id) {
    TryRemoveChallengeHandler(id);
    if (_SignalBus) _SignalBus->FireSignal(ChallengeCanceledSignal{id});
}

void ChallengesService::OnChallengeUpdated(const std::shared_ptr<shared::ChallengeState>& state) {
    if (!state) return;
    const std::string id = state->Id.ValueOr(std::string());
    if (_SignalBus) _SignalBus->FireSignal(ChallengeUpdatedSignal{id, state->Progress, state->Completed});
    if (state->Completed) TryRemoveChallengeHandler(id);
}

// Handlers call this from within a bus delivery, so it only stores the event. Commands are issued
// later, from the frame update or the match statistic.
void ChallengesService::SendProgressEvent(const std::shared_ptr<shared::ChallengeEvent>& challengeEvent) {
    if (!challengeEvent) return;
    if (IsBattleChallengeType(challengeEvent->ChallengeType))
        _BattleEvents.push_back(challengeEvent);
    else
        _ChallengeEventQueue.push_back(challengeEvent);
}

void ChallengesService::FlushProgressEvents() {
    while (!_ChallengeEventQueue.empty()) {
        // The event leaves the queue before its command runs, so whatever is queued meanwhile
        // joins the back and is taken by the same loop.
        auto event = std::move(_ChallengeEventQueue.front());
        _ChallengeEventQueue.pop_front();
        backend::SharedLogicCommand::ChallengesModule::AddProgress(std::move(event));
    }
}

void ChallengesService::OnBattleStatistic(const shared::EndGamePlayerStatisticSharedLogicSignal& signal) {
    // A moved-from vector has no guaranteed content, so the clear makes it surely empty. Taking
    // the events before the null check means that a signal without a statistic discards them.
    std::vector<std::shared_ptr<shared::ChallengeEvent>> held = std::move(_BattleEvents);
    _BattleEvents.clear();
    if (!signal.MatchStatistic) return;
    const shared::MatchStatistic& statistic = *signal.MatchStatistic;
    // One event per distinct type and parameters, in the order first reported; a type that a running
    // challenge counts by its largest event keeps its events apart.
    std::set<ChallengeType> byLargest;
    for (const auto& [id, state] : Challenges())
        if (const auto def = DefOf(id);
            def && state && !state->Completed && def->CollectType == shared::CollectType::Max)
            byLargest.insert(def->ChallengeType);
    std::vector<std::pair<std::string, std::shared_ptr<shared::ChallengeEvent>>> merged;
    // The index makes a key unique where the largest event counts: kills of 3 and 5 stay two
    // events under "#0" and "#1" instead of becoming one of 8, which no single report ever
    // reached.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto& event = held[i];
        const std::string key =
            ChallengeEventKey(*event) +
            (byLargest.contains(event->ChallengeType) ? "#" + std::to_string(i) : std::string());
        const auto same =
            std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m.first == key; });
        // The first event of a key is copied, so the summing below changes the copy and not the
        // reported event.
        if (same == merged.end())
            merged.emplace_back(key, std::make_shared<shared::ChallengeEvent>(*event));
        else
            same->second->Amount += event->Amount;
    }
    // What the host counted bounds what the phone predicted: kills the host refused never count.
    std::int32_t killsLeft = std::max(statistic.Kills, 0);
    // A kill counts once for Kill and once for KillWeapon, so the two types must not draw on one
    // counter.
    std::int32_t weaponKillsLeft = killsLeft;
    std::int32_t assistsLeft = std::max(statistic.Assists, 0);
    const bool won = statistic.Result == shared::MatchResult::Win;
    for (auto& [key, event] : merged) {
        std::int32_t& amount = event->Amount;
        const ChallengeType type = event->ChallengeType;
        if (IsWinChallengeType(type) && !won) amount = 0;
        // A match is played or won once, however many signals reported it; merged duplicates are
        // cut back to 1.
        if (IsPlayChallengeType(type) || IsWinChallengeType(type)) amount = std::min(amount, 1);
        std::int32_t* left = type == ChallengeType::Kill         ? &killsLeft
                             : type == ChallengeType::KillWeapon ? &weaponKillsLeft
                             : type == ChallengeType::Assist     ? &assistsLeft
                                                                 : nullptr;
        // Events draw on the counter in the order first reported. With 5 kills counted by the host
        // and weapon events of 4 and 3, the first keeps 4 and the second is cut to 1. The max
        // keeps a negative amount from raising the counter. Types without a counter are not
        // bounded by the statistic.
        if (left) {
            amount = std::min(amount, *left);
            *left -= std::max(amount, 0);
        }
        if (amount > 0) backend::SharedLogicCommand::ChallengesModule::AddProgress(event);
    }
}

// Returns a copy, so callers can walk it while the module changes. Without a module it is empty,
// which lets OnBattleStatistic and PrintChallenges run without a check.
shared::ChallengeModuleState::StateMap ChallengesService::Challenges() const {
    return _ChallengesModule ? _ChallengesModule->CurrentChallengesCopy()
                             : shared::ChallengeModuleState::StateMap{};
}

std::string ChallengesService::GetChallengeDescription(const ChallengeDefinition&) const {
    return {};
}

// Answers DevChallengeSignal through the bus, with a line for each challenge that has a state. The
// text about having none depends on the map being empty, not on the states in it.
void ChallengesService::PrintChallenges() {
    const auto challenges = Challenges();
    std::string text = challenges.empty() ? "Don't have challenges" : "";
    for (const auto& [id, state] : challenges)
        if (state)
            text +=
                rt::Format("challengeId: {0} progress: {1} completed: {2} \n", id,
                           std::to_string(state->Progress), std::string(state->Completed ? "True" : "False"));
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(text));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ChallengesService)
