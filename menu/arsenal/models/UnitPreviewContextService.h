#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/common/animation/UnitAnimatorServices.h"
#include "battle/common/construction/UnitModelConstructor.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/di/DependencyTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "menu/arsenal/models/PreviewContextService.h"
#include "menu/arsenal/models/PreviewModelFitting.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/models/PreviewSignals.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu {

// The player's unit on the unit turntable: the body parts of the selected set (with the previewed
// part), rebuilt only when they change, holding the weapon the arsenal preview hands over, and
// playing an idle variant that changes every 10 to 60 seconds.
class UnitPreviewContextService final : public PreviewContextService<UnitPreviewPoint> {
    FOX_CLASS(UnitPreviewContextService, "MainMenu.Preview.UnitPreviewContextService",
              PreviewContextService<UnitPreviewPoint>)
    FOX_DEPENDENCIES(UnitPreviewContextService, FOX_DEPENDENCY(_BaseUnitAnimatorService),
                     FOX_DEPENDENCY(_BattlePreWarmService))

public:
    static constexpr std::int32_t MAX_VARIANTS_COUNT = 3;
    static constexpr float MIN_TIME = 10;
    static constexpr float MAX_TIME = 60;

    void Load() override;
    void Unload() override;

    std::vector<const rt::Type*> PreviewedStates() const override;
    std::vector<const rt::Type*> RotationClampStates() const override { return {}; }

    engine::Animator* UnitAnimator() const { return _UnitAnimator.get(); }
    float FixedTime() const { return _FixedTime; }
    std::size_t WaitingWeapons() const { return _ConstructedSignals.size(); }
    std::int32_t LastAnimationVariant() const { return _lastAnimationVariant; }
    std::int32_t LastAnimationVariantCount() const { return _lastAnimationVariantCount; }

    // Chooses the next idle variant when it is due.
    void IdleStep();

protected:
    void SetupSignalBus() override;
    void SetupCallbacks() override;

private:
    void OnObjectUpdated();
    void OnDelivered(std::int32_t request, core::ViewsContainer* root);
    void OnFailed(std::int32_t request, const std::string& message);
    void AttachWeapon(const SharedWeaponConstructedSignal& signal);
    void Construct();
    void FireLoaded();

    std::shared_ptr<battle::MenuUnitAnimatorService> _BaseUnitAnimatorService;
    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;

    std::unique_ptr<battle::UnitModelConstructor> _ModelConstructor;
    std::optional<std::vector<battle::BodyPartConstructionData>> _PreviousConstructionDatas;
    // Only the newest weapon that came before the unit could hold one waits.
    std::vector<SharedWeaponConstructedSignal> _ConstructedSignals;
    std::function<void()> _DisposeAction = [] {};
    engine::Ref<engine::Animator> _UnitAnimator;
    float _FixedTime = 0;
    std::vector<std::int32_t> _animationVariants;
    std::int32_t _lastAnimationVariant = 0;
    std::int32_t _lastAnimationVariantCount = 0;
    PreviewRequests _Requests;
    rt::ScopedSubscription _IdleLink;
};

}  // namespace fox::menu
