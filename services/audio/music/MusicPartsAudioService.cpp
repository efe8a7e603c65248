/*
 * Turns game signals into music requests. Each handler picks part names, and Request looks a name
 * up in the music settings and queues the record it finds on the music service. Load fetches the
 * settings before it subscribes, so no handler runs ahead of them.
 */
#include "services/audio/music/MusicPartsAudioService.h"

namespace fox::services::audio {

void MusicPartsAudioService::Load() {
    _MusicParts = {std::make_shared<MenuSceneMusicPart>()};
    if (!_SettingsGameService) _SettingsGameService = std::make_shared<core::SettingsGameService>();
    _MusicAudioSettings = _SettingsGameService->GetSettings<core::MusicAudioSettings>();
    // Without a bus the part list and settings are still ready, but nothing triggers a request.
    if (!_SignalBus) return;
    links_ += _SignalBus->Subscribe<&MusicPartsAudioService::OnStartLoadScene>(this);
    links_ += _SignalBus->Subscribe<&MusicPartsAudioService::OnPlayMusicPart>(this);
    links_ += _SignalBus->Subscribe<&MusicPartsAudioService::OnStartTimeDefined>(this);
    links_ += _SignalBus->Subscribe<&MusicPartsAudioService::OnEndGame>(this);
}

void MusicPartsAudioService::OnStartLoadScene(const core::StartLoadSceneSignal& signal) {
    for (const auto& part : _MusicParts)
        if (part->Condition(signal.SceneType))
            for (const std::string& name : part->Names()) Request(name);
}

void MusicPartsAudioService::OnPlayMusicPart(const PlayMusicPartSignal& signal) {
    Request(signal.Name);
}

void MusicPartsAudioService::OnStartTimeDefined(const matchnet::StartTimeDefinedSignal&) {
    Request(MatchmakingEnd);
}

void MusicPartsAudioService::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    Request(EndGame);
}

void MusicPartsAudioService::Request(std::string_view name) {
    // With no settings or no music service the request is dropped, not kept for later.
    if (!_MusicAudioSettings || !_MusicAudioService) return;
    if (const core::MusicPartData* part = _MusicAudioSettings->GetDataBy(name))
        _MusicAudioService->AddToQueueMusicPart(*part);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::MusicPartsAudioService)
