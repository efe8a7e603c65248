#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/scenes/SceneType.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class KeysModule;
}
namespace fox::ui {
class MainMenuUiPanelsService;
struct MainMenuUiServiceSignal;
}  // namespace fox::ui
namespace fox::core {
struct LoadedSceneSignal;
}

namespace fox::services::analytics {

// Every pause of the app as "EndSession": the session the game session service runs (a resume starts
// the next), its length, where the player was and the keys held.
class EndSessionStatusEvent final : public rt::Object {
    FOX_CLASS(EndSessionStatusEvent, "FG.Analytics.EndSessionStatusEvent", rt::Object)
public:
    explicit EndSessionStatusEvent(const AnalyticsEventSources& sources);
    ~EndSessionStatusEvent() override;

private:
    void OnMenuPanels(const ui::MainMenuUiServiceSignal& signal);
    void OnSceneLoaded(const core::LoadedSceneSignal& signal);
    void OnPause(bool paused);
    std::string LastMenu() const;

    rt::Nullable<std::string> _GameSessionId;
    std::int32_t _GameSessionLength = 0;
    rt::Nullable<std::string> _LastMenu;
    std::int32_t _KeyCount = 0;
    std::int32_t _BattleKeyCount = 0;
    std::shared_ptr<menu::GameSessionService> _GameSessionService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::KeysModule> _KeysModule;
    // Weak: the menu's panels service goes with its scene.
    std::weak_ptr<ui::MainMenuUiPanelsService> _MainMenuUiPanelsService;
    core::SceneType _CurrentScene = core::SceneType::Loading;
    rt::ScopedSubscriptions links_;  // last: they end before what the handlers use
};

}  // namespace fox::services::analytics
