/*
 * Builds the scene that view tests run against. HudUnit makes its records first and then hands the
 * same pointers to a UnitData, so a test writes to a field of the struct and code reading the unit
 * sees the new value without a rebuild. Group() and Show() turn that unit into the data groups the
 * views consume, which works because the constructor registers those groups first. HudCamera
 * supplies the viewpoint and the parent rectangle, and SpawnPrefab puts a view under such a
 * parent.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/markers/UnitInfoMarker.h"
#include "battle/hud/minimap/VisibilityConditions.h"
#include "content/prefabs/MarkerPrefabs.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/EnemyHealthDisplayData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MaxHealthData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

// What the over-head, minimap and health-view tests share: a unit with every record those views read,
// and a camera looking along +z from the origin.
namespace fox::content::hudtest {

using battle::HealthDataGroup;
using battle::NewVisibilityData;
using battle::UnitViewData;
using battle::hud::HealthShowDataGroup;

// The groups the HUD reads, known to the getter (the battle's start-up registers them).
inline void RegisterHudGroups() {
    battle::RegisterDamageDataGroups();
    matchnet::protocol::DataGroupGetter::Register<battle::hud::VisibilityDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<HealthShowDataGroup>();
}

struct HudUnit {
    std::shared_ptr<shared::protocol::HealthData> health = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);
    std::shared_ptr<NewVisibilityData> sight = std::make_shared<NewVisibilityData>();
    std::shared_ptr<matchnet::protocol::UIScaleData> scale =
        std::make_shared<matchnet::protocol::UIScaleData>();
    std::shared_ptr<shared::protocol::DriverData> driver = std::make_shared<shared::protocol::DriverData>();
    std::shared_ptr<shared::protocol::EnemyHealthDisplayData> display =
        std::make_shared<shared::protocol::EnemyHealthDisplayData>();
    // Read by the team record on each query, so writing *ally switches sides in mid-test. The team
    // number, 0 or 1, is fixed at construction and does not follow it.
    std::shared_ptr<bool> ally;
    engine::GameObject* root;
    std::shared_ptr<shared::protocol::UnitData> unit;

    HudUnit(std::int32_t id, bool isAlly, bool local, engine::Vector3 at, float maxHealth = 100)
        : ally(std::make_shared<bool>(isAlly)),
          root(engine::GameObject::Create("Unit " + std::to_string(id))) {
        // Runs for each unit built, so a test with several units repeats the registration. It has
        // to come before the first Group() or Show().
        RegisterHudGroups();
        root->transform()->set_position(at);
        // With the camera at the origin, a unit's distance is the length of `at`: {0, 0, 25} lies
        // halfway between the two distances 10 and 40.
        scale->LerpTime = 0.1f;
        scale->FullSizeDist = 10;
        scale->MinSizeDist = 40;
        scale->MinUISize = 0.5f;
        scale->MaxOpacity = 1;
        scale->MinOpacity = 0.4f;
        scale->WidgetVisibilityAngle = 60;
        driver->DriverType = shared::protocol::DriverType::User;
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(maxHealth, 50.0f));
        // The provider captures this pointer by value, not `this`, so it stays valid when the
        // HudUnit is copied or destroyed while the unit lives on.
        auto isAllyNow = ally;
        // The records named by members are shared with the struct; the others, such as id, name
        // and team, are reachable through the unit alone. `table` is moved from here and must not
        // be used afterwards.
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), health, death, sight, scale, driver, display,
            std::make_shared<matchnet::protocol::AutoAimTargetData>(),
            std::make_shared<shared::protocol::NameData>("unit" + std::to_string(id)),
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::TeamData>(
                static_cast<std::uint8_t>(isAlly ? 0 : 1),
                shared::protocol::Provider<bool()>([isAllyNow] { return *isAllyNow; })),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root))});
    }
    std::shared_ptr<HealthDataGroup> Group() const {
        return matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*unit);
    }
    std::shared_ptr<HealthShowDataGroup> Show() const {
        return matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthShowDataGroup>(*unit);
    }
    // Writes both flags at once into the shared record; views notice when they next read it.
    void Sees(bool visible, bool direct) {
        sight->IsVisible = visible;
        sight->IsDirectVision = direct;
    }
};

// A main camera at the origin looking along +z, on a screen-sized parent rectangle.
struct HudCamera {
    engine::Camera* camera;
    engine::GameObject* screen;

    HudCamera() : camera(nullptr), screen(engine::GameObject::Create("Screen")) {
        auto* object = engine::GameObject::Create("Camera");
        object->set_tag(engine::Camera::kMainCameraTag);
        camera = object->AddComponent<engine::Camera>();
        // Matches the 1600 by 900 rectangle below, since both ratios are about 1.78. Change the
        // two together.
        camera->set_aspect(16.0f / 9.0f);
        screen->AddComponent<engine::RectTransform>()->set_sizeDelta({1600, 900});
    }
};

// A copy of the shipped prefab at `path` under `parent`, by its component T.
template <class T>
T* SpawnPrefab(engine::ResourceStore& resources, const std::string& path, engine::Transform* parent) {
    // The cast is unchecked; it relies on the type passed to Load.
    auto* prefab = static_cast<engine::GameObject*>(resources.Load(path, rt::TypeOf<engine::GameObject>()));
    // Yields null both for a missing prefab and for one without a T, so callers need to check the
    // result before using it.
    T* component = prefab ? prefab->GetComponent<T>() : nullptr;
    return component ? engine::Object::Instantiate(component, parent) : nullptr;
}

}  // namespace fox::content::hudtest
