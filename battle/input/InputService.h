#pragma once

#include <functional>
#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/aim/IAimInputSource.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/math/Vector2.h"
#include "match-network/protocol/model/InputGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::input {

// Turns the battle buttons' clicks and the named input buttons into the local unit's requests, keeps
// the force-shoot state and asks the local unit to shoot after every frame's work. It also holds the
// look area's last delta for the aim input.
class InputService final : public battle::GameContextService, public aim::IAimInputSource {
    FOX_CLASS(InputService, "GamePlay.LocalInput.InputService", battle::GameContextService,
              aim::IAimInputSource)
    FOX_DEPENDENCIES(InputService, FOX_DEPENDENCY(_EventProvider))

public:
    InputService() = default;

    void Load() override;
    void Unload() override;

    engine::Vector2 TouchDelta() const override { return touchDelta_; }
    bool HasTouch() const override { return _HasTouch; }

    std::function<bool()> ForceShootFlag;
    std::function<bool()> TargetForceShoot;

    // One late-frame pass (what the late-frame event runs).
    void Poll();

private:
    void OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    bool HasLocalUnit() const;
    std::shared_ptr<shared::protocol::IdIntData> LocalId() const;
    void PollButtons(const std::shared_ptr<shared::protocol::IdIntData>& id);

    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    bool _AimFlag = false;
    bool _ForceShootStatus = false;
    bool _TargetForceShoot = false;
    bool _AimBLocked = false;
    std::shared_ptr<matchnet::protocol::InputGroup> _LocalDataGroup;
    // Who drives the local unit: a bot driver plays it in headless runs, and then the input of an
    // empty screen must not ask anything of it.
    std::shared_ptr<shared::protocol::DriverData> localDriver_;
    engine::Vector2 touchDelta_{0, 0};
    bool _HasTouch = false;
    rt::ScopedSubscription lateUpdate_;
};

}  // namespace fox::battle::input
