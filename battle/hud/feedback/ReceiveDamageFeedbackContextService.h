#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/cameras/CameraShakeService.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/settings/HitFeedbackSettings.h"
#include "battle/hud/feedback/DamageUiRotationProcessor.h"
#include "battle/hud/feedback/ReceiveDamageArrowController.h"
#include "battle/hud/feedback/ReceiveScreenDamageArrowController.h"
#include "core/di/GameContainer.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/DamageData.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

// Every damage record of the match on its receiver: the push its ragdoll takes at death, the side the
// hit came from for its animator, the flash of a unit the local player hit; on the local player's own
// unit also the direction indicators and the camera shake. Silent once the match has ended.
class ReceiveDamageFeedbackContextService final : public battle::GameContextService {
    FOX_CLASS(ReceiveDamageFeedbackContextService, "GamePlay.FeedBack.ReceiveDamageFeedbackContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(ReceiveDamageFeedbackContextService, FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_CameraShakeService), FOX_DEPENDENCY(_GameContainer))

public:
    using BodyArrows = ReceiveScreenDamageArrowController<ui::DamageBodyArrowsPanel>;
    using ArmorArrows = ReceiveScreenDamageArrowController<ui::DamageArmorArrowsPanel>;
    static constexpr const char* kBodyArrowPath = "Prefabs/UI/Views/BodyDamageArrowView";
    static constexpr const char* kArmorArrowPath = "Prefabs/UI/Views/ArmorDamageArrowView";

    void Load() override;
    void Unload() override;

    void OnApplyDamage(const matchnet::protocol::ApplyDamageSignal& signal);
    // 1 ahead, 2 on the right, 3 behind, 4 on the left of a signed angle; every boundary is ahead.
    static std::int32_t GetHitSector(float angle);
    // The shake's flash: the share of the health left that the hit took, clamped to [0, 1]; 1 when
    // none is left.
    static float ShakeAberration(float amount, float currentHealth);
    void ShakeCameraOnHit(const matchnet::protocol::DamageData& damage,
                          const matchnet::protocol::DamageReceiverDataGroup& receiver);

    const ReceiveDamageArrowController* HitHolders() const { return _HitHolders.get(); }
    const BodyArrows* BodyArrowController() const { return _BodyArrows.get(); }
    const ArmorArrows* ArmorArrowController() const { return _ArmorArrows.get(); }

private:
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<cameras::CameraShakeService> _CameraShakeService;
    // Only for building the indicator controllers up at load; not kept, as the container holds this.
    std::shared_ptr<core::GameContainer> _GameContainer;
    std::shared_ptr<HitFeedbackSettings> _HitFeedbackSettings = std::make_shared<HitFeedbackSettings>();
    std::shared_ptr<DamageSettings> _DamageSettings = std::make_shared<DamageSettings>();
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::DamageReceiverDataGroup>> _DamageReceivers;
    std::shared_ptr<DamageUiRotationProcessor> _RotationProcessor;
    std::shared_ptr<ReceiveDamageArrowController> _HitHolders;
    std::shared_ptr<BodyArrows> _BodyArrows;
    std::shared_ptr<ArmorArrows> _ArmorArrows;
    bool _GameEnded = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::hud
