#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/hud/feedback/LowHpWarning.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/ScreenFeedbackSettings.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/HealthFeedBackDataGroup.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::hud {

// The local player's own screen answer to its health, once a late frame: the body and armour overlays
// flash on drops of more than 3 points, the vignette grows as health falls, and below 40 % the health
// bar and the heal button pulse. The server's corrections move the overlays' references silently.
class ReceiveDamageFeedbackUIContextService final : public battle::GameContextService {
    FOX_CLASS(ReceiveDamageFeedbackUIContextService,
              "GamePlay.FeedBack.ReceiveDamageFeedbackUIContextService", battle::GameContextService)
    FOX_DEPENDENCIES(ReceiveDamageFeedbackUIContextService, FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_UpdateProvider))

public:
    void Load() override;
    void Unload() override;

    // One late frame of the observed health; nothing before the local player's unit exists.
    void LateTick();
    // Takes the observed health as it stands as the overlays' reference, without a flash.
    void SilentUpdate();

    std::int32_t MedkitCount() const { return _MedkitCountValue; }
    float HealthT() const { return _HealthT; }
    bool Observing() const { return _HealthGroup != nullptr; }
    int BodyFlashes() const { return _BodyFlasher ? _BodyFlasher->Hits() : 0; }
    int ArmorFlashes() const { return _ArmorFlasher ? _ArmorFlasher->Hits() : 0; }
    const LowHpHealthBarProcessor* LowHpProcessor() const {
        return _LowHpProcessor ? &*_LowHpProcessor : nullptr;
    }
    const LowHPView* Vignette() const { return _LowHPView.get(); }

    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;

private:
    std::shared_ptr<matchnet::protocol::HealthFeedBackDataGroup> _HealthGroup;
    std::shared_ptr<core::ScreenFeedbackSettings> _ScreenFeedbackSettings;
    engine::Ref<TEST_HitDampingController> _BodyFlasher;
    engine::Ref<TEST_HitDampingController> _ArmorFlasher;
    engine::Ref<LowHPView> _LowHPView;
    std::optional<DamageFeedBackProcessor> _HealthProcessor;
    std::optional<DamageFeedBackProcessor> _ArmorProcessor;
    std::optional<LowHpHealthBarProcessor> _LowHpProcessor;
    float _HealthT = 1;
    std::int32_t _MedkitCountValue = 0;
    rt::ScopedSubscription lateTick_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::hud
