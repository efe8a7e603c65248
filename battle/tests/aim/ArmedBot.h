/*
 * Builds a unit that can both aim and shoot by joining an AimUnit with a weapon data group, so
 * that aim, detection and weapon services all work on the same records. Construct it first, call
 * AddBody if shots must be able to hit it, then pass the result of UnitData() in a creation
 * signal. The test keeps the bot and reads its records while the services write them.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "shared-logic/data/HealthData.h"

namespace fox::battle::aim::testing {

// A bot simulated here with a gun, its aim and weapon records shared.
struct ArmedBot {
    // Holds the records that the weapon group is pointed at in the constructor, along with the
    // scene root that AddBody builds on.
    AimUnit aim;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> weapon;
    std::vector<std::shared_ptr<shared::protocol::Item>> guns;

    // `gun`: the gun's inventory id (by default the unit's id plus one).
    ArmedBot(std::int32_t id, std::uint8_t team, engine::Vector3 position, float yaw, bool player = false,
             std::int32_t gun = -1)
        : aim(id, team, position, yaw, player,
              player ? shared::protocol::DriverType::User : shared::protocol::DriverType::Bot),
          weapon(weapons::testing::MakeUnit(id, true, player)) {
        // These assignments replace whatever MakeUnit put in the group. Without them the weapon
        // side would read its own copies and never see, for example, the target that detection
        // wrote into aim.detection.
        weapon->ShootData = aim.shoot;
        weapon->LookRotationData = aim.look;
        weapon->EnemyDetectionData = aim.detection;
        weapon->DeathData = aim.death;
        weapon->AimAssistanceData = aim.assistance;
        weapon->AutoShootData = aim.autoShoot;
        weapon->GlowData = aim.glow;
        weapon->AimSensitivityData = aim.sensitivity;
        weapon->DriverData = aim.driver;
        // Units 0, 10 and 20 get guns 1, 11 and 21 by default. Any negative id selects the
        // default, so an explicit gun id must be zero or more.
        guns = {weapons::testing::MakeGun(gun < 0 ? id + 1 : gun)};
        weapons::testing::Equip(*weapon, 1, guns);
    }

    // A body the other side's shots hit: a bone on the team's bones layer under the unit's records.
    void AddBody(std::uint8_t team) {
        // Seen from this client, whose player is on team 0: each side aims at the other's bones.
        aim.teamData->_IsAlly = shared::protocol::Provider<bool()>([team] { return team == 0; });
        // The container on the root holds the unit's id and death records, so a hit on a bone
        // below it can be traced to the unit. The HealthData is created for this container alone
        // and is not part of UnitData().
        auto* data = aim.root->AddComponent<DataContainer>();
        data->AddData(weapon->IdData);
        data->AddData(aim.death);
        data->AddData(std::make_shared<shared::protocol::HealthData>());
        auto* bone = engine::GameObject::Create("Chest", aim.root->transform());
        bone->transform()->set_localPosition({0, 1.35f, 0});
        // The layer follows the team number passed in, not the one given to the constructor, so
        // callers must pass the same team to both.
        bone->set_layer(engine::LayerMask::NameToLayer(team == 0 ? "Bones/Ally" : "Bones/Hostile"));
        bone->AddComponent<engine::BoxCollider>()->set_size({0.6f, 1.2f, 0.4f});
        bone->AddComponent<weapons::CriticalPointView>();
    }

    // Each call makes a new UnitData over the same shared records. Records the group does not have
    // are null and are skipped; the three taken from aim are added without that check.
    std::shared_ptr<shared::protocol::UnitData> UnitData() const {
        shared::protocol::CompositeData::DataList list;
        const auto& d = *weapon;
        for (std::shared_ptr<shared::protocol::IData> record :
             std::initializer_list<std::shared_ptr<shared::protocol::IData>>{
                 d.IdData, d.ShootData, d.MoveData, d.LocalData, d.CurrentData, d.StateData,
                 d.AimSensitivityData, d.GlowData, d.AimFOVData, d.ItemEquipmentData, d.SelectedEquipmentData,
                 d.DriverData, d.NameData, d.LookRotationData, d.EnemyDetectionData, d.DeathData,
                 d.AimAssistanceData, d.AutoShootData})
            if (record) list.push_back(record);
        list.push_back(aim.view);
        list.push_back(aim.teamData);
        list.push_back(aim.ui);
        return std::make_shared<shared::protocol::UnitData>(std::move(list));
    }
};

}  // namespace fox::battle::aim::testing
