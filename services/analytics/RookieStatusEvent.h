#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ProgressionModule;
}

namespace fox::services::analytics {

// A rookie's first 30 minutes of play, one "RookieStatus" per accumulated minute over the player's
// life: the minute count and the play time survive restarts in the stored settings, and the count
// runs only while the rules know less than 30 minutes of earlier play.
class RookieStatusEvent final : public rt::Object {
    FOX_CLASS(RookieStatusEvent, "FG.Analytics.RookieStatusEvent", rt::Object)
public:
    static constexpr const char* IN_GAME_TIME_AMOUNT = "InGameTimeAmount";
    static constexpr const char* ROOKIE_STEP_COUNT = "RookieStepAmount";
    static constexpr std::int32_t ROOKIE_TIME = 1800;
    static constexpr float STEP_TIME = 60.0f;

    explicit RookieStatusEvent(const AnalyticsEventSources& sources);
    ~RookieStatusEvent() override;

    bool Counting() const { return static_cast<bool>(routine_); }

private:
    void OnFrame();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::weak_ptr<core::SceneManagerService> _SceneManagerService;
    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    static constexpr std::array<core::SceneType, 3> _MenuLikeSceneTypes = {
        core::SceneType::Loading, core::SceneType::Menu, core::SceneType::Matchmaking};
    float _InGameTimeAmount = 0.0f;
    std::int32_t _RookieStepAmount = 0;
    rt::ScopedSubscription routine_;  // last: it ends before what the routine uses
};

}  // namespace fox::services::analytics
