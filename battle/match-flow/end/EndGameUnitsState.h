/*
 * Defines a stage shot as a list of names plus a camera trigger. The base class does the placing
 * and recycling, while the two final classes differ only in the trigger they return; which names
 * they show is decided by whoever constructs them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/state-machines/IState.h"
#include "battle/match-flow/end/EndGameUnitsView.h"
#include "battle/match-flow/end/EndGameUnitsViewsPool.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::battle {

// A shot of the end-of-match stage: the named players' figures on the podium points, in order.
class EndGameUnitsState : public rt::Object, public IDataState {
    FOX_CLASS(EndGameUnitsState, "Gameplay.EndGame.EndGameUnitsState", rt::Object, IDataState)
public:
    using Completed = std::function<void(const std::vector<std::shared_ptr<EndGameUnitData>>&)>;

    // The order of the nicknames matters, since entry 0 goes to spawn point 0, entry 1 to point 1
    // and so on. View and pool may be null, as OnEnter and OnExit check them before use.
    EndGameUnitsState(std::vector<std::string> nicknames, EndGameUnitsView* view, EndGameUnitsViewsPool* pool,
                      Completed onComplete)
        : _Nicknames(std::move(nicknames)),
          _EndGameUnitsView(view),
          _EndGameUnitsViewsPool(pool),
          _OnComplete(std::move(onComplete)) {}

    // The result is passed to the stage animator as a trigger, so it has to match a trigger name
    // there.
    virtual std::string GetCameraStateName() const = 0;

    void OnEnter() override;
    void OnExit() override;
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}

    const std::vector<std::string>& Nicknames() const { return _Nicknames; }

private:
    std::vector<std::string> _Nicknames;
    engine::Ref<EndGameUnitsView> _EndGameUnitsView;
    engine::Ref<EndGameUnitsViewsPool> _EndGameUnitsViewsPool;
    // Receives the figures actually found in the pool, so its list can be shorter than the
    // nicknames. An empty function is allowed.
    Completed _OnComplete;
};

// The best three players.
class EndGameUnitsTopState final : public EndGameUnitsState {
    FOX_CLASS(EndGameUnitsTopState, "Gameplay.EndGame.EndGameUnitsTopState", EndGameUnitsState)
public:
    using EndGameUnitsState::EndGameUnitsState;
    std::string GetCameraStateName() const override { return "TopState"; }
};

// The local player's team, the local player first.
class EndGameUnitsTeamState final : public EndGameUnitsState {
    FOX_CLASS(EndGameUnitsTeamState, "Gameplay.EndGame.EndGameUnitsTeamState", EndGameUnitsState)
public:
    using EndGameUnitsState::EndGameUnitsState;
    std::string GetCameraStateName() const override { return "TeamState"; }
};

}  // namespace fox::battle
