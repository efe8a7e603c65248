#pragma once

#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/death/RagdollSetting.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/RagdollDataGroup.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {

// With the "Ragdoll" setting off when the unit is built, its bones lose their joints, bodies and
// colliders for good (the magazine and weapon keep theirs: they still fall loose).
class RagdollDestroyController final : public DataGroupController<matchnet::protocol::RagdollDataGroup> {
    FOX_CLASS(RagdollDestroyController, "GamePlay.Weapons.RagdollDestroyController",
              DataGroupController<matchnet::protocol::RagdollDataGroup>)
public:
    RagdollDestroyController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             std::shared_ptr<core::FGSettingsService> settings,
                             std::shared_ptr<core::ILogger> logger);

private:
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::vector<engine::Ref<RagdollBoneView>> _RagdollBonesView;
};

// Shows the limb bones' objects exactly while the "Ragdoll" setting is on, following its changes.
class RagdollActivateController final : public DataGroupController<matchnet::protocol::RagdollDataGroup> {
    FOX_CLASS(RagdollActivateController, "GamePlay.Weapons.RagdollActivateController",
              DataGroupController<matchnet::protocol::RagdollDataGroup>)
public:
    RagdollActivateController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                              std::shared_ptr<core::FGSettingsService> settings,
                              std::shared_ptr<core::ILogger> logger);
    void UpdateController() override;

private:
    void Apply(bool active);

    bool _PreviousIsActive = false;
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::vector<engine::Ref<RagdollBoneView>> _RagdollBonesView;
};

// Gives every unit its ragdoll controllers (the destroy controller) and ticks them each frame.
class RagdollService final : public battle::GameContextService {
    FOX_CLASS(RagdollService, "GamePlay.Weapons.RagdollService", battle::GameContextService)
    FOX_DEPENDENCIES(RagdollService, FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_FgSettingsService))

public:
    using ControllerArray = std::vector<std::shared_ptr<IDataGroupController>>;

    RagdollService() = default;
    void Load() override;
    void Unload() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

    const MappedIntArray<ControllerArray>* Controllers() const { return _Controllers.get(); }

private:
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::unique_ptr<MappedIntArray<ControllerArray>> _Controllers;
    rt::ScopedSubscription _update;
};

}  // namespace fox::battle
