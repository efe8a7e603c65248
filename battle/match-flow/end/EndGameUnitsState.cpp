/*
 * Puts the named figures on the stage when a state is entered and returns them to the pool when it
 * is left. The position of a name in the list is also the index of its spawn point.
 */
#include "battle/match-flow/end/EndGameUnitsState.h"

namespace fox::battle {

void EndGameUnitsState::OnEnter() {
    std::vector<int> used;
    std::vector<std::shared_ptr<EndGameUnitData>> placed;
    bool complete = true;
    // With three names and two points, the first two figures stay, the completion callback is
    // skipped and the emptied list turns the shadows off, yet the camera still switches. A name
    // unknown to the pool still uses up its point.
    for (std::size_t i = 0; i < _Nicknames.size(); ++i) {
        engine::Transform* point = nullptr;
        if (!_EndGameUnitsView || !_EndGameUnitsView->TryGetSpawnPoint(static_cast<int>(i), point)) {
            // More names than points: the figures placed so far stay, without shadows.
            used.clear();
            complete = false;
            break;
        }
        if (_EndGameUnitsViewsPool)
            if (auto unit = _EndGameUnitsViewsPool->Spawn(_Nicknames[i], point))
                placed.push_back(std::move(unit));
        used.push_back(static_cast<int>(i));
    }
    if (complete && _OnComplete) _OnComplete(placed);
    if (!_EndGameUnitsView) return;
    _EndGameUnitsView->ChangeCameraState(GetCameraStateName());
    _EndGameUnitsView->DisableUnusedSpawnPoints(used);
}

void EndGameUnitsState::OnExit() {
    if (_EndGameUnitsViewsPool) _EndGameUnitsViewsPool->RecycleAll();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGameUnitsState)
FOX_TYPE(fox::battle::EndGameUnitsTopState)
FOX_TYPE(fox::battle::EndGameUnitsTeamState)
