#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "menu/goals/ChallengeHandlers.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/ChallengeModuleState.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class ChallengesModule;
class EndGamePlayerStatisticSharedLogicSignal;
class EndBattleSharedLogicSignal;
class BattleStartedSharedLogicSignal;
}  // namespace fox::shared

namespace fox::menu {

// Notices in play what the running challenges count and hands it to the rules as AddProgress
// commands. One handler per challenge type with a running challenge; what handlers report outside a
// battle becomes one command per event on the next frame, in order. A battle's events are held until
// the match's statistics are sent (the back-end backs them with the match host's report of that
// match), summed per challenge event, capped by those statistics, and issued right after them; a
// battle left early drops them. Loaded with the back-end services for the run.
class ChallengesService final : public core::CoreContextService, public IChallengeProgressEventSender {
    FOX_CLASS(ChallengesService, "Common.Features.Challenges.ChallengesService", core::CoreContextService)
    FOX_DEPENDENCIES(ChallengesService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_FrameEventProvider))
public:
    ChallengesService();
    ~ChallengesService() override;

    void Load() override;
    void Unload() override;

    void SendProgressEvent(const std::shared_ptr<shared::ChallengeEvent>& challengeEvent) override;

    shared::ChallengeModuleState::StateMap Challenges() const;
    std::string GetChallengeDescription(const ChallengeDefinition& def) const;

    // The handler of a type, while one lives.
    const ChallengeHandler* HandlerOf(shared::ChallengeType type) const;
    // Before Load: the table the handlers come from (tests).
    void UseHandlerTable(std::span<const ChallengeHandlerRow> table) { _HandlersTypes = table; }

    // Issues the queued events (each frame).
    void FlushProgressEvents();

private:
    void CreateHandlers();
    void AddChallengeHandler(const std::string& id);
    void TryRemoveChallengeHandler(const std::string& id);
    void OnChallengeStarted(const std::string& id);
    void OnChallengeCanceled(const std::string& id);
    void OnChallengeUpdated(const std::shared_ptr<shared::ChallengeState>& state);
    void PrintChallenges();
    void OnBattleStatistic(const shared::EndGamePlayerStatisticSharedLogicSignal& signal);
    std::shared_ptr<const ChallengeDefinition> DefOf(const std::string& id) const;

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<shared::ChallengesModule> _ChallengesModule;
    std::map<std::string, std::shared_ptr<const ChallengeDefinition>> _ChallengesDefs;
    std::span<const ChallengeHandlerRow> _HandlersTypes;
    std::map<shared::ChallengeType, std::unique_ptr<ChallengeHandler>> _ChallengeHandlers;
    std::deque<std::shared_ptr<shared::ChallengeEvent>> _ChallengeEventQueue;
    // The running battle's events, until its statistics.
    std::vector<std::shared_ptr<shared::ChallengeEvent>> _BattleEvents;
    rt::ScopedSubscriptions _links;  // last: they end before what the handlers use
};

}  // namespace fox::menu
