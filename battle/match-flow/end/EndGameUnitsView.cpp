/*
 * Gives the end-of-match states access to the stage: they ask for spawn points by index, then set
 * the shadows and trigger the camera animator. Scene references that are not set are skipped.
 */
#include "battle/match-flow/end/EndGameUnitsView.h"

#include <algorithm>

namespace fox::battle {

void EndGameUnitsView::SetVirtualCameraState(bool active) {
    if (_VirtualCameraCamera) _VirtualCameraCamera->SetActive(active);
}

bool EndGameUnitsView::TryGetSpawnPoint(int index, engine::Transform*& point) const {
    point = nullptr;
    // An empty slot counts as a missing point, so the caller gets false and a null pointer, just
    // as for an index out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= _SpawnPoints.size() || !_SpawnPoints[index])
        return false;
    point = _SpawnPoints[index]->transform();
    return point != nullptr;
}

void EndGameUnitsView::DisableUnusedSpawnPoints(const std::vector<int>& used) {
    for (std::size_t i = 0; i < _SpawnPoints.size(); ++i) {
        const auto& point = _SpawnPoints[i];
        if (!point || !point->Shadow) continue;
        // With four points and used holding 0 and 2, shadows 0 and 2 are on and 1 and 3 off; an
        // empty list turns them off everywhere.
        point->Shadow->SetActive(std::find(used.begin(), used.end(), static_cast<int>(i)) != used.end());
    }
}

void EndGameUnitsView::ChangeCameraState(const std::string& stateName) {
    if (_StatesAnimator) _StatesAnimator->SetTrigger(stateName);
}

void EndGameUnitsView::SetEndGameState(const std::string& state) {
    // Clearing the labels first leaves at most one visible when the state changes.
    for (const auto& label : {_WinView, _DefeatView, _DrawView})
        if (label) label->SetActive(false);
    const engine::Ref<engine::GameObject>* shown = state == "Win"      ? &_WinView
                                                   : state == "Defeat" ? &_DefeatView
                                                   : state == "Draw"   ? &_DrawView
                                                                       : nullptr;
    if (shown && *shown) (*shown)->SetActive(true);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGamePointView)
FOX_TYPE(fox::battle::EndGameUnitsView)
FOX_TYPE(fox::battle::DeactivateInEndgame)
