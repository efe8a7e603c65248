/*
 * Keeps serialized records in memory under a collection's key and writes them as one report when
 * that key stops. A controller joins the two ends: Start has the activator make agents, SubmitData
 * turns their records into bytes for the system, and Stop asks for the report. Controllers refer
 * to the system weakly, so the system must be kept alive elsewhere, which HeatmapStaticSystem
 * does.
 */
#include "services/common/heatmap/HeatmapSystem.h"

#include "core/logging/EngineLogEnvironment.h"

namespace fox::services::heatmap {

void LocalHeatmapController::Start() {
    if (_Activator) _Activator->ActivateAgents(_Key);
}

void LocalHeatmapController::SubmitData(const std::vector<HeatmapRecord>& records) {
    auto system = _System.lock();
    // Once the system is gone, late records are dropped.
    if (!system || !_Key) return;
    for (const auto& record : records)
        if (record) system->SubmitData(*_Key, SerializeHeatmapRecord(*record));
}

void LocalHeatmapController::Stop() {
    if (auto system = _System.lock(); system && _Key) system->Stop(*_Key);
}

BasicHeatmapSystem::BasicHeatmapSystem(std::shared_ptr<IHeatmapStorage> storage, LocalClock localNow)
    : HeatmapSystem(std::move(storage)), _LocalNow(std::move(localNow)) {
    if (!_LocalNow) _LocalNow = [] { return core::EngineLogEnvironment().LocalNow(); };
}

std::shared_ptr<HeatmapBakingController> BasicHeatmapSystem::CreateController(
    std::shared_ptr<IAgentActivator> activator) {
    auto key = std::make_shared<GuidKey>();
    // weak_from_this needs a system owned by a shared_ptr, as InitStaticSystem makes it; otherwise
    // the controller would find no system.
    auto controller = std::make_shared<LocalHeatmapController>(key, weak_from_this(), std::move(activator));
    _ControllerKeyMap[key->KeyId()] = controller;
    return controller;
}

void BasicHeatmapSystem::SubmitData(const IKey& key, HeatmapBytes bytes) {
    _AcquiredDataMap[key.KeyId()].push_back(std::move(bytes));
}

void BasicHeatmapSystem::Stop(const IKey& key) {
    auto it = _AcquiredDataMap.find(key.KeyId());
    if (it == _AcquiredDataMap.end() || it->second.empty()) return;
    // Taken out: a later stop of the key writes only what came after this one.
    std::vector<HeatmapBytes> records = std::move(it->second);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    it->second.clear();
    if (Storage) Storage->Write(records, ReportName(_LocalNow()));
}

std::size_t BasicHeatmapSystem::PendingCount(const IKey& key) const {
    auto it = _AcquiredDataMap.find(key.KeyId());
    return it == _AcquiredDataMap.end() ? 0 : it->second.size();
}

std::string BasicHeatmapSystem::ReportName(const std::tm& local) {
    // tm_mon counts from 0 and nothing is padded: 5 March, 09:07:03 gives "3-5==9.7.3".
    return std::to_string(local.tm_mon + 1) + "-" + std::to_string(local.tm_mday) +
           "==" + std::to_string(local.tm_hour) + "." + std::to_string(local.tm_min) + "." +
           std::to_string(local.tm_sec);
}

std::shared_ptr<HeatmapSystem> HeatmapStaticSystem::System;

void HeatmapStaticSystem::InitStaticSystem(std::shared_ptr<IHeatmapStorage> storage,
                                           BasicHeatmapSystem::LocalClock localNow) {
    // Replaces the former system; records still pending there are not written by this.
    System = std::make_shared<BasicHeatmapSystem>(std::move(storage), std::move(localNow));
}

}  // namespace fox::services::heatmap
