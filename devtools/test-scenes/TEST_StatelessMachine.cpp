/*
 * Start launches a coroutine that builds the control point and its state machine, then processes
 * the machine once per tick and copies the result into the editor's fields. Each team gets states
 * for taking, holding and being attacked, and their transitions read two shared things: the
 * point's capture points and its set of defenders. Update changes that set from the keyboard
 * between ticks, so a key press has its effect at a later tick. The state handlers and conditions
 * capture this object and reach the point through it, so the point must exist before the machine
 * runs.
 */
#include "devtools/test-scenes/TEST_StatelessMachine.h"

#include <algorithm>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "runtime/Format.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::devtools {

using core::ConsoleLog;
using matchnet::protocol::AttackedByTeamStateDescriptor;
using matchnet::protocol::CapturedByTeamStateDescriptor;
using matchnet::protocol::ControlPointState;
using matchnet::protocol::Defender;
using matchnet::protocol::NeutralStateDescriptor;
using matchnet::protocol::OwnedByTeamStateDescriptor;

namespace {

// Starting coefficients for the curve that turns the number of defenders into a multiplier for a
// tick's points.
matchnet::match::Equation DefaultDefenderFactor() {
    matchnet::match::Equation eq;
    eq.A0 = 101.0f;
    eq.A1 = 55.6f;
    eq.A2 = -10.9f;
    eq.A3 = 1.16f;
    eq.Div = 100.0f;
    eq.Mod = 1.0f;
    return eq;
}

}  // namespace

// The neutral descriptor is made once and kept, because PreviousIsNeutral recognises the neutral
// state by this very object.
TEST_StatelessMachine::TEST_StatelessMachine()
    : Eq(DefaultDefenderFactor()), _neutralState(std::make_shared<NeutralStateDescriptor>()) {}

// A copy takes the editor's fields; its point and machine are made at its own start.
TEST_StatelessMachine::TEST_StatelessMachine(const TEST_StatelessMachine& other)
    : engine::MonoBehaviour(other),
      PointsPerTick(other.PointsPerTick),
      CapturedPointsToFullCapture(other.CapturedPointsToFullCapture),
      TickMs(other.TickMs),
      CoolDawnPointsPerTick(other.CoolDawnPointsPerTick),
      CoolDawnPointsMax(other.CoolDawnPointsMax),
      Eq(other.Eq),
      Teams(other.Teams),
      _neutralState(std::make_shared<NeutralStateDescriptor>()) {}

void TEST_StatelessMachine::Start() {
    StartCoroutine(TickRoutine());
}

engine::Coroutine TEST_StatelessMachine::TickRoutine() {
    SetUpMachine();
    while (gameObject()->activeInHierarchy()) {
        // Whole seconds, as the tick is authored in milliseconds: 1999 ms is one second, 999 the next frame.
        const std::int32_t wholeSeconds = TickMs / 1000;
        co_await engine::WaitForSeconds(static_cast<float>(wholeSeconds));
        // Processed before the copies below, so the editor's fields show the state after this
        // tick.
        _Machine->Process();
        CurrentState = _Machine->CurrentState()->ToString();
        PrevState = _Machine->PreviousState()->ToString();
        Defenders.assign(DefenderSet().begin(), DefenderSet().end());
    }
}

// Builds the point first, then the neutral state, then every team's states, since AddTeam links
// its transitions to neutral.
void TEST_StatelessMachine::SetUpMachine() {
    _ControlPointState = std::make_shared<ControlPointState>(0);
    _Machine = std::make_unique<Machine>();
    const Descriptor neutral = _neutralState;
    _Machine->AddState(
        neutral, [] { ConsoleLog::Log("Process: Do nothing."); },
        [this](const Descriptor& descriptor) {
            _ControlPointState->CurrentStateDescriptor = descriptor;
            ConsoleLog::LogError("On Neutral state entered!");
            // Points survive only when the previous state was neutral as well. Coming from any
            // other state, or with no previous state yet, the count starts again from 0.
            if (!PreviousIsNeutral()) _ControlPointState->CurrentCapturePoints = 0;
        });
    _Machine->SetDefaultState(neutral);
    for (std::uint8_t team : Teams) AddTeam(team);
}

