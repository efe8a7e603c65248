/*
 * Supplies what the aim tests share: units built from scene objects and records, a HUD with two
 * fire buttons, and a fixture that fills the battle's container. A test derives from the fixture,
 * loads the services it wants, creates units and announces them by signal, then steps frames. The
 * records are shared between a unit's fields and the data the services receive, so a test changes
 * a field and the services see it. Settings and the touch source are shared in the same way.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/aim/AimContextService.h"
#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/aim/BaseRail.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/detection/UnitDetectionContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "battle/weapons/auto-shoot/AutoShootContextService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/state/GameStartedSignal.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/LookRotationData.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::aim::testing {

// A unit with what aiming, detection and auto-shoot read: a root on its team's interaction layer with
// the body capsule, the camera host at the eyes, the body rail from the hips to the chest and the
// chest, middle and hips points, and the records.
struct AimUnit {
    std::shared_ptr<shared::protocol::UnitData> unit;
    engine::GameObject* root = nullptr;
    engine::Transform* camera = nullptr;
    std::shared_ptr<shared::protocol::LookRotationData> look =
        std::make_shared<shared::protocol::LookRotationData>();
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);
    std::shared_ptr<shared::protocol::DriverData> driver = std::make_shared<shared::protocol::DriverData>();
    std::shared_ptr<shared::protocol::ShootData> shoot = std::make_shared<shared::protocol::ShootData>();
    std::shared_ptr<shared::protocol::GlowData> glow = std::make_shared<shared::protocol::GlowData>();
    std::shared_ptr<shared::protocol::AimSensitivityData> sensitivity =
        std::make_shared<shared::protocol::AimSensitivityData>();
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> detection =
        std::make_shared<matchnet::protocol::EnemyDetectionData>();
    std::shared_ptr<matchnet::protocol::UIScaleData> ui = std::make_shared<matchnet::protocol::UIScaleData>();
    std::shared_ptr<shared::protocol::AutoShootData> autoShoot =
        std::make_shared<shared::protocol::AutoShootData>();
    std::shared_ptr<shared::protocol::AimAssistanceData> assistance =
        std::make_shared<shared::protocol::AimAssistanceData>();
    std::shared_ptr<shared::protocol::ViewData> view;
    std::shared_ptr<shared::protocol::TeamData> teamData;
    // Read by the unit's LocalData through a lambda, so a test can turn a unit remote or local
    // after it was built.
    bool local = true;
    float range = 40;

    AimUnit(std::int32_t id, std::uint8_t team, engine::Vector3 position, float yaw = 0, bool current = false,
            shared::protocol::DriverType driverType = shared::protocol::DriverType::Bot,
            bool isLocal = true) {
        local = isLocal;
        driver->DriverType = driverType;
        // Captures this instead of the number, so a later change of the range field counts at the
        // next question.
        shoot->WeaponRange = [this] { return range; };
        root = engine::GameObject::Create("Unit" + std::to_string(id));
        // Team 0 is the allied side and other teams are hostile. The lookup by name relies on the
        // project layers, which the fixture's base part applies before a test builds its units.
        root->set_layer(engine::LayerMask::NameToLayer(team == 0 ? core::gameplay::LayerUtils::LayerNameAlly
                                                                 : core::gameplay::LayerUtils::LayerHostile));
        root->transform()->set_position(position);
        root->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
        // Set to the same yaw as the root, so that record and body agree at the start and an aim
        // update does not swing a unit that was placed facing another way.
        look->GameCameraRotation->SetHorizontalAngle(yaw);
        root->AddComponent<UnitRootView>();
        auto* capsule = root->AddComponent<engine::CapsuleCollider>();
        // Height 1.5 around a centre of 0.75 covers 0 to 1.5 above the feet. The eyes at 1.6 are
        // therefore just above the unit's own body.
        capsule->set_center({0, 0.75f, 0});
        capsule->set_height(1.5f);
        capsule->set_radius(0.3f);
        auto* host = engine::GameObject::Create("CameraHost", root->transform());
        host->transform()->set_localPosition({0, 1.6f, 0});
        host->AddComponent<CameraHostView>();
        camera = host->transform();
        // Makes an empty child straight above the root's origin at the given height; the caller
        // adds the view that gives the point its meaning.
        auto point = [this](const char* name, float height) {
            auto* o = engine::GameObject::Create(name, root->transform());
            o->transform()->set_localPosition({0, height, 0});
            return o;
        };
        auto* hips = point("Hips", 0.9f)->AddComponent<AimHipsTargetView>();
        auto* chest = point("Chest", 1.35f)->AddComponent<ChestCameraTargetView>();
        // 1.125 is the midpoint of the hips at 0.9 and the chest at 1.35, the two transforms the
        // view is given next.
        auto* middle = point("Middle", 1.125f)->AddComponent<MiddleFollowView>();
        middle->_Transforms = {engine::Ref<engine::Transform>(chest->transform()),
                               engine::Ref<engine::Transform>(hips->transform())};
        // The rail's own object stays at height 0, so the local heights of its ends are also
        // heights above the root. They match the hips and the chest, which puts the middle of the
        // rail at 1.125.
        auto* railObject = point("Rail", 0);
        auto* rail = railObject->AddComponent<BaseRail>();
        auto* start = engine::GameObject::Create("Start", railObject->transform());
        start->transform()->set_localPosition({0, 0.9f, 0});
        auto* end = engine::GameObject::Create("End", railObject->transform());
        end->transform()->set_localPosition({0, 1.35f, 0});
        rail->RailStart = start->transform();
        rail->RailEnd = end->transform();
        // Called by hand once both ends are set, so that it can work with them; called earlier, it
        // would find them missing.
        rail->OnValidate();
        // Made after the children and their views are in place, so a search from the root at this
        // point finds them.
        view = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root));
        teamData = std::make_shared<shared::protocol::TeamData>(
            team, shared::protocol::Provider<bool()>([] { return true; }));
        // The list takes the very pointers the fields hold, so a change through a field shows in
        // the unit at once. The id, the auto-aim target and the current-client mark have no field
        // and are reached through the unit.
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), driver, view, look, death, shoot, glow,
            sensitivity, detection, ui, autoShoot, assistance,
            std::make_shared<matchnet::protocol::AutoAimTargetData>(),
            std::make_shared<shared::protocol::CurrentClientData>(current),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([this] { return local; })),
            teamData});
    }
    // The weapon range and the local flag are read through lambdas that hold this. A copy would
    // share records that still look at the first object, and they would dangle once it is gone.
    // Declaring this also leaves the type without an implicit move. The unit has to outlive
    // whatever reads its records.
    AimUnit(const AimUnit&) = delete;
    AimUnit& operator=(const AimUnit&) = delete;
};

// The HUD's two fire buttons, hidden until firing by button is on.
struct FireButtons {
    weapons::ShootCanvasView* right = nullptr;
    weapons::ShootLeftCanvasView* left = nullptr;

    explicit FireButtons(GameUiService& ui) {
        // The panel goes into the interface service before its buttons exist, so a service that
        // looks for the buttons should be loaded after this constructor is done.
        auto* hud = engine::GameObject::Create("Hud")->AddComponent<ui::GameHudPanel>();
        ui.AddPanel(hud);
        right = Make<weapons::ShootCanvasView>(*hud);
        left = Make<weapons::ShootLeftCanvasView>(*hud);
    }

private:
    // Gives each view an object of its own below the HUD and fills in the canvas group and the
    // button by hand, as no prefab does it here. The same steps serve both button types.
    template <class View>
    static View* Make(ui::GameHudPanel& hud) {
        auto* object = engine::GameObject::Create("Shoot", hud.transform());
        auto* view = object->AddComponent<View>();
        view->_CanvasGroup = object->AddComponent<engine::CanvasGroup>();
        view->Button = object->AddComponent<weapons::ShootButtonView>();
        return view;
    }
};

// The aim, detection and auto-shoot services on the battle's bus, with the project's layers and a
// match of `clients` clients.
class AimServicesTest : public battle::testing::BattleServicesTest {
protected:
    explicit AimServicesTest(int clients = 4) : BattleServicesTest(clients) {
        // Has to come before the first unit is built, since units look their layers up by name.
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        // The container deals in shared pointers while the scene hands out a raw one, hence the
        // wrapping.
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        // The members below are already initialised when this body runs, so the instances exist.
        // Registering them here, before a test loads a service, lets that service resolve the same
        // objects the test holds.
        container().RegisterInstance(settings_);
        // Registered under the interface, so the aim takes its drag from the test's source where
        // the game would give it the input service.
        container().RegisterInstance<IAimInputSource>(touch_);
        container().RegisterInstance(userSettings_);
    }

    // Call it after the fixture's constructor body has run, for instance from a derived fixture's
    // constructor, so that what the service resolves is registered.
    template <class S>
    std::shared_ptr<S> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<S>(container());
    }
    // Announces a unit that already exists; building an AimUnit alone tells the services nothing.
    // The service under test should be loaded by then, so that it is there to hear the signal.
    void Create(const AimUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.unit));
    }
    void Start() { bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>()); }
    // Frames until the frame counter is odd again twice over: one ray batch out and its results read.
    void Frames(int n) {
        // The step is fixed at 0.02 s, which makes timing exact to count: an interval of 0.1 s
        // takes five steps.
        for (int i = 0; i < n; ++i) step().Step(0.02f);
    }

    // The container holds this same object, so settings changed through it in a test are the ones
    // the services read.
    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<HeadlessTouchSource> touch_ = std::make_shared<HeadlessTouchSource>();
    std::shared_ptr<core::FGSettingsService> userSettings_ = core::FGSettingsService::Defaults();
    // Does not own the provider, which lives on a scene object.
    core::UnityEventProvider* events_ = nullptr;
};

}  // namespace fox::battle::aim::testing
