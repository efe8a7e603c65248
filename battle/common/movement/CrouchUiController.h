#pragma once

#include <memory>

#include "battle/common/units/controllers/DataGroupController.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "ui/input/TouchFeedbackController.h"

namespace fox::battle {
class GameUiService;
}

namespace fox::battle::movement {

// Mirrors the local player's crouch on the crouch button: pressed while the unit crouches, whatever
// asked for it (the button, the key or a bot's action).
class CrouchUiController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(CrouchUiController, "GamePlay.Movement.CrouchUiController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    CrouchUiController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                       std::shared_ptr<core::ILogger> logger, std::shared_ptr<GameUiService> gameUiService);

    void UpdateController() override;

    ui::TouchFeedbackController* FeedbackController() const { return _FeedbackController.get(); }

private:
    std::shared_ptr<GameUiService> _GameUiService;
    engine::Ref<ui::TouchFeedbackController> _FeedbackController;
    bool _LastCrouchState = false;
};

}  // namespace fox::battle::movement
