#pragma once

#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/weapons/auto-shoot/AutoShootDataGroup.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {

// Marks the entries the auto-shoot service steps on every physics step.
class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
};

// Whether an enemy of a unit simulated here lies under its aim (targeted) and within its weapon's
// range (in sight), and how far the one nearest to the aim line is. The weapon's shoot listener fires
// on these flags.
class AutoShootController final : public DataGroupController<AutoShootDataGroup>, public IFixedUpdatable {
    FOX_CLASS(AutoShootController, "GamePlay.Weapons.AutoShoot.AutoShootController",
              DataGroupController<AutoShootDataGroup>)
public:
    AutoShootController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<AutoShootSettings> settings, std::shared_ptr<core::ILogger> logger);

    void FixedUpdateController() override;

private:
    void Clear();

    std::shared_ptr<AutoShootSettings> _Settings;
};

// The current client's fire buttons: shown with the "ShootByButtonEnabled" setting (which also stops
// the automatic flags), each press and release told as ShootClickSignal while the unit lives.
class ShootUIController final : public DataGroupController<AutoShootDataGroup>, public rt::IDisposable {
    FOX_CLASS(ShootUIController, "GamePlay.Weapons.AutoShoot.ShootUIController",
              DataGroupController<AutoShootDataGroup>, rt::IDisposable)
public:
    static constexpr float FadeTime = 0.21f;

    ShootUIController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                      std::shared_ptr<core::ILogger> logger, ShootCanvasView* right,
                      ShootLeftCanvasView* left, const std::shared_ptr<core::FGSettingsService>& userSettings,
                      std::shared_ptr<core::SignalBus> bus);

    void Dispose() override;
    void Apply(bool shootByButton);

private:
    void Click(bool flag);

    engine::Ref<ShootCanvasView> _Right;
    engine::Ref<ShootLeftCanvasView> _Left;
    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscription setting_;
    rt::ScopedSubscriptions _buttons;
};

}  // namespace fox::battle::weapons
