/*
 * Builds the scene and the units for the movement tests. The fixture prepares layers, floor, frame
 * events and settings and then loads the service, while MoveUnit makes one unit as a game object
 * with a matching set of records. Create announces the unit on the bus, where the service picks it
 * up. From then on test and service share the records: what a test writes there steers the unit,
 * and what the controllers write can be read back. A MoveUnit must outlive the use of its unit.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/movement/CrouchNodeView.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/movement/MovementContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/SpeedProvider.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::movement::testing {

constexpr double kFrame = 1.0 / 60.0;

// One unit with every record the movement controllers read, on a root with its character
// controller, speed meter, crouch node and a third-person animator that declares the locomotion
// parameters.
struct MoveUnit {
    // Holds the same record objects as the members below, so a test can change them after the unit
    // has been created.
    std::shared_ptr<shared::protocol::UnitData> unit;
    // Plain pointers into the scene: MoveUnit does not own these objects and has no destructor
    // that would remove them.
    engine::GameObject* root = nullptr;
    engine::CharacterController* cc = nullptr;
    engine::Animator* animator = nullptr;
    CrouchNodeView* crouch = nullptr;
    std::shared_ptr<shared::protocol::MoveData> move = std::make_shared<shared::protocol::MoveData>();
    std::shared_ptr<shared::protocol::GroundData> ground = std::make_shared<shared::protocol::GroundData>();
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);
    std::shared_ptr<shared::protocol::DriverData> driver = std::make_shared<shared::protocol::DriverData>();
    std::shared_ptr<shared::protocol::BotData> bot = std::make_shared<shared::protocol::BotData>();
    std::shared_ptr<shared::protocol::ShootData> shoot = std::make_shared<shared::protocol::ShootData>();
    std::shared_ptr<shared::protocol::NavigationData> navigation =
        std::make_shared<shared::protocol::NavigationData>();
    std::shared_ptr<shared::protocol::LookRotationData> look =
        std::make_shared<shared::protocol::LookRotationData>();
    std::shared_ptr<shared::protocol::StateData> state = std::make_shared<shared::protocol::StateData>();
    std::shared_ptr<matchnet::protocol::AnimatorsData> animators =
        std::make_shared<matchnet::protocol::AnimatorsData>();
    // Read through the unit's LocalData at each query and not copied into it, so changing it later
    // changes the answer.
    bool local = true;

    MoveUnit(std::int32_t id, bool isLocal, bool current, shared::protocol::DriverType driverType,
             engine::Vector3 position = {0, 0.05f, 0}) {
        local = isLocal;
        driver->DriverType = driverType;
        root = engine::GameObject::Create("Unit" + std::to_string(id));
        // The default start is 0.05 above the floor's top at y 0, so a unit first has to drop
        // before it is grounded.
        root->transform()->set_position(position);
        auto* rootView = root->AddComponent<UnitRootView>();
        root->AddComponent<matchnet::SpeedProvider>();
        cc = root->AddComponent<engine::CharacterController>();
        // Half of the height 1.8 as the centre puts the capsule's lower end at the root's own
        // position, so the root's y is the height of the feet.
        cc->set_center({0, 0.9f, 0});
        cc->set_height(1.8f);
        cc->set_radius(0.3f);
        engine::GameObject* node = engine::GameObject::Create("CrouchNode");
        node->transform()->SetParent(root->transform());
        // The standing height from which the crouch tests measure. It is local, so the node moves
        // along with the root.
        node->transform()->set_localPosition({0, 1.6f, 0});
        crouch = node->AddComponent<CrouchNodeView>();
        rootView->AddView(crouch);
        engine::GameObject* body = engine::GameObject::Create("TPV");
        body->transform()->SetParent(root->transform());
        animator = body->AddComponent<engine::Animator>();
        for (const char* name : {"Horizontal", "Vertical", "Input", "RotationXInput", "RotationVertical",
                                 "Height", "VerticalVelocity", "ColliderHeight", "LocomotionMod"})
            animator->AddParameter(name, engine::AnimatorControllerParameterType::Float);
        animator->AddParameter("IsGrounded", engine::AnimatorControllerParameterType::Bool);
        body->AddComponent<matchnet::AnimatorCachedParameters>();
        animators->Animators.push_back(
            MakeAnimatorData(matchnet::protocol::AnimatorType::ThirdPerson, animator));
        auto view = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root));
        // RigidBodyData is left without a body: this unit moves by its character controller, whose
        // record comes right after it.
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), driver, ground,
            std::make_shared<shared::protocol::CurrentClientData>(current), move, view,
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([this] { return local; })),
            death, navigation, look, bot, shoot, animators, std::make_shared<RigidBodyData>(),
            MakeCharacterControllerData(cc), state});
    }
    // The lambda above keeps the this pointer, so a copy would go on asking the original for its
    // local flag. Deleting the copy constructor also rules out moves, which keeps the address
    // fixed.
    MoveUnit(const MoveUnit&) = delete;
    MoveUnit& operator=(const MoveUnit&) = delete;
};

// The movement service on the battle's bus, over a floor on the ground layer.
class MovementServiceTest : public battle::testing::BattleServicesTest {
protected:
    MovementServiceTest() : BattleServicesTest(4) {
        RegisterUnitDataGroups();
        // The layers need their names before the floor looks one up by name below.
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        auto* floor = engine::GameObject::Create("Floor");
        floor->set_layer(engine::LayerMask::NameToLayer(core::gameplay::LayerUtils::BaseLayer));
        // The box is 1 high and centred at -0.5, so its top lies at y 0, from which the heights in
        // the tests are counted.
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({200, 1, 200});
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        container().RegisterInstance(settings_);
        // Comes last: the service is loaded from the container, so the events and settings have to
        // be registered by now.
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MovementContextService>(
            container());
    }

    using BattleServicesTest::Create;
    // The unit is not passed to the service directly; the signal makes it build the controllers,
    // and they are there when this returns. The using line above keeps the base's Create overloads
    // visible, which a function of the same name here would otherwise hide.
    void Create(const std::shared_ptr<shared::protocol::UnitData>& unit) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit));
    }

    // The container holds this same object, so what a test changes through GetSettings is what the
    // controllers read.
    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    core::UnityEventProvider* events_ = nullptr;
    std::shared_ptr<MovementContextService> service_;
};

}  // namespace fox::battle::movement::testing
