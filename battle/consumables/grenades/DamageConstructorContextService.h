#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/common/GameContextService.h"
#include "battle/common/cameras/CameraShakeService.h"
#include "battle/common/settings/HitFeedbackSettings.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/signals/DamageData.h"
#include "shared-logic/data/GrenadeData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::consumables {

// Turns grenade events into damage records for the match host, on the client that simulates the
// thrower: a blast against every living unit in range whose check points it reaches unblocked (by
// the distance curve from the nearest), and each tick of a damage area. Shakes the local player's
// camera when a blast reaches him.
class DamageConstructorContextService final : public battle::GameContextService {
    FOX_CLASS(DamageConstructorContextService, "GamePlay.Consumables.DamageConstructorContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(DamageConstructorContextService, FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_CameraShakeService))
public:
    struct RayCastData {
        float RayLen = 0.0f;
        engine::Vector3 Direction;
        std::shared_ptr<ConsumableDataGroup> DataGroup;
    };

    void Load() override;

    // The blast's damage from the check points it reached (empty: nothing, with a warning).
    void ApplyGrenadeDamage(const std::shared_ptr<shared::protocol::IdIntData>& author,
                            const std::shared_ptr<shared::protocol::IdIntData>& grenade,
                            const std::shared_ptr<shared::protocol::EquipmentIdData>& equipment,
                            const std::vector<RayCastData>& exposed, float settingsDamage, float armorMod,
                            float settingsDistance, const engine::AnimationCurve& distribution);

private:
    void ConstructGrenadeDamage(const ConstructGrenadeDamageAtPointSignal& signal);
    void ApplyPeriodicDamage(const ApplyPeriodicDamageSignal& signal);
    void Send(const std::vector<std::shared_ptr<rt::Object>>& signals);
    // The unit's group, or null with a warning naming what asked for it.
    std::shared_ptr<ConsumableDataGroup> GroupOf(const std::shared_ptr<shared::protocol::IdIntData>& id,
                                                 const char* what) const;

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    // The local player's camera shakes when a blast reaches it; no shake without the service.
    std::shared_ptr<cameras::CameraShakeService> _CameraShakeService;
    std::map<std::int32_t, std::shared_ptr<ConsumableDataGroup>> _DamagableDataGroups;
    std::shared_ptr<HitFeedbackSettings> _HitFeedbackSettings;
    std::shared_ptr<ConsumableDataGroup> _UserDataGroup;
};

// Removes a grenade's object and records some seconds after it exploded.
class DeconstructionContextService final : public battle::GameContextService {
    FOX_CLASS(DeconstructionContextService, "GamePlay.Consumables.DeconstructionContextService",
              battle::GameContextService)
public:
    void Load() override;
    std::size_t Known() const { return _DeconstructionDatas.size(); }

private:
    std::map<std::int32_t, std::shared_ptr<shared::protocol::GrenadeData>> _DeconstructionDatas;
};

}  // namespace fox::battle::consumables
