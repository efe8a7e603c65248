/*
 * Drives the testing service through console commands and checks what each one does to a small
 * scene. The fixture builds one object for each kind of component the switches reach, registers
 * the settings, graphics, connection, inventory and store instances, and loads the testing service
 * and then the console. A line fired by Run travels over the bus to the console, which raises the
 * signal the testing service handles. Effects are read from the components and instances
 * themselves, while printed lines and item grants are collected by two bus listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/cameras/CameraRigs.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/hud/vfx/VfxContextService.h"
#include "core/battle-helpers/SkyRenderer.h"
#include "core/contexts/CoreContext.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/test-scenes/TEST_UITestingElement.h"
#include "devtools/test-scenes/TestingContextService.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "platform/store/ScriptedStore.h"
#include "rendering/graphics/GraphicsService.h"
#include "rendering/graphics/HaloRenderer.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::devtools {
namespace testing_services_tests {

using engine::GameObject;

// An inventory item with a definition id, a group and, when given, an item reference.
std::shared_ptr<shared::protocol::Item> GrantItem(const std::string& id, const std::string& group,
                                                  const char* reference = nullptr) {
    // The group record is added to each item; the reference record only when a pointer is given. A
    // null pointer therefore means no record at all, while an empty text still makes one, and the
    // grant test needs both cases.
    shared::protocol::ItemDefinitionData::DefList defs;
    auto groupDef = std::make_shared<shared::ItemGroupDef>();
    groupDef->Id = id;
    groupDef->Group = group;
    defs.push_back(groupDef);
    if (reference) {
        auto ref = std::make_shared<shared::ItemReferenceDef>();
        ref->Id = id;
        ref->Reference = std::string(reference);
        defs.push_back(ref);
    }
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::DefIdData>(id),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(defs))});
}

// The global testing service under the console, over a scene with one of every component family its
// switches reach.
class TestingServicesTest : public core::testing::CoreEngineTest {
protected:
    TestingServicesTest() {
        // Needed for the store test, which shows that the transaction log is cleared only while
        // this is on. It is static, so the destructor turns it off.
        backend::DeveloperMode::SetEnabled(true);
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(core_);
        container().RegisterInstance(settings_);
        container().RegisterInstance(graphics_);
        container().RegisterInstance(connection_);
        container().RegisterInstance(client_);
        // Registered as the interface, but kept as the scripted type so that tests can fill it and
        // count its calls.
        container().RegisterInstance<platform::store::IStorePurchasing>(store_);
        events_ = GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        core::detail::RegisterEngineInstance<core::UnityEventProvider>(container(), events_);
        // The settings are loaded before the services are, and the switches tested through Setting
        // read and write these same values.
        settings_->Load();
        // The order of this list matters, because grants are expected in inventory order. Three of
        // the five items fall under "Sets"; set_b alone refers to another item, and the rifle and
        // medkit are there to be passed over.
        client_->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(
            std::make_shared<shared::protocol::Inventory>(shared::protocol::Inventory::ItemList{
                GrantItem("rifle", "Weapon/Ranged/Rifle"), GrantItem("set_a", "Sets/Body"),
                GrantItem("set_b", "Sets/Body", "set_a"), GrantItem("set_c", "Sets", ""),
                GrantItem("medkit", "Consumables/Heal")}));

        mesh_ = GameObject::Create("Wall")->AddComponent<engine::MeshRenderer>();
        body_ = GameObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
        // The two head names differ in letter case on purpose: skin_nonhead must spare this one
        // and still switch off "head_low".
        head_ = GameObject::Create("HEAD_1")->AddComponent<engine::SkinnedMeshRenderer>();
        lowerHead_ = GameObject::Create("head_low")->AddComponent<engine::SkinnedMeshRenderer>();
        animator_ = GameObject::Create("Door")->AddComponent<engine::Animator>();
        canvas_ = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        marked_ = GameObject::Create("Marked")->AddComponent<TEST_UITestingElement>();
        collider_ = GameObject::Create("Rock")->AddComponent<engine::MeshCollider>();
        ik_ = GameObject::Create("Arms")->AddComponent<battle::AnimatorIKController>();
        rig_ = GameObject::Create("Rig")->AddComponent<battle::WeaponRigSync>();
        character_ = GameObject::Create("Character")->AddComponent<engine::CharacterController>();
        // Sits on the character's own object, so "anim" and "anim_char" both reach it, while the
        // door's animator has no character.
        characterAnimator_ = character_->gameObject()->AddComponent<engine::Animator>();
        // A child of the character, so hiding the character makes the joint inactive in the scene
        // although its own flag stays set.
        joint_ = GameObject::Create("Knee", character_->transform())->AddComponent<engine::CharacterJoint>();
        auto* sceneRig =
            GameObject::Create("SceneCamera")->AddComponent<battle::cameras::SceneCameraMonoData>();
        camera_ = GameObject::Create("Eye", sceneRig->transform())->AddComponent<engine::Camera>();
        markers_ = GameObject::Create("Markers")->AddComponent<ui::MarkerManagerPanel>();
        halo_ = GameObject::Create("Sun")->AddComponent<rendering::HaloRenderer>();
        sky_ = GameObject::Create("Sky")->AddComponent<core::SkyRenderer>();
        post_ = GameObject::Create("Post")->AddComponent<ui::FGGamePostProcessController>();

        // The service is listening before the console is loaded, so the first command already has
        // a handler.
        container().BuildUp(service_);
        service_->LoadService();
        container().BuildUp(console_);
        console_->LoadService();
        // Subscribed after both services are loaded, so only lines printed from here on are
        // collected.
        links_ += bus_->SubscribeScoped<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed_.push_back(s->Data); },
            this);
        // Each grant becomes one text such as "set_a 99", which lets a test compare ids, amounts
        // and order in one go.
        links_ += bus_->SubscribeScoped<shared::ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& s) {
                granted_.push_back(s->Id.ValueOr(std::string()) + " " + std::to_string(s->Amount));
            },
            this);
    }
    ~TestingServicesTest() override {
        // Dropped first, before the context is unloaded: the listeners write to this fixture's
        // lists, and a test may have added one that writes to its own local variable.
        links_.Reset();
        core_->UnloadService();
        // This flag and the texture limit below are static, so a value left by a switch test would
        // carry over into other tests.
        battle::hud::VfxContextService::TEST_IsEnabled = true;
        engine::QualitySettings::set_masterTextureLimit(0);
        backend::DeveloperMode::SetEnabled(false);
    }

    // Clears the printed lines but not the grants, so a check on printed_ sees this command alone,
    // while a test that grants twice has to clear granted_ itself.
    void Run(const std::string& line) {
        printed_.clear();
        bus_->FireSignal(battle::DevConsoleSendSignal{line});
    }
    // Looks the setting up by name on each call, so it reports the value after the last command.
    bool Setting(const char* name) const { return settings_->GetValue<bool>(name)->Value(); }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> core_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::FGSettingsService> settings_ = std::make_shared<core::FGSettingsService>();
    std::shared_ptr<rendering::GraphicsService> graphics_ = std::make_shared<rendering::GraphicsService>();
    std::shared_ptr<core::MatchmakerConnectionSettings> connection_ =
        std::make_shared<core::MatchmakerConnectionSettings>();
    std::shared_ptr<matchnet::ClientContextDataGroup> client_ =
        std::make_shared<matchnet::ClientContextDataGroup>();
    std::shared_ptr<platform::store::ScriptedStore> store_ =
        std::make_shared<platform::store::ScriptedStore>();
    std::shared_ptr<TestingContextService> service_ = std::make_shared<TestingContextService>();
    std::shared_ptr<DevGameConsoleService> console_ = std::make_shared<DevGameConsoleService>();

    // Borrowed pointers to components in the scene; the fixture never deletes them.
    core::UnityEventProvider* events_ = nullptr;
    engine::MeshRenderer* mesh_ = nullptr;
    engine::SkinnedMeshRenderer* body_ = nullptr;
    engine::SkinnedMeshRenderer* head_ = nullptr;
    engine::SkinnedMeshRenderer* lowerHead_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    TEST_UITestingElement* marked_ = nullptr;
    engine::MeshCollider* collider_ = nullptr;
    battle::AnimatorIKController* ik_ = nullptr;
    battle::WeaponRigSync* rig_ = nullptr;
    engine::CharacterController* character_ = nullptr;
    engine::Animator* characterAnimator_ = nullptr;
    engine::CharacterJoint* joint_ = nullptr;
    engine::Camera* camera_ = nullptr;
    ui::MarkerManagerPanel* markers_ = nullptr;
    rendering::HaloRenderer* halo_ = nullptr;
    core::SkyRenderer* sky_ = nullptr;
    ui::FGGamePostProcessController* post_ = nullptr;

    std::vector<std::string> printed_;
    std::vector<std::string> granted_;
    rt::ScopedSubscriptions links_;
};

// Each on/off switch, by its command word: "off" then "on" reach its family and bring it back, the
// hiding switches included (what "off" hid, "on" shows again).
TEST_F(TestingServicesTest, EverySwitchReachesItsFamilyOffAndBackOn) {
    // Ties the number of live subscriptions to the declared number of handlers, so a handler that
    // was never hooked up shows here.
    EXPECT_EQ(service_->Subscriptions(), TestingContextService::kHandlers);
    struct Row {
        const char* command;
        // Reads the state that "on" should produce. It is called anew after each command, so it
        // must look at the live object and not at a saved value.
        std::function<bool()> on;
    };
    // Rows run in order over one scene, and each leaves its family switched on for the rows after
    // it: "char" must bring the character back before "char_joint" can find the joint. The
    // skin_nonhead row looks at the lower-case head because the other one is spared. For
    // skin_add_motion and anim_fixed, "on" means one particular mode and not an enabled flag.
    const Row rows[] = {
        {"uep", [&] { return events_->gameObject()->activeSelf(); }},
        {"vfx", [] { return battle::hud::VfxContextService::TEST_IsEnabled; }},
        {"mesh", [&] { return mesh_->enabled(); }},
        {"skin_render", [&] { return body_->enabled() && head_->enabled(); }},
        {"skin_nonhead", [&] { return body_->enabled() && lowerHead_->enabled(); }},
        {"skin_add_motion",
         [&] { return body_->motionVectorGenerationMode() == engine::MotionVectorGenerationMode::Camera; }},
        {"anim_fixed", [&] { return animator_->updateMode == engine::AnimatorUpdateMode::AnimatePhysics; }},
        {"skin_add_oc", [&] { return body_->allowOcclusionWhenDynamic(); }},
        {"canvas", [&] { return canvas_->enabled(); }},
        // Inverted: "on" hides the marked elements.
        {"ui_test", [&] { return !marked_->gameObject()->activeSelf(); }},
        {"pp", [&] { return halo_->enabled() && sky_->enabled() && post_->enabled(); }},
        {"pp_hr", [&] { return halo_->enabled(); }},
        {"pp_sr", [&] { return sky_->enabled(); }},
        {"pp_g", [&] { return post_->enabled(); }},
        {"mesh_collider", [&] { return collider_->enabled(); }},
        {"ik", [&] { return ik_->_IkWeight == 1.0f; }},
        {"char", [&] { return character_->gameObject()->activeSelf(); }},
        {"cc", [&] { return character_->enabled(); }},
        {"cam", [&] { return camera_->enabled(); }},
        {"ok", [&] { return camera_->useOcclusionCulling(); }},
        {"anim", [&] { return animator_->enabled() && characterAnimator_->enabled(); }},
        {"anim_char", [&] { return characterAnimator_->enabled(); }},
        {"char_joint", [&] { return joint_->gameObject()->activeSelf(); }},
        {"w_rig", [&] { return rig_->enabled(); }},
        {"w_rig_all", [&] { return rig_->gameObject()->activeSelf(); }},
        {"markers", [&] { return markers_->gameObject()->activeSelf(); }},
        {"mm_random", [&] { return connection_->GameLevelsSettings->RandomMap; }},
        {"dev_ui", [&] { return Setting("DevGameStatEnabled"); }},
        {"dev_w", [&] { return Setting("DevSelectWeaponEnabled"); }},
        {"auto_melee", [&] { return Setting("AutoMeleeAttackEnabled"); }},
        {"shoot", [&] { return Setting("ShootByButtonEnabled"); }},
        {"dev", [&] { return Setting("DevEnabled"); }},
    };
    // "off" goes first because much of the scene starts switched on; "on" alone could pass without
    // doing anything.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        Run(std::string(row.command) + " off");
        EXPECT_FALSE(row.on());
        Run(std::string(row.command) + " on");
        EXPECT_TRUE(row.on());
        // Neither word may bring up the hint. The text after the check is evaluated only when it
        // fails, so front() is not called on an empty list.
        EXPECT_TRUE(printed_.empty()) << printed_.front();
        // The one row whose "on" hides something, so it is set back to keep the marked element
        // visible.
        if (std::string(row.command) == "ui_test") Run("ui_test off");
    }
    EXPECT_TRUE(head_->enabled());

    // "anim" finds disabled animators on active objects; "char" off hides the joints' objects with
    // their character, so the joints are not found until it is back.
    Run("char off");
    // Finds no joint, so the joint's own flag stays true. A search that included inactive objects
    // would clear that flag, and "char on" would not set it again, since it restores only the
    // character.
    Run("char_joint off");
    Run("char on");
    EXPECT_TRUE(joint_->gameObject()->activeSelf());
}

TEST_F(TestingServicesTest, AWordOtherThanOnOrOffPrintsTheHintAndActsAsOff) {
    // The command's own effect is not looked at here, only that an unknown word prints the hint.
    Run("opt_frame maybe");
    EXPECT_EQ(printed_, std::vector<std::string>{"If you want enable, print 'on', otherwise print 'off'"});
    // The capital letter makes this an unknown word: it prints the hint once and disables the
    // mesh, just as "off" would.
    Run("mesh On");
    EXPECT_EQ(printed_.size(), 1u);
    EXPECT_FALSE(mesh_->enabled()) << "the comparison is exact";
    Run("pp_ge off");  // no environment controller: the word is read, nothing is found
    EXPECT_TRUE(printed_.empty());
}

// The name match is case-sensitive, so "head_low" is treated like any other body part and goes off
// with the body.
TEST_F(TestingServicesTest, SkinNonHeadLeavesOnlyUpperCaseHeadsAlone) {
    Run("skin_nonhead off");
    EXPECT_FALSE(body_->enabled());
    EXPECT_TRUE(head_->enabled());
    EXPECT_FALSE(lowerHead_->enabled());
}

TEST_F(TestingServicesTest, NumbersSetTheEngineAndTheScreen) {
    // The number counts hundredths of a second: 2 gives 2 * 0.01 = 0.02.
    Run("fixed_time 2");
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(printed_, std::vector<std::string>{"Fixed time stamp is: 0.02"});
    // Zero and negative numbers are turned down before anything is set: the message replaces the
    // usual confirmation and the step stays at 0.02.
    for (const char* refused : {"fixed_time 0", "fixed_time -5"}) {
        Run(refused);
        EXPECT_EQ(printed_, std::vector<std::string>{"Fixed time stamp must be at least 1"}) << refused;
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f) << refused;
    }
    Run("tex_q 2");
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
    // Lands in the registered graphics service, whereas the two numbers above go to static engine
    // settings.
    Run("res_h 720");
    EXPECT_EQ(graphics_->MaxScreenHeight(), 720);
}

TEST_F(TestingServicesTest, GrantsGoToMatchingItemsInInventoryOrder) {
    // "Sets" takes in the subgroup "Sets/Body" as well as the bare group, and here set_b is
    // granted in spite of its reference. Each match gets 99.
    Run("give_group Sets");
    EXPECT_EQ(granted_, (std::vector<std::string>{"set_a 99", "set_b 99", "set_c 99"}));
    // Run does not empty this list, so without this line the three earlier grants would make the
    // next check fail.
    granted_.clear();
    Run("give_group sets");
    EXPECT_TRUE(granted_.empty()) << "case-sensitive";
    // A set that references another item is left out; an empty reference counts as none.
    Run("give_sets");
    EXPECT_EQ(granted_, (std::vector<std::string>{"set_a 99", "set_c 99"}));
}

TEST_F(TestingServicesTest, TheSequenceRunsItsThreeLinesAndTheLogIsClearedOnlyInDeveloperMode) {
    std::vector<std::string> lines;
    // Listens for the command signal itself, so it hears the lines the console fires as well as
    // the one the test types.
    links_ += bus_->SubscribeScoped<battle::DevConsoleSendSignal>(
        [&lines](const battle::DevConsoleSendSignal& s) { lines.push_back(s.Command); }, this);
    Run("b_all");
    // The console runs "b_all" before this listener hears it, and the three lines within it.
    EXPECT_EQ(lines, (std::vector<std::string>{"bots_agressive 0", "bots_active 0", "4ever", "b_all"}));

    // Something has to be in the log beforehand, or finding it empty afterwards would prove
    // nothing.
    store_->completed = {"order-1"};
    Run("clear_trans");
    EXPECT_EQ(printed_, std::vector<std::string>{"Local transaction log cleared."});
    EXPECT_TRUE(store_->completed.empty());
    EXPECT_EQ(store_->transactionLogClears, 1);
    backend::DeveloperMode::SetEnabled(false);
    // Fired straight on the bus, past the console, so it is the handler of the signal that has to
    // refuse. The count staying at 1 shows that the store was not called again.
    bus_->FireSignal(std::make_shared<Develop::ClearTransDevSignal>());
    EXPECT_EQ(store_->transactionLogClears, 1);
}

}  // namespace testing_services_tests
}  // namespace fox::devtools
