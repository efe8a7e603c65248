#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/TeamData.h"
#include "ui/minimap/MiniMapSettings.h"

namespace fox::battle::hud {

// What the visibility service reads and writes of a unit.
class VisibilityDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(VisibilityDataGroup, "Gameplay.Features.MiniMap.VisibilityDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<NewVisibilityData> VisibilityData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<battle::TransformData> TransformData;
    std::shared_ptr<matchnet::protocol::UIScaleData> UIScaleData;
    FOX_DATA_GROUP(VisibilityDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(VisibilityData), FOX_GROUP_FIELD(TeamData),
                   FOX_GROUP_FIELD(EnemyDetectionData), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(TransformData), FOX_GROUP_FIELD(UIScaleData))

    std::int32_t Id() const { return IdData ? IdData->Id : -1; }
};

// What an evaluation reads of a unit, read once per evaluation rather than once per pair.
struct VisibilityUnit {
    const VisibilityDataGroup* Group = nullptr;
    std::int32_t Id = -1;
    bool IsRunning = false;
    // The root's place in the scene, and the data's own position function's answer.
    std::array<float, 3> TransformPosition{};
    std::array<float, 3> Position{};
    const std::vector<std::shared_ptr<rt::Object>>* PlayersInView = nullptr;

    // The positions only when a condition will read them (a running hostile, a shot since the last
    // evaluation): most evaluations compare none.
    void Read(const VisibilityDataGroup& group, bool transformPosition, bool position);
};

template <class T1, class T2>
struct TupleStruct {
    T1 Item1{};
    T2 Item2{};
};

// One way the local player's side learns of a hostile: (visible, seen directly) for an ally.
class IVisibilityCondition {
public:
    virtual ~IVisibilityCondition() = default;
    virtual TupleStruct<bool, bool> CheckVisibility(const VisibilityUnit& hostile, const VisibilityUnit& ally,
                                                    const VisibilityUnit& user) = 0;
    virtual void Refresh() {}
};

// A hostile that runs within the running range of the ally.
class RunningCondition final : public IVisibilityCondition {
public:
    explicit RunningCondition(ui::RunningVisibilitySettings settings)
        : _RunningVisibilitySettings(settings) {}
    TupleStruct<bool, bool> CheckVisibility(const VisibilityUnit& hostile, const VisibilityUnit& ally,
                                            const VisibilityUnit& user) override;

private:
    ui::RunningVisibilitySettings _RunningVisibilitySettings;
};

// A hostile the ally sees; seen directly when the ally is the local player.
class VisibilityCondition final : public IVisibilityCondition {
public:
    TupleStruct<bool, bool> CheckVisibility(const VisibilityUnit& hostile, const VisibilityUnit& ally,
                                            const VisibilityUnit& user) override;
    // Whether `viewer` sees the unit of `id` (its view list is indexed by id / 10).
    static bool Sees(const VisibilityUnit& viewer, std::int32_t id);
};

// Pushes (unit id, range) for every action of its kind it hears.
class IVisibilityAction {
public:
    virtual ~IVisibilityAction() = default;
    rt::Event<std::int32_t, float> OnAction;
};

template <class TSignal>
class VisibilityActionBase : public IVisibilityAction {
public:
    explicit VisibilityActionBase(std::shared_ptr<core::SignalBus> bus) : _SignalBus(std::move(bus)) {
        if (_SignalBus)
            link_ = _SignalBus->template SubscribeScoped<TSignal>(
                [this](const std::shared_ptr<TSignal>& s) {
                    if (s) OnSignal(*s);
                },
                this);
    }
    ~VisibilityActionBase() override = default;
    VisibilityActionBase(const VisibilityActionBase&) = delete;
    VisibilityActionBase& operator=(const VisibilityActionBase&) = delete;

protected:
    virtual void OnSignal(const TSignal& signal) = 0;
    void PushEvent(std::int32_t id, float distance) { OnAction.Invoke(id, distance); }

    std::shared_ptr<core::SignalBus> _SignalBus;

private:
    rt::ScopedSubscription link_;
};

// A shot shows its shooter within the shooting range.
class ShootVisibilityAction final : public VisibilityActionBase<matchnet::protocol::ShootNetworkSignal> {
public:
    ShootVisibilityAction(std::shared_ptr<core::SignalBus> bus, ui::ShootingVisibilitySettings settings)
        : VisibilityActionBase(std::move(bus)), _ShootingVisibilitySettings(settings) {}

protected:
    void OnSignal(const matchnet::protocol::ShootNetworkSignal& signal) override {
        if (signal.sourceId) PushEvent(signal.sourceId->Id, _ShootingVisibilitySettings.Distance);
    }

private:
    ui::ShootingVisibilitySettings _ShootingVisibilitySettings;
};

// A hostile that acted since the last evaluation within the action's range of the ally; the first
// action of a unit since the last refresh counts.
class ActionCondition final : public IVisibilityCondition {
public:
    ActionCondition(const std::shared_ptr<core::SignalBus>& bus, const ui::MiniMapSettings& settings);
    TupleStruct<bool, bool> CheckVisibility(const VisibilityUnit& hostile, const VisibilityUnit& ally,
                                            const VisibilityUnit& user) override;
    void Refresh() override { _ActionMap.clear(); }
    // (unit id, range) in the order the units first acted; kept in one buffer that is cleared.
    const std::vector<std::pair<std::int32_t, float>>& Actions() const { return _ActionMap; }

private:
    std::vector<std::unique_ptr<IVisibilityAction>> _Actions;
    std::vector<std::pair<std::int32_t, float>> _ActionMap;
};

// The conditions' checks, inline: the evaluation runs them for every pair of units.
inline float VisibilitySquaredDistance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

inline TupleStruct<bool, bool> RunningCondition::CheckVisibility(const VisibilityUnit& hostile,
                                                                 const VisibilityUnit& ally,
                                                                 const VisibilityUnit&) {
    if (!hostile.IsRunning) return {false, false};
    const float limit = _RunningVisibilitySettings.Distance;
    return {VisibilitySquaredDistance(hostile.TransformPosition, ally.TransformPosition) < limit * limit,
            false};
}

inline bool VisibilityCondition::Sees(const VisibilityUnit& viewer, std::int32_t id) {
    if (!viewer.PlayersInView || id < 0) return false;
    const auto slot = static_cast<std::size_t>(id / 10);
    return slot < viewer.PlayersInView->size() && (*viewer.PlayersInView)[slot] != nullptr;
}

inline TupleStruct<bool, bool> VisibilityCondition::CheckVisibility(const VisibilityUnit& hostile,
                                                                    const VisibilityUnit& ally,
                                                                    const VisibilityUnit& user) {
    const bool seen = Sees(ally, hostile.Id);
    return {seen, seen && ally.Group == user.Group};
}

inline TupleStruct<bool, bool> ActionCondition::CheckVisibility(const VisibilityUnit& hostile,
                                                                const VisibilityUnit& ally,
                                                                const VisibilityUnit&) {
    for (const auto& [known, range] : _ActionMap)
        if (known == hostile.Id)
            return {VisibilitySquaredDistance(hostile.Position, ally.Position) < range * range, false};
    return {false, false};
}

}  // namespace fox::battle::hud
