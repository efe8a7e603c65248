/*
 * Wires the battle's sound to the signal bus on load and takes it down on unload. Load first gets
 * the settings and the event controller, because the steps after it hand them on. Each unit's
 * creation signal goes through OnUnitDataCreated to SetupUnit with the unit's id and audio data
 * group, while GetControllers and GetSubscriptions supply the unit's controllers and the routes
 * from signals to their methods. From then on Update runs the scene-wide and per-unit controllers,
 * until Unload drops the frame subscription.
 */
#include "services/audio/battle/GameAudioContextService.h"

#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "engine/audio/AudioListener.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "services/audio/battle/AudioHealingController.h"
#include "services/audio/battle/AudioUnitEventController.h"
#include "services/audio/battle/AudioUnitInitController.h"
#include "services/audio/battle/ControlPointsAudioController.h"
#include "services/audio/battle/GameAudioSnapshotsController.h"
#include "services/audio/battle/PrepareMatchTimerAudioController.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "services/audio/battle/UnitFootstepsAudioControllers.h"

namespace fox::services::audio {

using battle::DataControllersProcessor;
using battle::To;

void GameAudioContextService::Load() {
    // Without an injected settings service a new one is made, because GetControllers dereferences
    // the pointer for both footstep controllers.
    if (!_SettingsGameService) _SettingsGameService = std::make_shared<core::SettingsGameService>();
    _AudioSettings = _SettingsGameService->GetSettings<core::AudioSettings>();
    _AudioEventController = std::make_shared<AudioEventController>(_AudioService);
    // The bus and ControllersProcessor must both be set before Load runs.
    auto& bus = *_SignalBus;
    bus.Subscribe<battle::DataCreatedSignal>(
        [this](const std::shared_ptr<battle::DataCreatedSignal>& s) { OnUnitDataCreated(s); }, this);
    auto& processor = *ControllersProcessor;
    // These five signal types are the same five that GetSubscriptions routes; keep the two lists
    // in step when adding or removing one.
    processor.SubscribeSignal<battle::weapons::WeaponViewesIsCachedSignal>(bus, this);
    processor.SubscribeSignal<battle::LiveLocalSignal>(bus, this);
    processor.SubscribeSignal<battle::DeathLocalSignal>(bus, this);
    processor.SubscribeSignal<battle::network::GunshotVfxSignal>(bus, this);
    processor.SubscribeSignal<battle::weapons::HealingInputSignal>(bus, this);
    // The lambdas below hold their own shared pointer, so the event controller lives as long as
    // they do, whatever happens to the member.
    auto events = _AudioEventController;
    bus.Subscribe<battle::DataCreatedSignal>(
        [events](const std::shared_ptr<battle::DataCreatedSignal>& s) { events->OnDataCreated(s); }, this);
    bus.Subscribe<battle::DeathLocalSignal>(
        [events](const battle::DeathLocalSignal& s) { events->OnDeath(s); }, this);
    bus.Subscribe<battle::consumables::ConstructGrenadeDamageAtPointSignal>(
        [events](const battle::consumables::ConstructGrenadeDamageAtPointSignal& s) { events->OnGrenade(s); },
        this);
    // The snapshot and timer controllers subscribe in their constructors, so they hear the bus
    // from here on. _AudioSettings must be loaded by now, or the snapshots controller would fall
    // back to default settings.
    _AudioControllers = GetAudioControllers();
    if (engine::AudioListener* listener = GlobalListener()) listener->set_enabled(false);
    // The frame tick is subscribed last, so the first Update finds the controllers already built.
    if (_EngineEventProvider) _Frame = _EngineEventProvider->OnUpdate().Subscribe([this] { Update(); });
}

void GameAudioContextService::Unload() {
    // The tick ends before anything is disposed, so Update cannot run on controllers that are
    // already shut down.
    _Frame = {};
    if (ControllersProcessor) ControllersProcessor->Dispose();
    if (_AudioService && _AudioService->AudioPool()) _AudioService->AudioPool()->Clear();
    if (engine::AudioListener* listener = GlobalListener()) listener->set_enabled(true);
    // The list itself is kept: AudioControllers() goes on returning the disposed controllers until
    // the next Load replaces them.
    for (const auto& controller : _AudioControllers) controller->Dispose();
}

void GameAudioContextService::Update() {
    for (const auto& controller : _AudioControllers) controller->Update();
    if (ControllersProcessor) ControllersProcessor->Update();
}

// A signal without data is ignored, and so is a unit without an id record, since SetupUnit needs
// the id.
void GameAudioContextService::OnUnitDataCreated(const std::shared_ptr<battle::DataCreatedSignal>& signal) {
    if (!signal || !signal->Data) return;
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitAudioDataGroup>(*signal->Data);
    if (!group->IdIntData) return;
    SetupUnit(group->IdIntData->Id, group);
}

// Both footstep controllers are made for every unit. Their Active() check compares IsCurrent()
// with IsFps() on each call, so one of them stays silent and no choice is needed here.
DataControllersProcessor::Controllers GameAudioContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // The preloading controller comes first: it fills the unit's pool entries before any other plays.
    return {
        std::make_shared<AudioUnitInitController>(group, _Logger, _AudioService, _AudioSettings),
        std::make_shared<AudioUnitEventController>(group, _Logger, _AudioService),
        std::make_shared<FpsUnitFootstepsAudioController>(group, _Logger, *_SettingsGameService,
                                                          _AudioService),
        std::make_shared<TpsUnitFootstepsAudioController>(group, _Logger, *_SettingsGameService,
                                                          _AudioService),
        std::make_shared<AudioHealingController>(group, _Logger, _AudioService),
    };
}

// A controller class named in a route has to be one that GetControllers builds. Healing input goes
// to the healing controller, the other four signals to the unit event controller.
DataControllersProcessor::Routes GameAudioContextService::GetSubscriptions() {
    return {
        To<battle::weapons::WeaponViewesIsCachedSignal, AudioUnitEventController,
           &AudioUnitEventController::OnWeaponCached>(),
        To<battle::LiveLocalSignal, AudioUnitEventController, &AudioUnitEventController::OnLive>(),
        To<battle::DeathLocalSignal, AudioUnitEventController, &AudioUnitEventController::OnDeath>(),
        To<battle::network::GunshotVfxSignal, AudioUnitEventController, &AudioUnitEventController::OnShoot>(),
        To<battle::weapons::HealingInputSignal, AudioHealingController, &AudioHealingController::OnHealing>(),
    };
}

// Since new controllers subscribe as they are built, a second live set would play each countdown
// tick twice.
std::vector<std::shared_ptr<IAudioController>> GameAudioContextService::GetAudioControllers() {
    return {
        std::make_shared<ControlPointsAudioController>(_SignalBus, _AudioService),
        std::make_shared<PrepareMatchTimerAudioController>(_SignalBus, _AudioService),
        std::make_shared<GameAudioSnapshotsController>(_SignalBus, _AudioMixerService, _AudioSettings),
    };
}

// Returns null when the holder, its data or the listener is absent, so callers check the result.
// The listener is looked up on each call, not kept from Load to Unload.
engine::AudioListener* GameAudioContextService::GlobalListener() const {
    auto holder = _AudioSourceHolder ? _AudioSourceHolder->Data() : nullptr;
    return holder ? holder->AudioListener() : nullptr;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::GameAudioContextService)