// Adds an owned and a captured state for the team, plus one attacked state for each other team.
// With teams 0 and 1 that makes three states per team, seven in the machine with neutral.
void TEST_StatelessMachine::AddTeam(std::uint8_t team) {
    const Descriptor neutral = _neutralState;
    const Descriptor owned = std::make_shared<OwnedByTeamStateDescriptor>(team);
    _Machine->AddState(owned, [this, team] { OwnedProcess(team); });
    // The check for an empty set is needed because all_of is true for no defenders, which would
    // let a deserted point be taken. One defender of another team blocks the transition too.
    _Machine->AddTransaction(neutral, owned, [this, team] {
        const auto& defenders = DefenderSet();
        return _ControlPointState->CurrentCapturePoints < static_cast<float>(CapturedPointsToFullCapture) &&
               !defenders.empty() &&
               std::all_of(defenders.begin(), defenders.end(),
                           [team](const auto& defender) { return defender->TeamIndex == team; });
    });
    _Machine->AddTransaction(owned, neutral,
                             [this] { return _ControlPointState->CurrentCapturePoints <= 0; });

    const Descriptor captured = std::make_shared<CapturedByTeamStateDescriptor>(team);
    _Machine->AddState(
        captured, [team] { ConsoleLog::Log(rt::Format("Process: Captured by team {0}.", team)); },
        [this](const Descriptor& descriptor) {
            _ControlPointState->CurrentStateDescriptor = descriptor;
            ConsoleLog::LogError("On Captured state enter!");
            // Cuts off whatever went over the threshold: with a full capture at 15, a count of
            // 15.6 becomes 15, so every attack starts from the same total.
            _ControlPointState->CurrentCapturePoints = static_cast<float>(CapturedPointsToFullCapture);
        });
    _Machine->AddTransaction(
        owned, captured,
        [this, team] {
            const auto& defenders = DefenderSet();
            return _ControlPointState->CurrentCapturePoints >=
                       static_cast<float>(CapturedPointsToFullCapture) &&
                   std::all_of(defenders.begin(), defenders.end(),
                               [team](const auto& defender) { return defender->TeamIndex == team; });
        },
        [this] {
            LogAwards("<color=blue>OnOwnedToCapturedEnded</color>", "Capture initiate", "Capture assist");
        });

    for (std::uint8_t attacker : Teams) {
        if (attacker == team) continue;
        // The descriptor names both the holder and the attacker, so with three teams a captured
        // point has two separate attacked states.
        const Descriptor attacked = std::make_shared<AttackedByTeamStateDescriptor>(team, attacker);
        // Runs the same step as the owned state, counted for the holder: attackers alone wear the
        // points down and holders alone win them back.
        _Machine->AddState(attacked, [this, team] { OwnedProcess(team); });
        // A single defender of the attacking team is enough, even while the holder's defenders are
        // still on the point.
        _Machine->AddTransaction(captured, attacked, [this, attacker] {
            ConsoleLog::Log("<b>Check CapturedToAttackedCondition</b>");
            const auto& defenders = DefenderSet();
            return std::any_of(defenders.begin(), defenders.end(),
                               [attacker](const auto& defender) { return defender->TeamIndex == attacker; });
        });
        _Machine->AddTransaction(
            attacked, neutral,
            [this] {
                ConsoleLog::Log("<b>Check AttackedToNeutralCondition</b>");
                return _ControlPointState->CurrentCapturePoints <= 0;
            },
            [this] {
                LogAwards("<color=blue>OnAttackedToNeutralTransactionEnded</color>", "Neutral Initiate",
                          "Neutral assist");
            });
        _Machine->AddTransaction(
            attacked, captured,
            [this] {
                ConsoleLog::Log("<b>Check AttackedBackToCapturedCondition</b>");
                // Strictly more than full, because capture leaves the count at exactly full: at 15
                // of 15 an attack that has only begun must not count as beaten off.
                return _ControlPointState->CurrentCapturePoints >
                       static_cast<float>(CapturedPointsToFullCapture);
            },
            [this] {
                LogAwards("<color=blue>OnAttackedToCapturedTransactionEnded</color>", "Capture point back",
                          "Capture point back");
            });
    }
}

