#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/state/TimeContextService.h"
#include "platform/room/IRoomClient.h"
#include "ui/timers/TimerController.h"

namespace fox::battle {

// The match clock at the top of the battle interface: the time left in minutes and seconds.
class TimeUiContextService final : public core::GameContextService {
    FOX_CLASS(TimeUiContextService, "GamePlay.TimeUi.TimeUiContextService", core::GameContextService)
    FOX_DEPENDENCIES(TimeUiContextService, FOX_DEPENDENCY(_TimeContextService),
                     FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_TimeConfig),
                     FOX_DEPENDENCY(_RoutineExecutor), FOX_DEPENDENCY(_RoomClient))

public:
    void Load() override;
    void Unload() override;

    // The seconds value last shown.
    std::int32_t CurrentTime = 0;

    // "mm:ss" of a whole number of seconds, minutes as a time span's minutes (0..59); a negative
    // value shows 00:00.
    static std::string Format(std::int32_t seconds);

private:
    void Show(std::int32_t seconds);

    std::shared_ptr<matchnet::TimeContextService> _TimeContextService;
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<matchnet::match::TimeConfig> _TimeConfig;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::vector<engine::Ref<TimerView>> _TimerView;
    std::unique_ptr<ui::TimerController> _TimerController;
    std::vector<std::string> _Cache;
};

}  // namespace fox::battle
