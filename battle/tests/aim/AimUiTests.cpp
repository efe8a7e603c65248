/*
 * Checks that the on-screen aim and crouch buttons mirror the local unit's state rather than the
 * finger's. The fixture builds a panel with both buttons; three of the tests then load the effects
 * service and announce a player and a bot over the bus. After that a test writes straight into
 * records it shares with the announced units and runs one frame, so that the change reaches the
 * button's feedback item. The last test needs no service and works on the touch feedback alone.
 */
#include <gtest/gtest.h>

#include "battle/aim/AimUiController.h"
#include "battle/aim/ButtonAimView.h"
#include "battle/aim/GameUiEffectsService.h"
#include "battle/common/movement/CrouchUiController.h"
#include "battle/common/screen-effects/TackleScreenSpaceEffectController.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "ui/input/FeedbackViews.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/WidgetViews.h"

namespace fox::battle::aim::testing {
namespace {

// Both buttons are built alike: a view, a touch feedback controller and one feedback item whose
// pressed state the tests read. The panel is handed to the UI service here, before a test body
// loads the service under test.
class AimUiTest : public AimServicesTest {
protected:
    AimUiTest() {
        container().RegisterInstance(ui_);
        auto* panel = engine::GameObject::Create("RightButtons")->AddComponent<ui::RightButtonsPanel>();
        ui_->AddPanel(panel);
        auto* button = engine::GameObject::Create("Aim", panel->transform());
        button->AddComponent<ButtonAimView>();
        feedback_ = button->AddComponent<ui::TouchFeedbackController>();
        item_ = button->AddComponent<ui::FeedbackBase>();
        // The item is listed explicitly, which is what lets a press given to feedback_ be read
        // back from item_.
        feedback_->_FeedbackItems = {engine::Ref<ui::FeedbackBase>(item_)};
        auto* crouch = engine::GameObject::Create("Crouch", panel->transform());
        crouch->AddComponent<ui::CrouchUiView>();
        crouchFeedback_ = crouch->AddComponent<ui::TouchFeedbackController>();
        crouchItem_ = crouch->AddComponent<ui::FeedbackBase>();
        crouchFeedback_->_FeedbackItems = {engine::Ref<ui::FeedbackBase>(crouchItem_)};
    }

    // Default member initializers run before the constructor body, so the service already exists
    // when the constructor registers it.
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    ui::TouchFeedbackController* feedback_ = nullptr;
    ui::FeedbackBase* item_ = nullptr;
    ui::TouchFeedbackController* crouchFeedback_ = nullptr;
    ui::FeedbackBase* crouchItem_ = nullptr;
};

TEST_F(AimUiTest, TheAimButtonLooksPressedWhileThePlayerAimsWhateverTheFingerDoes) {
    Load<GameUiEffectsService>();
    auto player = weapons::testing::MakeUnit(0, true, true);
    auto bot = weapons::testing::MakeUnit(10, true, false);
    for (const auto& unit : {player, bot}) {
        // The list holds shared pointers, so a later write to unit->ShootData changes the very
        // record inside the announced UnitData. No further signal is needed, just a frame.
        shared::protocol::CompositeData::DataList list{unit->IdData, unit->ShootData, unit->CurrentData};
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(std::move(list))));
    }
    // No frame has run yet, so control passes to code while the creation signal is being handled,
    // not at the first update.
    EXPECT_FALSE(feedback_->IsSelfControl());

    player->ShootData->IsAiming = true;
    Frames(1);
    EXPECT_TRUE(item_->IsPressed());
    engine::PointerEventData pointer;
    feedback_->OnPointerUp(pointer);  // the finger leaves; the sight stays up
    EXPECT_TRUE(item_->IsPressed());
    player->ShootData->IsAiming = false;
    Frames(1);
    EXPECT_FALSE(item_->IsPressed());

    bot->ShootData->IsAiming = true;  // another unit's aim is not this button's
    Frames(1);
    EXPECT_FALSE(item_->IsPressed());
}

