#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "battle/animation/UnitActionAnimatorProcessor.h"
#include "battle/animation/UnitAnimatorLayersProcessor.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "battle/common/units/data/AnimatorDataGroup.h"
#include "core/settings/SettingsGameService.h"

namespace fox::matchnet {
struct ReloadGunAnimatorSignal;
}

namespace fox::battle {

// One unit's animation control: its animator signals go to the action processor (and the layer fades
// to the layers processor as well); both tick once per frame.
class AnimationController final : public DataGroupController<AnimatorDataGroup>, public INeedShutDown {
    FOX_CLASS(AnimationController, "GamePlay.Animations.AnimationController",
              DataGroupController<AnimatorDataGroup>, INeedShutDown)
public:
    AnimationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<core::SettingsGameService> settings,
                        std::shared_ptr<core::ILogger> logger, std::function<bool()> isPistolActive);

    void UpdateController() override;
    void ShutDown() override;

    template <class TSignal>
    void OnSignal(const TSignal& signal) {
        _Action->OnSignal(signal);
        if constexpr (std::is_same_v<TSignal, weapons::LayerAnimatorSignal>) _Layers->OnSignal(signal);
    }
    // As the routes hand the signals over.
    template <class TSignal>
    void Route(detail::RouteArgument<TSignal> signal) {
        if constexpr (detail::IsClassSignal<TSignal>) {
            if (signal) OnSignal(*signal);
        } else {
            OnSignal(signal);
        }
    }
    // The remote animator sync's reload: no key to hold.
    void OnSyncedReload(const matchnet::ReloadGunAnimatorSignal& signal);

    UnitActionAnimatorProcessor& Action() { return *_Action; }
    UnitAnimatorLayersProcessor& Layers() { return *_Layers; }

private:
    std::shared_ptr<core::SettingsGameService> _Settings;  // kept
    std::shared_ptr<UnitActionAnimatorProcessor> _Action;
    std::shared_ptr<UnitAnimatorLayersProcessor> _Layers;
};

}  // namespace fox::battle