// Moves the capture points by one tick for the given team. With defenders present their number
// sets the speed; on an empty point a cooldown runs out first, then the points drift.
void TEST_StatelessMachine::OwnedProcess(std::uint8_t team) {
    ConsoleLog::Log(rt::Format("Process: Owned by team <b>{0}</b>", team));
    auto& point = *_ControlPointState;
    const auto& defenders = DefenderSet();
    if (!defenders.empty()) {
        // Anyone on the point restarts the cooldown, so the drift needs an unbroken run of empty
        // ticks.
        point.CoolDawnPoints = 0;
        // The curve is fed all defenders, whichever team they belong to; the branches below decide
        // the sign.
        const float factor =
            Eq.GetValue(static_cast<float>(defenders.size())) * static_cast<float>(PointsPerTick);
        const auto ofTeam = std::count_if(defenders.begin(), defenders.end(), [team](const auto& defender) {
            return defender->TeamIndex == team;
        });
        // Only a one-sided point moves. With two defenders of the team and one of another, neither
        // branch applies and the count stays as it was.
        if (static_cast<std::size_t>(ofTeam) == defenders.size()) {
            point.CurrentCapturePoints += factor;
        } else if (ofTeam == 0) {
            point.CurrentCapturePoints -= factor;
        }
        return;
    }
    // With a step of 1 and a maximum of 3, three empty ticks raise the cooldown from 0 to 3 and
    // the fourth is the first to drift.
    if (point.CoolDawnPoints < CoolDawnPointsMax) {
        point.CoolDawnPoints += CoolDawnPointsPerTick;
        return;
    }
    // A point being taken drifts back; a captured one under attack recovers.
    point.CurrentCapturePoints +=
        PreviousIsNeutral() ? -static_cast<float>(PointsPerTick) : static_cast<float>(PointsPerTick);
}

// Tells the owned state from the attacked one inside OwnedProcess: owned is entered only from
// neutral, attacked only from captured. The comparison is by pointer, and no previous state counts
// as not neutral.
bool TEST_StatelessMachine::PreviousIsNeutral() const {
    const auto& previous = _Machine->PreviousState();
    return previous && previous->StateDescriptor == Descriptor(_neutralState);
}

void TEST_StatelessMachine::LogAwards(const char* header, const char* first, const char* other) {
    ConsoleLog::Log(header);
    // The first defender in the set's own iteration order gets the main award and the rest get the
    // other one. With nobody on the point only the header is logged.
    bool isFirst = true;
    for (const auto& defender : DefenderSet()) {
        ConsoleLog::LogWarning(rt::Format("Award unit: {0} from team {1} for {2}",
                                          defender->UnitId->ToString(), defender->TeamIndex,
                                          isFirst ? first : other));
        isFirst = false;
    }
}

void TEST_StatelessMachine::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Before the routine's first tick there is no point to stand on.
    if (!_ControlPointState) return;
    // Reacts to the press, not to holding the key, so each press adds one defender. Additions come
    // before removals: 1 and Q in the same frame leave no defender of team 0.
    if (Input::GetKeyDown(KeyCode::Alpha1)) AddDefender(0);
    if (Input::GetKeyDown(KeyCode::Alpha2)) AddDefender(1);
    if (Input::GetKeyDown(KeyCode::Q)) RemoveDefenders(0);
    if (Input::GetKeyDown(KeyCode::W)) RemoveDefenders(1);
}

void TEST_StatelessMachine::AddDefender(std::uint8_t team) {
    // Every defender holds an id object of its own, so all of them are set members though all say 0.
    DefenderSet().insert(std::make_shared<Defender>(std::make_shared<shared::protocol::IdIntData>(0), team));
}

void TEST_StatelessMachine::RemoveDefenders(std::uint8_t team) {
    auto& defenders = DefenderSet();
    for (auto it = defenders.begin(); it != defenders.end();) {
        if ((*it)->TeamIndex == team) {
            // erase returns the element after the removed one, so the iterator moves forward by
            // hand only when nothing was erased.
            it = defenders.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TEST_StatelessMachine)
