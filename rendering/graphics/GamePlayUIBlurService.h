#pragma once

#include <memory>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/Type.h"

namespace fox::rendering {

// Keeps the interface's blurred backdrop live while the battle shows a full-screen state over the
// game: every frame of such a state asks for a new backdrop.
class GamePlayUIBlurService final : public core::GameContextService {
    FOX_CLASS(GamePlayUIBlurService, "GamePlay.GameState.GamePlayUIBlurService", core::GameContextService)
    FOX_DEPENDENCIES(GamePlayUIBlurService, FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_EventProvider))
public:
    // The battle's states shown over the game, whose backdrop follows the live scene.
    static const std::vector<const rt::Type*>& UiStatesUpdatableBlur();

    void Load() override;
    void Unload() override { _Update.Reset(); }

private:
    void OnUpdate();

    std::shared_ptr<battle::GameUiService> _GameUiService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    rt::ScopedSubscription _Update;  // last: it ends before what its handler uses
};

}  // namespace fox::rendering
