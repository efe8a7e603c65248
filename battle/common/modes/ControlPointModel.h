#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "match-network/state/ControlPointLevelView.h"
#include "runtime/Object.h"

namespace fox::battle::modes {

enum class PointState : std::int32_t { Neutral = 0, InCapture = 1, Captured = 2, Attacked = 3 };
const char* PointStateName(PointState state);

// The mirrored state of one point; replaced, never edited in place, so readers may keep a copy.
struct PointCaptureState {
    float Points = 0.0f;
    std::optional<std::uint8_t> Team;
    PointState State = PointState::Neutral;
    bool IsCapturingPaused = false;
    bool IsCapturingStarted = false;
    engine::Ref<matchnet::ControlPointLevelView> ViewsContainer;
};

// A point's descriptor read once per entry: its state, the team holding or capturing the point (the
// holder of an attacked point) and, for an attacked point, the attacker.
struct DescriptorInfo {
    PointState State = PointState::Neutral;
    bool Present = false;
    std::optional<std::uint8_t> Holder;
    std::optional<std::uint8_t> Attacker;
};
DescriptorInfo Classify(const matchnet::protocol::IControlPointStateDescriptor* descriptor);

// What a point's controllers and markers share.
class ControlPointViewData final : public rt::Object {
    FOX_CLASS(ControlPointViewData, "GamePlay.ControlPoints.ControlPointViewData", rt::Object)
public:
    ControlPointViewData(std::uint8_t id, std::string name) : ControlPointId(id), Name(std::move(name)) {}

    engine::Vector3 WorldPosition;
    std::shared_ptr<battle::HealthDataGroup> HealthDataGroup;
    std::uint8_t ControlPointId = 0;
    std::string Name;
    float ControlPointsFillAmount = 0.0f;
    std::shared_ptr<matchnet::protocol::IControlPointStateDescriptor> Descriptor;
    DescriptorInfo DescriptorKind;
    std::uint8_t AllyTeamId = 0;
    float ControlPointRadius = 0.0f;

    void PushData(std::shared_ptr<battle::HealthDataGroup> group) { HealthDataGroup = std::move(group); }
};

// The point log's entries.
struct ICPEvent {
    virtual ~ICPEvent() = default;
};
struct CPEntered final : ICPEvent {
    CPEntered(std::int32_t id, std::uint8_t team) : PlayerId(id), TeamEntered(team) {}
    std::int32_t PlayerId;
    std::uint8_t TeamEntered;
};
struct CPLeaved final : ICPEvent {
    CPLeaved(std::int32_t id, std::uint8_t team) : PlayerId(id), TeamLeaved(team) {}
    std::int32_t PlayerId;
    std::uint8_t TeamLeaved;
};
struct CPStateChanged final : ICPEvent {
    explicit CPStateChanged(PointState state) : NewState(state) {}
    PointState NewState;
};
struct CPPopulationCorrected final : ICPEvent {
    std::vector<std::int32_t> RemovedIds;
    std::vector<std::int32_t> AddedIds;
};

// A printable picture of a point for the developer console.
class PointStatusSummary {
public:
    PointStatusSummary(std::optional<std::uint8_t> owner, PointState state,
                       std::map<std::uint8_t, std::vector<std::int32_t>> players)
        : TeamOwner(owner), PlayersOnPoint(std::move(players)), State(state) {}

    std::optional<std::uint8_t> TeamOwner;
    std::map<std::uint8_t, std::vector<std::int32_t>> PlayersOnPoint;
    PointState State;
    bool ShowAlternative = false;
    std::string AlternativeMessage;

    void ModifyWithEvent(const ICPEvent* e);
    // Gives the alternative message once when one is set.
    std::string ToString();
};

}  // namespace fox::battle::modes
