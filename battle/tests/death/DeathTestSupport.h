/*
 * Assembles a complete unit for tests around death: a scene object with ragdoll bones and held
 * items, and the records that describe it. DeathUnit does all of this in its constructor and keeps
 * raw pointers to the components, while its data field gathers the records for the services. The
 * records kept as fields are the same shared objects that go into data, so a test can change or
 * read them through the unit after the services have received it. DeathServicesTest prepares the
 * container first; a derived fixture then loads its service and announces units with CreateUnit.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathDataGroup.h"
#include "battle/common/death/RagdollSetting.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/CharacterNetworkController.h"
#include "match-network/views/UnitPhotonProcessor.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle::testing {

// The local player's unit and a remote one.
constexpr std::int32_t kLocal = 10;
// Zero is a real unit id here, so the tests also cover code that might take an id of 0 for no
// unit.
constexpr std::int32_t kRemote = 0;

// A unit's scene object as the sample character has it: a root with a character controller, the
// third-person body with its animator and three body bones (joints, bodies, colliders, catchers), a
// weapon and a magazine in the hands, a first- and a third-person renderer, and its network
// controller; and its records.
struct DeathUnit {
    std::int32_t id;
    engine::GameObject* root = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<RagdollBoneView*> body;
    RagdollBoneView* weapon = nullptr;
    AnimatorIKController* ik = nullptr;
    RagdollBoneView* magazine = nullptr;
    engine::Transform* hand = nullptr;
    PersonRendererView* firstRenderer = nullptr;
    PersonRendererView* thirdRenderer = nullptr;
    matchnet::CharacterNetworkController* net = nullptr;
    std::shared_ptr<weapons::ActionStateMachine> machine;
    std::shared_ptr<shared::protocol::PersonData> person = std::make_shared<shared::protocol::PersonData>();
    std::shared_ptr<shared::protocol::DamagePushData> push =
        std::make_shared<shared::protocol::DamagePushData>();
    std::shared_ptr<shared::protocol::ImmortalData> immortal =
        std::make_shared<shared::protocol::ImmortalData>();
    std::shared_ptr<shared::protocol::UnitData> data;

    // The current flag sets three records together: first-person view, current client and local.
    // Without withMachine the machine field stays null and the state record gets no machine
    // provider. The forceThird flag is independent of current, so a local unit can be forced into
    // third person.
    DeathUnit(std::int32_t unitId, bool current, bool withMachine = true, bool forceThird = false)
        : id(unitId) {
        root = engine::GameObject::Create("Unit" + std::to_string(unitId));
        auto* rootView = root->AddComponent<UnitRootView>();
        controller = root->AddComponent<engine::CharacterController>();
        auto* model = engine::GameObject::Create("ThirdPerson", root->transform());
        animator = model->AddComponent<engine::Animator>();
        auto* third = model->AddComponent<ThirdPersonView>();
        third->OnValidate();
        ik = model->AddComponent<AnimatorIKController>();
        rootView->AddView(third);
        // These two carry the chain from one turn to the next: parent nests each bone under the
        // one before, and previous is the body its joint connects to. The result is model, None,
        // Spine, Head.
        engine::Transform* parent = model->transform();
        engine::Rigidbody* previous = nullptr;
        for (auto type : {BodyPartType::None, BodyPartType::Spine, BodyPartType::Head}) {
            auto* bone = engine::GameObject::Create("Bone", parent);
            auto* rigidbody = bone->AddComponent<engine::Rigidbody>();
            // Bodies start kinematic and bone colliders disabled, the state of a living, animated
            // unit, so a test can tell when a ragdoll has been switched on.
            rigidbody->set_isKinematic(true);
            // The first bone has no earlier body to hang from, so three bones give two joints.
            if (previous) bone->AddComponent<engine::CharacterJoint>()->set_connectedBody(previous);
            bone->AddComponent<engine::CapsuleCollider>()->set_enabled(false);
            // The catcher is a child with its own trigger collider, separate from the bone's
            // capsule, so the two can be enabled and disabled independently.
            auto* catcher = engine::GameObject::Create("BulletCatcher", bone->transform());
            catcher->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
            auto* view = bone->AddComponent<RagdollBoneView>();
            view->BodyPartType = type;
            body.push_back(view);
            previous = rigidbody;
            parent = bone->transform();
        }
        // After the loop parent is the last bone, Head, so the items hang from the end of the
        // chain. It must be set before Item is called, which uses it as the parent.
        hand = parent;
        weapon = Item("Weapon", BodyPartType::Weapon);
        magazine = Item("Magazine", BodyPartType::Magazine);
        firstRenderer = Renderer("Arms", shared::protocol::PersonType::First);
        thirdRenderer = Renderer("Body", shared::protocol::PersonType::Third);
        net = root->AddComponent<matchnet::CharacterNetworkController>();
        if (withMachine) machine = std::make_shared<weapons::ActionStateMachine>();
        person->ForceTPV = forceThird;
        person->SetIsFPV(current);
        push->DirectionalForce = std::make_shared<shared::protocol::VectorN>(std::vector<float>{0, 0, 5});
        auto state = std::make_shared<shared::protocol::StateData>();
        if (withMachine) {
            // The provider captures its own shared pointer instead of this, so it keeps the
            // machine alive and doesn't depend on the address of the DeathUnit.
            auto m = machine;
            state->SetDataMachine([m] { return std::shared_ptr<rt::Object>(m); });
        }
        auto photon = std::make_shared<shared::protocol::PhotonData>();
        photon->PhotonViews = std::vector<std::shared_ptr<shared::protocol::IPhotonView>>{
            std::make_shared<matchnet::CharacterNetworkControllerView>(net)};
        data = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(unitId),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitSceneData>(root)), person, push,
            photon, state, immortal, std::make_shared<shared::protocol::CurrentClientData>(current),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([current] { return current; })),
            std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User),
            MakeCharacterControllerData(controller)});
    }

    // Returns a new list with the body bones from root to tip at 0 to 2, the weapon at 3 and the
    // magazine at 4. Changing it leaves body as it was.
    std::vector<RagdollBoneView*> Bones() const {
        auto all = body;
        all.push_back(weapon);
        all.push_back(magazine);
        return all;
    }

private:
    // Held items get a body and a collider in the same resting state as the bones, but no joint
    // and no catcher.
    RagdollBoneView* Item(const char* name, BodyPartType type) {
        auto* object = engine::GameObject::Create(name, hand);
        object->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        object->AddComponent<engine::BoxCollider>()->set_enabled(false);
        auto* view = object->AddComponent<RagdollBoneView>();
        view->BodyPartType = type;
        return view;
    }
    // Renderers hang from the root and not from the third-person model, so both persons' renderers
    // are siblings of that model.
    PersonRendererView* Renderer(const char* name, shared::protocol::PersonType type) {
        auto* object = engine::GameObject::Create(name, root->transform());
        auto* view = object->AddComponent<PersonRendererView>();
        view->PersonType = type;
        return view;
    }
};

// The battle's services with the frame hub and the game settings.
class DeathServicesTest : public BattleServicesTest {
protected:
    // The settings member is already built when this body runs, so the container receives the same
    // object that Ragdoll changes later.
    DeathServicesTest() {
        RegisterDeathDataGroups();
        auto* host = engine::GameObject::Create("Frame");
        container().RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        container().RegisterInstance(settings_);
    }
    // Passes on the unit's own record set, not a copy. Subscribers have to be in place before this
    // call if they are to hear of the unit.
    void CreateUnit(const DeathUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.data));
    }
    void Ragdoll(bool on) { settings_->SetValue(RagdollSettingKey, on); }

    std::shared_ptr<core::FGSettingsService> settings_ = core::FGSettingsService::Defaults();
};

}  // namespace fox::battle::testing
