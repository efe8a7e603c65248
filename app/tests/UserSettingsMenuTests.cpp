/*
 * Plays the user settings panel inside a stepped menu run and checks the link between controls and
 * services in both directions. The fixture starts the menu, resolves the services and opens the
 * settings state; the tests then click a control or change a value and read the result at once,
 * mostly without running a frame. GoogleTest builds a new fixture object for each test, so SetUp
 * runs again before every one of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/ProfileViews.h"
#include "services/settings/InMenuUserSettingsService.h"
#include "services/settings/SettingsViews.h"
#include "ui/panels/CommonStates.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/controls/FGSliderView.h"

// The menu's user settings panel, played on the sample menu: each control shows its setting and
// writes it, and the promo code field sends what the player typed.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace user_settings_menu_tests {

using namespace services::settings;

class UserSettingsMenu : public testing::PlayedMenu {
protected:
    // The order matters: the menu must be started before its services can be resolved. A fatal
    // failure here ends SetUp, and GoogleTest then skips the test body, so the tests use the
    // members without checking them again.
    void SetUp() override {
        ASSERT_TRUE(StartMenu(1));
        ASSERT_TRUE(Menu());
        bus_ = Resolve<core::SignalBus>();
        settings_ = Resolve<core::FGSettingsService>();
        account_ = Resolve<menu::AccountInfoService>();
        ui_ = ResolveInMenu<ui::MainMenuUiPanelsService>();
        // The in-menu settings service is resolved just to prove that it is there; no test talks
        // to it directly.
        ASSERT_TRUE(bus_ && settings_ && account_ && ui_ && ResolveInMenu<InMenuUserSettingsService>());
        panel_ = ui_->GetPanel<ui::SettingsPanel>();
        ASSERT_TRUE(panel_);
        // No frame runs between the signal and the check, so the state has to change while the
        // signal is being fired.
        bus_->FireSignal(ui::ToSettingsSignal{});
        ASSERT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    }

    // Searches from the panel's own game object, so a control of the same type elsewhere in the
    // menu is not found by mistake.
    template <class T>
    T* Part() const {
        return panel_->gameObject()->GetComponentInChildren<T>(true);
    }
    template <class T>
    std::vector<T*> Parts() const {
        return panel_->gameObject()->GetComponentsInChildren<T>(true);
    }
    // Goes through the pointer handler instead of setting isOn, so that whatever the toggle does
    // on a click, such as a chosen level staying on, is part of the test.
    static void Click(ui::FGToggleView& toggle) {
        engine::PointerEventData e;
        toggle._Toggle->OnPointerClick(e);
    }

    std::shared_ptr<core::SignalBus> bus_;
    std::shared_ptr<core::FGSettingsService> settings_;
    std::shared_ptr<menu::AccountInfoService> account_;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui_;
    // Borrowed from ui_, which the fixture keeps for as long as this pointer is used.
    ui::SettingsPanel* panel_ = nullptr;
};

// Both toggles stand for the one setting ShootByButtonEnabled. The second click lands on the other
// toggle and must switch the setting off; had that toggle not followed the first click, it would
// go from off to on and the setting would stay true.
TEST_F(UserSettingsMenu, TheTwoShootByButtonSwitchesFollowEachOtherAndTheSetting) {
    auto* byButton = Part<ShootByButtonToggle>();
    auto* autoShoot = Part<AutoShootToggle>();
    ASSERT_TRUE(byButton && autoShoot);
    EXPECT_FALSE(byButton->_Toggle->isOn());
    EXPECT_FALSE(autoShoot->_Toggle->isOn());
    Click(*byButton);
    EXPECT_TRUE(settings_->GetValue<bool>("ShootByButtonEnabled")->Value());
    EXPECT_TRUE(autoShoot->_Toggle->isOn());
    Click(*autoShoot);
    EXPECT_FALSE(settings_->GetValue<bool>("ShootByButtonEnabled")->Value());
    EXPECT_FALSE(byButton->_Toggle->isOn());
    // A change from elsewhere shows on the panel.
    auto* ragdoll = Part<RagdollToggle>();
    // Set through the service and not by a click, so the toggle can only be on if it listens to
    // the setting.
    settings_->SetValue("Ragdoll", true);
    EXPECT_TRUE(ragdoll->_Toggle->isOn());
}

TEST_F(UserSettingsMenu, AGraphicsLevelClickedAgainStaysOnAndOnlyOneLevelIsOn) {
    const std::vector<GraphicsLevelToggle*> levels = Parts<GraphicsLevelToggle>();
    // Index 3 is used below, so a shorter list has to end the test here.
    ASSERT_EQ(levels.size(), 4u);
    // Collects the levels of all toggles that are on. Comparing it with a list of one checks both
    // that the right level is on and that no other is.
    const auto onLevels = [&levels] {
        std::vector<int> on;
        for (auto* toggle : levels)
            if (toggle->_Toggle->isOn()) on.push_back(toggle->Level);
        return on;
    };
    const int current = settings_->GetValue<std::int32_t>("GraphicsLevel")->Value();
    EXPECT_EQ(onLevels(), std::vector<int>{current});
    // Picks a level other than the current one, given toggles in level order: a current 3 takes
    // index 0, a current 1 takes index 3.
    GraphicsLevelToggle* other = levels[current == 3 ? 0 : 3];
    Click(*other);
    EXPECT_EQ(settings_->GetValue<std::int32_t>("GraphicsLevel")->Value(), other->Level);
    EXPECT_EQ(onLevels(), std::vector<int>{other->Level});
    int announced = 0;
    // Subscribed after the first change, so the count covers the second click alone.
    auto link =
        settings_->GetValue<std::int32_t>("GraphicsLevel")->Changed().Subscribe([&announced](std::int32_t) {
            ++announced;
        });
    Click(*other);
    EXPECT_EQ(onLevels(), std::vector<int>{other->Level});
    EXPECT_EQ(settings_->GetValue<std::int32_t>("GraphicsLevel")->Value(), other->Level);
    EXPECT_EQ(announced, 0) << "the same level applied again announces nothing";
}

// The slider works on a scale a hundred times the stored value: a stored 1 shows as 100, and 300
// on the slider is stored as 3.0.
TEST_F(UserSettingsMenu, TheSensitivitySliderShowsTwentyFiveToThreeHundred) {
    auto* slider = Part<ui::FGSliderView>();
    ASSERT_TRUE(slider && slider->_Slider);
    EXPECT_FLOAT_EQ(slider->_Slider->minValue(), 25.0f);
    EXPECT_FLOAT_EQ(slider->_Slider->maxValue(), 300.0f);
    EXPECT_NEAR(slider->_Slider->value(), 100.0f, 1e-3f) << "the default sensitivity of 1";
    slider->_Slider->set_value(300.0f);
    EXPECT_NEAR(settings_->GetValue<float>("Sensitivity")->Value(), 3.0f, 1e-5f);
}

// Follows the field through its cycle: untouched with its placeholder, wiped by a touch, sent and
// emptied, then ready to be wiped again.
TEST_F(UserSettingsMenu, ThePromoCodeFieldIsWipedByTheFirstTouchAndSendsTheTrimmedCode) {
    auto* code = Part<PromocodeInputView>();
    ASSERT_TRUE(code && code->InputField() && code->SendPromocodeButton && code->OnPointerClickEventProvider);
    std::vector<std::string> sent;
    // The address of sent also serves as the subscriber's key. The same key removes the
    // subscription at the end, because the handler refers to a local that the bus outlives.
    bus_->Subscribe<menu::PromocodeSignal>(
        [&sent](const std::shared_ptr<menu::PromocodeSignal>& s) { sent.push_back(s->Promocode); }, &sent);
    engine::InputField& field = *code->InputField();
    // The placeholder is the field's real text, so a send before the first touch would deliver it
    // as a code if the view did not hold it back.
    const std::string placeholder = field.text();
    EXPECT_FALSE(placeholder.empty());
    code->SendPromocodeButton->onClick.Invoke();
    EXPECT_TRUE(sent.empty()) << "nothing before the field is touched";
    engine::PointerEventData touch;
    code->OnPointerClickEventProvider->OnPointerClick(touch);
    EXPECT_EQ(field.text(), "");
    field.set_text("  SUPPLY ");
    code->OnPointerClickEventProvider->OnPointerClick(touch);
    EXPECT_EQ(field.text(), "  SUPPLY ") << "only the first touch wipes";
    code->SendPromocodeButton->onClick.Invoke();
    EXPECT_EQ(sent, std::vector<std::string>{"SUPPLY"});
    EXPECT_EQ(field.text(), "");

    // Return ends the edit with the code; the next touch wipes again.
    field.set_text(" DROP2 ");
    field.DeactivateInputField();
    EXPECT_EQ(sent.size(), 1u) << "an edit ended without Return sends nothing";
    auto& input = engine::InputState::Of(run_->game().engine());
    // Return stays down over a frame and while the edit ends; that is the one difference from the
    // edit before, which sent nothing.
    input.PressKey(engine::KeyCode::Return);
    run_->Frame();
    field.DeactivateInputField();
    input.ReleaseKey(engine::KeyCode::Return);
    EXPECT_EQ(sent, (std::vector<std::string>{"SUPPLY", "DROP2"}));
    EXPECT_EQ(field.text(), "");
    // After a send the first-touch rule is armed again, so this text is lost, while the untrimmed
    // code above survived its second touch.
    field.set_text("typed");
    code->OnPointerClickEventProvider->OnPointerClick(touch);
    EXPECT_EQ(field.text(), "");
    bus_->UnSubscribeFromAll(&sent);
}

TEST_F(UserSettingsMenu, ThePanelShowsThePlayerIdAndCopiesIt) {
    auto* id = Part<menu::PlayerIDView>();
    ASSERT_TRUE(id && id->TextID && id->CopyIDButton);
    const std::string playerId = account_->PlayerId();
    ASSERT_FALSE(playerId.empty());
    // The label shows at most the first 15 characters, while the button copies the whole id.
    EXPECT_EQ(id->TextID->text(), "ID: " + playerId.substr(0, 15));
    // Emptied first, so an id left in the clipboard earlier cannot make the check pass.
    engine::GUIUtility::set_systemCopyBuffer("");
    id->CopyIDButton->onClick.Invoke();
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), playerId);
}

}  // namespace user_settings_menu_tests
}  // namespace fox::app
