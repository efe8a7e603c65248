/*
 * Declares a controller that remembers, between updates, when the current tackle ends and whether
 * it has already been noticed. Settings and view are fetched at construction, and UpdateController
 * works from those and the data group alone.
 */
#pragma once

#include <memory>

#include "battle/common/screen-effects/TackleEffectView.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "runtime/IDisposable.h"

namespace fox::battle {

// Plays the tackle's screen effect of the local player along the tackle's timeline: the effect
// view's fraction is TackleFovCurve over the time since the tackle began, as a share of TackleTime.
class TackleScreenSpaceEffectController final
    : public DataGroupController<matchnet::protocol::WeaponDataGroup>,
      public rt::IDisposable {
    FOX_CLASS(TackleScreenSpaceEffectController, "GamePlay.Movement.TackleScreenSpaceEffectController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>, rt::IDisposable)
public:
    TackleScreenSpaceEffectController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                      std::shared_ptr<core::ILogger> logger,
                                      std::shared_ptr<GameUiService> gameUiService,
                                      std::shared_ptr<MovementSettings> movementSettings,
                                      std::shared_ptr<FpsCameraSettings> fpsCameraSettings);

    void UpdateController() override;
    // Later updates still run but write nothing, because UpdateController tests the view first.
    void Dispose() override { _TackleEffectView = {}; }

    // Null when the service or the panel was not there at construction, and after Dispose.
    TackleEffectView* EffectView() const { return _TackleEffectView.get(); }

private:
    std::shared_ptr<GameUiService> _GameUiService;
    // Never null: the constructor puts in a default object for a null argument, so
    // UpdateController dereferences it unchecked. The same holds for the camera settings.
    std::shared_ptr<MovementSettings> _MovementSettings;
    std::shared_ptr<FpsCameraSettings> _FPSCameraSettings;
    engine::Ref<TackleEffectView> _TackleEffectView;
    // The tackle's end, not its start; the start is found by subtracting TackleTime.
    float _FixedTime = 0.0f;
    // Keeps the end time from being moved on every update while the flag stays set.
    bool _LastTackle = false;
};

}  // namespace fox::battle
