#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

// A podium point of the end-of-match stage, with the shadow drawn under a figure.
class EndGamePointView final : public engine::MonoBehaviour {
    FOX_CLASS(EndGamePointView, "Gameplay.EndGame.EndGamePointView", engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> Shadow;
};

// The stage behind the MVP and team results screens: podium points, the camera rig's animator,
// the result labels and the stage's own virtual camera.
class EndGameUnitsView final : public engine::MonoBehaviour {
    FOX_CLASS(EndGameUnitsView, "Gameplay.EndGame.EndGameUnitsView", engine::MonoBehaviour)
public:
    void Awake() override { SetVirtualCameraState(false); }

    void SetVirtualCameraState(bool active);
    // False when the stage has no point of that index.
    bool TryGetSpawnPoint(int index, engine::Transform*& point) const;
    // Each point's shadow shows exactly when its index is listed.
    void DisableUnusedSpawnPoints(const std::vector<int>& used);
    void ChangeCameraState(const std::string& stateName);
    // "Win", "Defeat" or "Draw" shows that label; any other text none.
    void SetEndGameState(const std::string& state);

    std::vector<engine::Ref<EndGamePointView>> _SpawnPoints;
    engine::Ref<engine::Animator> _StatesAnimator;
    engine::Ref<engine::GameObject> _WinView;
    engine::Ref<engine::GameObject> _DefeatView;
    engine::Ref<engine::GameObject> _DrawView;
    engine::Ref<engine::GameObject> _VirtualCameraCamera;
};

// Marks an object of a unit that the end-of-match stage must not show.
class DeactivateInEndgame final : public engine::MonoBehaviour {
    FOX_CLASS(DeactivateInEndgame, "Gameplay.EndGame.DeactivateInEndgame", engine::MonoBehaviour)
};

}  // namespace fox::battle
