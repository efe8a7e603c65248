#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/common/heatmap/HeatmapAgents.h"
#include "services/common/heatmap/HeatmapSerialization.h"
#include "services/common/heatmap/SimpleHeatmapStorage.h"

namespace fox::services::heatmap {

class HeatmapSystem;

// Turns a collection's records into bytes for its system.
class HeatmapBakingController : public IHeatmapDataSubmitter {
public:
    HeatmapBakingController(std::shared_ptr<IKey> key, std::weak_ptr<HeatmapSystem> system,
                            std::shared_ptr<IAgentActivator> activator)
        : _Key(std::move(key)), _System(std::move(system)), _Activator(std::move(activator)) {}

    virtual void Start() = 0;
    virtual void Stop() = 0;
    const std::shared_ptr<IKey>& Key() const { return _Key; }

protected:
    std::shared_ptr<IKey> _Key;
    // Weak: the system keeps its controllers.
    std::weak_ptr<HeatmapSystem> _System;
    std::shared_ptr<IAgentActivator> _Activator;
};

// Each record as a binary object stream of its own, filed under the controller's key.
class LocalHeatmapController final : public HeatmapBakingController {
public:
    using HeatmapBakingController::HeatmapBakingController;

    void Start() override;
    void SubmitData(const std::vector<HeatmapRecord>& records) override;
    void Stop() override;
};

// Collects byte records under keys and writes a key's records to its storage.
class HeatmapSystem : public std::enable_shared_from_this<HeatmapSystem> {
public:
    explicit HeatmapSystem(std::shared_ptr<IHeatmapStorage> storage) : Storage(std::move(storage)) {}
    virtual ~HeatmapSystem() = default;

    virtual std::shared_ptr<HeatmapBakingController> CreateController(
        std::shared_ptr<IAgentActivator> activator) = 0;
    virtual HeatmapBytes GetRawData(const std::string& request) = 0;
    virtual void Start(const IKey& key) = 0;
    virtual void SubmitData(const IKey& key, HeatmapBytes bytes) = 0;
    virtual void Stop(const IKey& key) = 0;

    std::shared_ptr<IHeatmapStorage> Storage;
};

// The one system: records kept in memory per key in submission order until the key stops. A stop
// writes what came since the last one, under the local time's name "M-D==h.m.s", and nothing when no
// record came.
class BasicHeatmapSystem final : public HeatmapSystem {
public:
    using LocalClock = std::function<std::tm()>;

    // `localNow`: the local time reports are named by; empty: the engine clock's.
    explicit BasicHeatmapSystem(std::shared_ptr<IHeatmapStorage> storage, LocalClock localNow = {});

    std::shared_ptr<HeatmapBakingController> CreateController(
        std::shared_ptr<IAgentActivator> activator) override;
    HeatmapBytes GetRawData(const std::string&) override { return {}; }
    void Start(const IKey&) override {}
    void SubmitData(const IKey& key, HeatmapBytes bytes) override;
    void Stop(const IKey& key) override;

    // The records waiting under the key.
    std::size_t PendingCount(const IKey& key) const;
    static std::string ReportName(const std::tm& local);

private:
    LocalClock _LocalNow;
    std::map<std::string, std::shared_ptr<HeatmapBakingController>> _ControllerKeyMap;
    std::map<std::string, std::vector<HeatmapBytes>> _AcquiredDataMap;
};

// The current system of the process.
class HeatmapStaticSystem {
public:
    static std::shared_ptr<HeatmapSystem> System;
    static void InitStaticSystem(std::shared_ptr<IHeatmapStorage> storage,
                                 BasicHeatmapSystem::LocalClock localNow = {});
};

}  // namespace fox::services::heatmap
