/*
 * Keeps one sound processor per control point and swaps it when a signal brings a different
 * request. The signal handler creates and starts the processor, and Update then drives all of
 * them.
 */
#include "services/audio/battle/ControlPointsAudioController.h"

#include <utility>

#include "services/audio/AudioService.h"

namespace fox::services::audio {

ControlPointsAudioController::ControlPointsAudioController(std::shared_ptr<core::SignalBus> signalBus,
                                                           std::shared_ptr<AudioService> audioService)
    : _SignalBus(std::move(signalBus)), _AudioService(std::move(audioService)) {
    if (_SignalBus)
        _Subscription = _SignalBus->Subscribe<&ControlPointsAudioController::OnControlPointSoundSignal>(this);
}

std::shared_ptr<BaseControlPointProcessor> ControlPointsAudioController::Create(
    const std::string& id, const engine::Vector3& position) const {
    if (id == "ControlPoint_CaptureStart")
        return std::make_shared<ProcessControlPointProcessor>(_AudioService, position, 0.6f);
    if (id == "ControlPoint_CaptureFinish_Allies")
        return std::make_shared<CapturedAlliesControlPointProcessor>(_AudioService, position);
    if (id == "ControlPoint_CaptureFinish_Enemies")
        return std::make_shared<CapturedEnemiesControlPointProcessor>(_AudioService, position);
    // The pause has a processor and a preloaded sound of its own.
    if (id == "ControlPoint_CapturePause")
        return std::make_shared<PauseControlPointProcessor>(_AudioService, position);
    // Never returns null, so the handler and Update can use the stored processors without a check.
    return std::make_shared<EmptyControlPointProcessor>(_AudioService, position);
}

void ControlPointsAudioController::OnControlPointSoundSignal(
    const battle::modes::ControlPointSoundSignal& signal) {
    auto found = _Processors.find(signal.ControlPointId);
    // A repeated "ControlPoint_CaptureStart" stops here; otherwise each repeat would reset the
    // tick timer, and finish sounds would play again.
    if (found != _Processors.end() && signal.Id == found->second->Id()) return;
    auto processor = Create(signal.Id, signal.Pos);
    // Overwrites the point's former processor, which ends its updates.
    _Processors[signal.ControlPointId] = processor;
    processor->Process();
}

void ControlPointsAudioController::Update() {
    for (const auto& [id, processor] : _Processors) processor->Update();
}

void ControlPointsAudioController::Dispose() {
    // Lets go of the subscription only; the processors stay in the map, and a later Update would
    // still run them.
    _Subscription = {};
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::ControlPointsAudioController)
