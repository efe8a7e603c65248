/*
 * Starts the menu anew for each test and acts on it with signals on the bus, pointer events handed
 * straight to the widgets and values set on the sliders, then reads the panels' state, the
 * elements' transforms and the stored layouts. The fixture finds widgets by id, index or type and
 * offers the moves the tests are built from: enter the editor, drag an element, count the requests
 * to confirm leaving. An edit stays pending on its element until it is saved or discarded, and the
 * layouts, reached by index 0 or 1, hold only what was saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/DevConsoleSignals.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/scene/GameHUDCustomizationMenuService.h"
#include "ui/customization/UICustomizationService.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/CommonStates.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignals.h"

// The menu's editor of the battle interface, played on the sample menu: opened from the settings
// panel, an element dragged, resized and faded, then left, discarded, saved or reset.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace hud_editor_menu_tests {

class HudEditorMenu : public testing::PlayedMenu {
protected:
    void SetUp() override {
        // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, so
        // the bodies can use the five services without checking them.
        ASSERT_TRUE(StartMenu(1));
        ASSERT_TRUE(Menu());
        bus_ = Resolve<core::SignalBus>();
        settings_ = Resolve<core::FGSettingsService>();
        customization_ = Resolve<ui::UICustomizationService>();
        ui_ = ResolveInMenu<ui::MainMenuUiPanelsService>();
        editor_ = ResolveInMenu<menu::GameHUDCustomizationMenuService>();
        ASSERT_TRUE(bus_ && settings_ && customization_ && ui_ && editor_);
        // The request is only counted here; the tests fire the player's answers themselves.
        // Subscribing under `this` lets TearDown drop the handler.
        bus_->Subscribe<menu::TryCloseGameHudCustomizationSignal>(
            [this](const menu::TryCloseGameHudCustomizationSignal&) { ++asked_; }, this);
    }
    void TearDown() override {
        // The bus is null when SetUp stopped before resolving it. Otherwise the handler, which
        // captures the fixture, must be gone before the fixture is.
        if (bus_) bus_->UnSubscribeFromAll(this);
    }

    ui::CustomizableUIElement* Element(const std::string& id) const {
        // Null means no element has this id, which the tests assert before using the result. The
        // same element serves both layouts, so a pointer taken once is used across openings and
        // layout switches.
        for (auto* element : editor_->Elements())
            if (element->Id == id) return element;
        return nullptr;
    }
    // The settings panel's way into the editor of `index`'s layout.
    ui::ToGameHudCustomizationSignalSource* OpenButton(int index) const {
        // The `true` takes in inactive objects: the button of the layout not in use sits under an
        // inactive parent and must be found too.
        for (auto* source : ui_->GetPanel<ui::SettingsPanel>()
                                ->gameObject()
                                ->GetComponentsInChildren<ui::ToGameHudCustomizationSignalSource>(true))
            if (source->CustomizationSettingsIndex == index) return source;
        return nullptr;
    }
    // Presses the button itself rather than firing its signal, so the way in is tested as well.
    // The index must be that of an existing button, because the result is pressed at once.
    void Open(int index = 0) {
        bus_->FireSignal(ui::ToSettingsSignal{});
        engine::PointerEventData press;
        OpenButton(index)->OnPointerDown(press);
        run_->Frame();
    }
    // A whole drag with no frame run between its steps. The one event is reused, so the drag also
    // ends at `to`, and the tests expect the element to rest exactly there.
    static void Drag(ui::CustomizableUIElement& element, engine::Vector2 from, engine::Vector2 to) {
        engine::PointerEventData e;
        e.position = from;
        element.OnBeginDrag(e);
        e.position = to;
        element.OnDrag(e);
        element.OnEndDrag(e);
    }
    ui::FGSliderView* Slider(ui::SliderType type) const {
        auto* controls = ui_->GetPanel<ui::CustomizationElementControlsPanel>()
                             ->gameObject()
                             ->GetComponentInChildren<ui::CustomizationControlsView>(true);
        // Null when the panel has no controls view; a hidden view or slider is still found, so its
        // active flag can be checked.
        return controls ? controls->SliderOf(type) : nullptr;
    }

    std::shared_ptr<core::SignalBus> bus_;
    std::shared_ptr<core::FGSettingsService> settings_;
    std::shared_ptr<ui::UICustomizationService> customization_;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui_;
    std::shared_ptr<menu::GameHUDCustomizationMenuService> editor_;
    // gtest builds a new fixture for each test, so the count starts from 0 every time.
    int asked_ = 0;
};

// The count `asked_` tells the ways of leaving apart: 0 after leaving with no edit, 1 after the
// drag that is discarded, 2 after the drag saved from the pop-up, and still 2 after the drag saved
// by the button before going back.
TEST_F(HudEditorMenu, BackLeavesAtOnceUntilAnElementIsDraggedThenTheAnswerDiscardsOrSaves) {
    Open();
    ASSERT_TRUE(ui_->IsCurrentState<ui::GameHudCustomizationState>());
    bus_->FireSignal(ui::BackClickSignal{});
    EXPECT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    EXPECT_EQ(asked_, 0);

    ui::CustomizableUIElement* heal = Element("Heal");
    ASSERT_TRUE(heal);
    // Taken before the first drag, this is the place that the discard, the reset and the console's
    // discard must each restore.
    const engine::Vector3 before = heal->transform()->position();
    Open();
    Drag(*heal, {300, 200}, {700, 500});
    EXPECT_EQ(heal->transform()->position(), engine::Vector3(700, 500, 0));
    // With an edit pending, back only asks: the editor stays open until an answer arrives.
    bus_->FireSignal(ui::BackClickSignal{});
    EXPECT_EQ(asked_, 1);
    EXPECT_TRUE(ui_->IsCurrentState<ui::GameHudCustomizationState>());
    // The pop-up's first answer.
    bus_->FireSignal(menu::DiscardGameHudOnNotificationSignal{});
    EXPECT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    EXPECT_EQ(heal->transform()->position(), before);
    EXPECT_FALSE(heal->IsDirty());

    // The second answer saves; once saved, back leaves at once.
    Open();
    Drag(*heal, {300, 200}, {800, 450});
    bus_->FireSignal(ui::BackClickSignal{});
    bus_->FireSignal(menu::SaveGameHudOnNotificationSignal{});
    EXPECT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    EXPECT_EQ(heal->transform()->position(), engine::Vector3(800, 450, 0));
    Open();
    Drag(*heal, {800, 450}, {900, 400});
    bus_->FireSignal(ui::SaveGameHudCustomizationDataClickSignal{});
    bus_->FireSignal(ui::BackClickSignal{});
    EXPECT_EQ(asked_, 2);
    EXPECT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    // Open without an argument edits layout 0. `stored` is read again after the reset, to see the
    // entry gone.
    const auto stored = customization_->UICustomizationRepository()->Repository->at(0);
    // TryGetValue gives a pointer to the entry, null when there is none, and the entry is itself a
    // pointer, so both are checked.
    const auto* saved = stored->CustomizationDatas->TryGetValue("Heal");
    ASSERT_TRUE(saved && *saved);
    // 900 comes from the last drag; 800 would mean that the save made through the pop-up had not
    // been replaced.
    EXPECT_FLOAT_EQ((*saved)->Position.x, 900);

    // Reset returns the element to where the canvas put it and empties the layout.
    Open();
    bus_->FireSignal(ui::ResetGameHudCustomizationDataClickSignal{});
    EXPECT_EQ(heal->transform()->position(), before);
    EXPECT_FALSE(stored->CustomizationDatas->ContainsKey("Heal"));

    // The developer console's discard.
    Drag(*heal, {300, 200}, {500, 500});
    // The reset emptied the layout, so there is no saved place for the element to return to and
    // `before` is expected again.
    bus_->FireSignal(std::make_shared<devtools::DiscardHudDevSignal>());
    EXPECT_EQ(heal->transform()->position(), before);
    EXPECT_FALSE(heal->IsDirty());
}

// With nothing selected the panel shows the tip alone; a click on an element swaps the tip for
// both sliders and brings up the frame.
TEST_F(HudEditorMenu, TheSelectedElementGetsTheFrameAndTheSlidersWithTheirRanges) {
    Open();
    ui::FGSliderView* size = Slider(ui::SliderType::ItemSize);
    ui::FGSliderView* fade = Slider(ui::SliderType::Transparency);
    ASSERT_TRUE(size && fade);
    auto* tip = ui_->GetPanel<ui::CustomizationElementControlsPanel>()
                    ->gameObject()
                    ->GetComponentInChildren<ui::CustomizationTipView>(true);
    ASSERT_TRUE(tip && editor_->SelectionView());
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_FALSE(size->gameObject()->activeSelf());
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_FALSE(editor_->SelectionView()->gameObject()->activeSelf());

    ui::CustomizableUIElement* grenade = Element("Grenade");
    ASSERT_TRUE(grenade);
    engine::PointerEventData click;
    grenade->OnPointerClick(click);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(size->gameObject()->activeSelf() && fade->gameObject()->activeSelf());
    auto* frame = editor_->SelectionView()->GetComponent<engine::RectTransform>();
    // The frame is hung on the selected element as its child, so it moves along with it.
    ASSERT_TRUE(frame && frame->transform()->parent() == grenade->transform());
    const auto* rect = grenade->GetComponent<engine::RectTransform>();
    // The margin is fixed, not proportional: an element of 100 by 80 gets a frame of 110 by 90.
    EXPECT_FLOAT_EQ(frame->rect().width, rect->rect().width + 10);
    EXPECT_FLOAT_EQ(frame->rect().height, rect->rect().height + 10);
    EXPECT_FLOAT_EQ(size->_Slider->minValue(), 0.5f);
    EXPECT_FLOAT_EQ(size->_Slider->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(fade->_Slider->minValue(), 0.2f);
    EXPECT_FLOAT_EQ(fade->_Slider->maxValue(), 1.0f);

    // The sliders drive the selected element.
    fade->_Slider->set_normalizedValue(0.5f);
    // A normalized value runs from 0 to 1 over the slider's own range: half way on the fade slider
    // is 0.2 + 0.5 * (1.0 - 0.2) = 0.6, and 1 on the size slider is its maximum, 2.
    size->_Slider->set_normalizedValue(1.0f);
    EXPECT_NEAR(grenade->Data.Value()->TransparencyMultiplier, 0.6f, 1e-5f);
    EXPECT_NEAR(grenade->Data.Value()->ScaleMultiplier, 2.0f, 1e-5f);
    // A slider's change is a pending edit just as a drag is.
    EXPECT_TRUE(grenade->IsDirty());
}

// No frame is run between a change of the setting and its checks, so the ways in, the Shoot
// element and the places of the elements must be up to date when SetValue returns.
TEST_F(HudEditorMenu, ShootingByButtonSwitchesTheWayInAndTheLayout) {
    ASSERT_TRUE(OpenButton(0) && OpenButton(1));
    const auto shown = [](ui::ToGameHudCustomizationSignalSource* b) {
        // The parent is asked because it is the object switched on and off with the setting.
        return b->transform()->parent()->gameObject()->activeSelf();
    };
    EXPECT_TRUE(shown(OpenButton(0)));
    EXPECT_FALSE(shown(OpenButton(1)));
    ui::CustomizableUIElement* heal = Element("Heal");
    ui::CustomizableUIElement* shoot = Element("Shoot");
    ASSERT_TRUE(heal && shoot);
    EXPECT_FALSE(shoot->gameObject()->activeSelf());
    // The place saved here in layout 0 is the mark for both switches: it must vanish with the
    // second layout and come back with the first.
    Open(0);
    Drag(*heal, {300, 200}, {640, 360});
    bus_->FireSignal(ui::SaveGameHudCustomizationDataClickSignal{});
    bus_->FireSignal(ui::BackClickSignal{});

    settings_->SetValue("ShootByButtonEnabled", true);
    EXPECT_FALSE(shown(OpenButton(0)));
    EXPECT_TRUE(shown(OpenButton(1)));
    EXPECT_TRUE(shoot->gameObject()->activeSelf());
    EXPECT_NE(heal->transform()->position(), engine::Vector3(640, 360, 0)) << "the second layout's defaults";
    Open(1);
    EXPECT_TRUE(ui_->IsCurrentState<ui::GameHudCustomizationState>());
    Drag(*heal, {300, 200}, {100, 100});
    // Switching back drops the pending edit of the second layout and shows the first one's save.
    settings_->SetValue("ShootByButtonEnabled", false);
    EXPECT_EQ(heal->transform()->position(), engine::Vector3(640, 360, 0));
    // The dropped drag must not have been written to the second layout on the way.
    EXPECT_FALSE(
        customization_->UICustomizationRepository()->Repository->at(1)->CustomizationDatas->ContainsKey(
            "Heal"));
}

TEST_F(HudEditorMenu, AWayInNamingNoLayoutIsLoggedAndOpensNothing) {
    bus_->FireSignal(ui::ToSettingsSignal{});
    // Fired as a signal because Open can only press buttons that exist. The refusal must leave the
    // settings panel up and name the index in the error.
    bus_->FireSignal(ui::ToGameHudCustomizationClickSignal{7});
    EXPECT_TRUE(ui_->IsCurrentState<ui::UserSettingsState>());
    EXPECT_TRUE(run_->log().Contains(engine::LogType::Error, "no layout 7 to customize"));
}

}  // namespace hud_editor_menu_tests
}  // namespace fox::app
