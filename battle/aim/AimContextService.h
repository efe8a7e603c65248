#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/aim/IAimInputSource.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::aim {

// Gives every unit of the battle its aim controllers (input, recoil, rotation with aim assist, result,
// melee targeting) and runs them each frame in list order; forwards the aim signals of a unit to those
// of its controllers that hear them.
class AimContextService final : public battle::GameContextService {
    FOX_CLASS(AimContextService, "GamePlay.Aim.AimContextService", battle::GameContextService)
    FOX_DEPENDENCIES(AimContextService, FOX_DEPENDENCY(_SettingsGame), FOX_DEPENDENCY(_EngineEventProvider),
                     FOX_DEPENDENCY(_InputService), FOX_DEPENDENCY(_UserSettings))

public:
    AimContextService() = default;

    void Load() override;
    void Unload() override;

    using ControllerList = std::vector<std::shared_ptr<IDataGroupController>>;
    // A team's units; shared, so that a unit built later is seen by the enemies built before it.
    using TargetList = std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>;
    // The unit's controllers in update order.
    ControllerList GetControllers(const std::shared_ptr<matchnet::protocol::AimDataGroup>& group,
                                  const std::shared_ptr<const TargetList>& targets);
    const ControllerList* ControllersOf(std::int32_t unitId) const;
    // One frame of every unit's controllers (what the frame tick runs when it may).
    void Tick();

    std::map<std::int32_t, ControllerList> AimControllers;
    std::map<std::uint8_t, std::shared_ptr<TargetList>> Targets;
    std::shared_ptr<matchnet::protocol::AimDataGroup> LocalPlayerAimData;
    const std::shared_ptr<IAimInputSource>& InputService() const { return _InputService; }

private:
    void OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    template <class TSignal>
    void Forward(std::int32_t unitId, const TSignal& signal);

    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<IAimInputSource> _InputService;
    std::shared_ptr<core::FGSettingsService> _UserSettings;
    std::shared_ptr<AimInputSettings> _AimInputSettings;
    std::shared_ptr<AimSettings> _AimSettings;
    std::shared_ptr<AimAssistSettings> aimAssistSettings_;
    std::shared_ptr<SensitivitySettings> sensitivitySettings_;
    std::shared_ptr<HeadSettings> headSettings_;
    rt::ScopedSubscription _update;
    rt::ScopedSubscription lateUpdate_;
    // The outermost Forward's copy of the unit's list, kept for its room: shots and hits forward
    // every frame. A forward from inside a listener copies into a list of its own.
    ControllerList forwarded_;
    int forwardDepth_ = 0;
};

}  // namespace fox::battle::aim
