/*
 * Links a finished scene object with the unit's records in three steps: the transform record gets
 * callbacks that read the root, the root's container receives the records that the unit has, and
 * the bullet catchers of the bones move to the layer of their side. A missing transform record or
 * container skips just its own step.
 */
#include "battle/construction/UnitSceneObjectWrapperProcessor.h"

#include <string>

#include "battle/common/damage/GameEffects.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/DataContainer.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/scene/LayerMask.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/TeamData.h"

namespace fox::battle {
namespace {

// Adds the record only if the unit has one, so a container can hold fewer kinds than the list of
// calls below names.
template <class T>
void Add(DataContainer* container, const shared::protocol::UnitData& unitData) {
    if (auto data = unitData.GetData<T>()) container->AddData(data);
}

}  // namespace

void UnitSceneObjectWrapperProcessor::AddMonoDataWrappers(UnitRootView* root,
                                                          const shared::protocol::UnitData& unitData) {
    if (!root) return;
    engine::Transform* transform = root->transform();
    if (auto data = unitData.GetData<TransformData>()) {
        // The callbacks hold a handle, not the bare pointer, because the record can outlive the
        // root. Once the transform is gone they answer the origin and the identity rotation (0, 0,
        // 0, 1).
        engine::Ref<engine::Transform> handle(transform);
        data->Position = [handle] {
            if (!handle) return std::array<float, 3>{0, 0, 0};
            const engine::Vector3 p = handle->position();
            return std::array<float, 3>{p.x, p.y, p.z};
        };
        data->Rotation = [handle] {
            if (!handle) return std::array<float, 4>{0, 0, 0, 1};
            const engine::Quaternion q = handle->rotation();
            return std::array<float, 4>{q.x, q.y, q.z, q.w};
        };
        data->Transform = transform;
    }
    if (auto* container = root->GetComponent<DataContainer>()) {
        Add<shared::protocol::IdIntData>(container, unitData);
        Add<shared::protocol::TeamData>(container, unitData);
        Add<shared::protocol::DeathData>(container, unitData);
        Add<shared::protocol::HealthData>(container, unitData);
        Add<shared::protocol::MaxHealthEquipmentMapData>(container, unitData);
        Add<shared::protocol::ImmortalData>(container, unitData);
        Add<shared::protocol::LocalData>(container, unitData);
        Add<effects::UserEffectsData>(container, unitData);
        Add<shared::protocol::DriverData>(container, unitData);
        Add<shared::protocol::NameData>(container, unitData);
    }
    auto team = unitData.GetData<shared::protocol::TeamData>();
    // With team index 2 and an allied id of 2 the unit is an ally. A unit without a team record,
    // or a processor without the callback, counts as hostile. The choice is made once per call, so
    // a later change of team does not move the catchers.
    const bool ally = team && _AlliedTeamId && team->Index == _AlliedTeamId();
    using core::gameplay::LayerUtils;
    const int layer = engine::LayerMask::NameToLayer(ally ? LayerUtils::AllyBonesLayerName
                                                          : LayerUtils::HostileBonesLayerName);
    // A negative layer means the name is not defined; the catchers then keep the layer they have.
    if (layer < 0) return;
    for (RagdollBoneView* bone : root->GetViews<RagdollBoneView>())
        if (bone->BulletCatcher) bone->BulletCatcher->gameObject()->set_layer(layer);
}

}  // namespace fox::battle
