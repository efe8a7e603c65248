#pragma once

#include <memory>

#include "battle/common/units/controllers/DataGroupController.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "ui/input/TouchFeedbackController.h"

namespace fox::battle {
class GameUiService;
}

namespace fox::battle::aim {

// Keeps the aim button looking pressed while the local player aims, however the aim was asked for.
class AimUiController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(AimUiController, "GamePlay.Aim.AimUiController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    AimUiController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                    std::shared_ptr<core::ILogger> logger, const std::shared_ptr<GameUiService>& uiService);

    void UpdateController() override;
    // Presses (true) or releases the button's look at once.
    void SetPressed(bool pressed);

    ui::TouchFeedbackController* Feedback() const { return _Feedback.get(); }

private:
    engine::Ref<ui::TouchFeedbackController> _Feedback;
    bool _IsAiming = false;
};

}  // namespace fox::battle::aim
