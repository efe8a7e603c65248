#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "match-network/protocol/maps/HeatmapRecords.h"
#include "services/common/heatmap/HeatmapKeys.h"
#include "shared-logic/data/TeamData.h"

namespace fox::services::heatmap {

using HeatmapRecord = std::shared_ptr<matchnet::protocol::HeatMap::IHeatmapData>;

// Where agents hand their records.
class IHeatmapDataSubmitter {
public:
    virtual ~IHeatmapDataSubmitter() = default;
    virtual void SubmitData(const std::vector<HeatmapRecord>& records) = 0;
};

// Makes the agents of a collection filed under `key`.
class IAgentActivator {
public:
    virtual ~IAgentActivator() = default;
    virtual void ActivateAgents(const std::shared_ptr<IKey>& key) = 0;
};

// Produces records of one unit and hands them to its submitter.
class HeatmapSubmitterAgent {
public:
    HeatmapSubmitterAgent(std::shared_ptr<IHeatmapDataSubmitter> submitter, std::shared_ptr<IKey> key)
        : Submitter(std::move(submitter)), Key(std::move(key)) {}
    virtual ~HeatmapSubmitterAgent() = default;
    virtual void Submit() = 0;

    std::shared_ptr<IHeatmapDataSubmitter> Submitter;
    // Kept for the record; the records go to the submitter's controller whatever it says.
    std::shared_ptr<IKey> Key;
};

// Called on a timer.
class ILoopAgent {
public:
    virtual ~ILoopAgent() = default;
    virtual void Submit() = 0;
};

// Called by a condition listener.
class IListenerAgent {
public:
    virtual ~IListenerAgent() = default;
    virtual void Submit() = 0;
};

// One record of TRecord with where the unit stands now and its team.
template <class TRecord, class TAgentKind>
class UnitHeatmapAgent final : public HeatmapSubmitterAgent, public TAgentKind {
public:
    UnitHeatmapAgent(std::shared_ptr<IHeatmapDataSubmitter> submitter, std::shared_ptr<IKey> key,
                     std::shared_ptr<battle::TransformData> transform,
                     std::shared_ptr<shared::protocol::TeamData> team)
        : HeatmapSubmitterAgent(std::move(submitter), std::move(key)),
          _TransformData(std::move(transform)),
          _TeamData(std::move(team)) {}

    void Submit() override {
        if (!Submitter || !_TransformData) return;
        const auto p = _TransformData->Position ? _TransformData->Position() : std::array<float, 3>{};
        const std::uint8_t team = _TeamData ? _TeamData->Index : 0;
        Submitter->SubmitData({std::make_shared<TRecord>(std::vector<float>(p.begin(), p.end()), team)});
    }

private:
    std::shared_ptr<battle::TransformData> _TransformData;
    std::shared_ptr<shared::protocol::TeamData> _TeamData;
};

using PositionHeatmapAgent = UnitHeatmapAgent<matchnet::protocol::HeatMap::SimpleHeatmapData, ILoopAgent>;
using DeathHeatmapAgent = UnitHeatmapAgent<matchnet::protocol::HeatMap::DeathHeatmapData, IListenerAgent>;

}  // namespace fox::services::heatmap