TEST_F(AimUiTest, TheCrouchButtonFollowsTheLocalPlayersCrouchOnly) {
    Load<GameUiEffectsService>();
    auto player = weapons::testing::MakeUnit(0, true, true);
    auto bot = weapons::testing::MakeUnit(10, true, false);
    for (const auto& unit : {player, bot}) {
        // This list carries MoveData and no ShootData, so the crouch button has to work for a unit
        // without a shooting record.
        shared::protocol::CompositeData::DataList list{unit->IdData, unit->MoveData, unit->CurrentData};
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(std::move(list))));
    }
    EXPECT_FALSE(crouchFeedback_->IsSelfControl());
    Frames(1);
    EXPECT_FALSE(crouchItem_->IsPressed());
    player->MoveData->IsCrouching = true;
    Frames(1);
    EXPECT_TRUE(crouchItem_->IsPressed());
    engine::PointerEventData pointer;
    crouchFeedback_->OnPointerUp(pointer);  // a press ends; the unit still crouches
    EXPECT_TRUE(crouchItem_->IsPressed());
    player->MoveData->IsCrouching = false;
    Frames(1);
    EXPECT_FALSE(crouchItem_->IsPressed());
    // The player has stood up by now, so a pressed button here could come only from the bot.
    bot->MoveData->IsCrouching = true;
    Frames(1);
    EXPECT_FALSE(crouchItem_->IsPressed());
}

TEST_F(AimUiTest, OnlyTheLocalUnitGetsTheThreeEffectControllersInOrderAndUnloadEndsThem) {
    auto service = Load<GameUiEffectsService>();
    auto player = weapons::testing::MakeUnit(0, true, true);
    auto bot = weapons::testing::MakeUnit(10, true, false);
    for (const auto& unit : {player, bot}) {
        shared::protocol::CompositeData::DataList list{unit->IdData, unit->ShootData, unit->MoveData,
                                                       unit->CurrentData};
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(std::move(list))));
    }
    const auto* controllers = service->ControllersProcessor->ControllersOf(0);
    // Both checks are assertions because the lines below dereference the pointer and index three
    // entries; a failure must end the test first.
    ASSERT_NE(controllers, nullptr);
    ASSERT_EQ(controllers->size(), 3u);
    // Types are compared by the address of their descriptors, so a derived controller in the same
    // slot would not match.
    EXPECT_EQ(&(*controllers)[0]->GetType(), &rt::TypeOf<movement::CrouchUiController>());
    EXPECT_EQ(&(*controllers)[1]->GetType(), &rt::TypeOf<AimUiController>());
    EXPECT_EQ(&(*controllers)[2]->GetType(), &rt::TypeOf<TackleScreenSpaceEffectController>());
    const auto* others = service->ControllersProcessor->ControllersOf(10);
    // Either no entry or an empty one for unit 10 means that the bot got no controllers.
    EXPECT_TRUE(!others || others->empty());

    // The flags are raised after the unload, so a controller that was still running would press a
    // button in the next frame.
    service->Unload();
    player->ShootData->IsAiming = true;
    player->MoveData->IsCrouching = true;
    Frames(1);
    EXPECT_FALSE(item_->IsPressed());
    EXPECT_FALSE(crouchItem_->IsPressed());
}

TEST_F(AimUiTest, ThePointerDrivesTheFeedbackOnlyUntilCodeTakesItOver) {
    auto* feedback = feedback_;
    auto* item = item_;
    engine::PointerEventData pointer;
    feedback->OnPointerDown(pointer);
    EXPECT_TRUE(item->IsPressed());
    // Losing application focus releases a press that the pointer made.
    feedback->OnApplicationFocus(false);
    EXPECT_FALSE(item->IsPressed());
    feedback->SetControlByCode(true);
    feedback->OnPointerDown(pointer);
    EXPECT_FALSE(item->IsPressed());
    // The overload without an argument is the call made by code: it presses the item while the
    // pointer overload is ignored. The focus loss after it leaves the press in place, unlike the
    // one above.
    feedback->OnPointerDown();
    feedback->OnApplicationFocus(false);
    EXPECT_TRUE(item->IsPressed());
}

}  // namespace
}  // namespace fox::battle::aim::testing
