/*
 * Fires one request for the "Matchmaking" part; without a signal bus the run does nothing.
 */
#include "services/audio/music/MatchmakingMusicChangeTask.h"

#include "services/audio/music/MusicParts.h"

namespace fox::services::audio {

void MatchmakingMusicChangeTask::AutoCompletedRun() {
    if (_SignalBus) _SignalBus->FireSignal(PlayMusicPartSignal{"Matchmaking"});
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::MatchmakingMusicChangeTask)
