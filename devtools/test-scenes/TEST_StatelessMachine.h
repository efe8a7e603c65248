#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"
#include "match-network/protocol/controlpoints/ControlPointState.h"
#include "match-network/protocol/controlpoints/Defender.h"
#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/data/Equation.h"
#include "match-network/protocol/states/StatelessMachine.h"

namespace fox::devtools {

// One control point run through a capture law of its own on the shared state machine, without a
// match: keys 1 and 2 put a defender of team 0 or 1 on it, Q and W take every defender of that team
// off, and each tick logs the conditions asked, the states entered and the awards. The tick waits
// `TickMs` / 1000 whole seconds (below 1000 ms, the next frame).
class TEST_StatelessMachine final : public engine::MonoBehaviour {
    FOX_CLASS(TEST_StatelessMachine, "TEST_StatelessMachine", engine::MonoBehaviour)
public:
    using Descriptor = std::shared_ptr<matchnet::protocol::IControlPointStateDescriptor>;
    using Machine = matchnet::protocol::states::StatelessMachine<Descriptor>;

    TEST_StatelessMachine();
    TEST_StatelessMachine(const TEST_StatelessMachine& other);

    std::int32_t PointsPerTick = 1;
    std::int32_t CapturedPointsToFullCapture = 15;
    std::int32_t TickMs = 1000;
    std::int32_t CoolDawnPointsPerTick = 1;
    std::int32_t CoolDawnPointsMax = 3;
    matchnet::match::Equation Eq;
    std::vector<std::uint8_t> Teams{0, 1};

    // Copied after every tick, for the editor.
    std::string CurrentState;
    std::string PrevState;
    std::vector<std::shared_ptr<matchnet::protocol::Defender>> Defenders;

    const std::shared_ptr<matchnet::protocol::ControlPointState>& ControlPoint() const {
        return _ControlPointState;
    }
    const std::unique_ptr<Machine>& StateMachine() const { return _Machine; }

    void Start() override;
    void Update() override;

private:
    engine::Coroutine TickRoutine();
    void SetUpMachine();
    void AddTeam(std::uint8_t team);
    void OwnedProcess(std::uint8_t team);
    bool PreviousIsNeutral() const;
    void AddDefender(std::uint8_t team);
    void RemoveDefenders(std::uint8_t team);
    matchnet::protocol::ControlPointState::DefenderSet& DefenderSet() {
        return *_ControlPointState->Defenders;
    }
    void LogAwards(const char* header, const char* first, const char* other);

    std::unique_ptr<Machine> _Machine;
    std::shared_ptr<matchnet::protocol::ControlPointState> _ControlPointState;
    std::shared_ptr<matchnet::protocol::NeutralStateDescriptor> _neutralState;
};

}  // namespace fox::devtools
