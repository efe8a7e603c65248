#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {

// The end of the match in slow motion: the game slows down over 2.5 s of real time while the HUD
// fades out, then keeps slowing until Next (pressed, or automatic after 10 s) restores normal time.
// The only battle code that changes the engine's time scale.
class EndGameSmoothService final : public core::GameContextService {
    FOX_CLASS(EndGameSmoothService, "Gameplay.EndGame.EndGameSmoothService", core::GameContextService)
    FOX_DEPENDENCIES(EndGameSmoothService, FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_GameUiService))

public:
    void Load() override;
    void Unload() override;

    bool ShownNextScreen() const { return _ShownNextScreen; }

    float _TimeScaleTarget = 0.13f;
    float _TimeScaleTransitionDuration = 2.5f;
    float _UIFadeDuration = 0.75f;
    float _UIHiddenTime = 0.25f;
    float _TimeTillNextScreen = 10.0f;

private:
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void TransitionStep();
    void ScreenStep();
    void Restore();

    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<GameUiService> _GameUiService;
    float _TransitionPassed = 0;
    std::optional<std::int32_t> _Winner;
    bool _ShownNextScreen = false;
    float _WinLooseScreenTime = 0;
    engine::Ref<engine::CanvasGroup> _GameHudCanvasGroup;
    rt::ScopedSubscription transition_;
    rt::ScopedSubscription _Screen;
};

}  // namespace fox::battle
