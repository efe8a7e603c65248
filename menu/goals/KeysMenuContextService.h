#pragma once

#include <memory>
#include <string>

#include "backend/services/SharedTimeContextService.h"
#include "battle/rewards/KeysGlobalContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "menu/shop/ShopTimer.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/TimeSpan.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The lobby's keys: the storage's amount and limit, the countdown to the next refill or automatic
// addition, and the counter's animation when the storage changed since the keys service last
// recorded it.
class KeysMenuContextService final : public core::MenuContextService {
    FOX_CLASS(KeysMenuContextService, "GamePlay.Keys.KeysMenuContextService", core::MenuContextService)
    FOX_DEPENDENCIES(KeysMenuContextService, FOX_DEPENDENCY(_FrameEventProvider),
                     FOX_DEPENDENCY(_MenuUiPanelsService), FOX_DEPENDENCY(_KeysGlobalContextService),
                     FOX_DEPENDENCY(_SharedTimeContextService))
public:
    ~KeysMenuContextService() override;

    void Load() override;
    void Unload() override;

    // "mm':'ss" up to a minute left in total, else "hh':'mm".
    static std::string TimerText(const rt::TimeSpan& left);

    const std::shared_ptr<ShopTimer>& Timer() const { return _Timer; }

private:
    void StartKeysTimer();
    void ShowStorage();
    void KeysStorageEffect();
    void DetachTimer();

    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<ui::MainMenuUiPanelsService> _MenuUiPanelsService;
    std::shared_ptr<battle::rewards::KeysGlobalContextService> _KeysGlobalContextService;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    engine::Ref<core::Panel> _LobbyPanel;
    std::shared_ptr<ShopTimer> _Timer;
    rt::Subscription _timerTick;
    rt::ScopedSubscriptions _links;  // last: the handlers end before what they use
};

}  // namespace fox::menu
