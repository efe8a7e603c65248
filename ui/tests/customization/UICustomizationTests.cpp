/*
 * Drives the customization service through whole editing sessions: elements are created, handed to
 * ProcessElements, dragged, scaled or faded, and then saved, discarded or reset. Preferences,
 * settings and service form a chain over one temporary folder, so a second service built on the
 * same storage stands for a later session. An edit shows on the element at once but reaches the
 * stored text with SaveData. The ShootByButtonEnabled setting chooses which of the two layouts is
 * active, and ProcessElements has to run again after a switch for the elements to follow it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/FGSettingsService.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/customization/CustomizableUIElement.h"
#include "ui/customization/UICustomizationService.h"
#include "ui/tests/UiTest.h"

// The player's two stored layouts on a 1920 x 1080 screen, driven as the menu's editor drives them.
namespace fox::ui::testing {
namespace {

// The text a first load must leave in the preferences, and the one that replaces an unreadable
// value.
constexpr const char* kTwoEmptyLayouts = "kYIAkYABkYA=";
// The text expected after saving just "Heal" at (100, 200), scale 1.5 and transparency 0.5. It is
// compared as a whole, so any change of the storage format shows up here as a failure.
constexpr const char* kHealSaved = "kYIAkYGkSGVhbJOSykLIAADKQ0gAAMo/wAAAyj8AAAABkYA=";

class UICustomizationTest : public UiTest {
protected:
    // The resolution is fixed before any element exists because the expected edge positions are
    // worked out from 1920 x 1080.
    UICustomizationTest() { engine::Screen::SetResolution(1920, 1080); }

    // Each call builds a new service over the same storage and loads it, so a test can write a
    // stored value first and then see how a fresh service takes it. The settings are shared by
    // those services and are loaded once per test.
    std::shared_ptr<UICustomizationService> Start() {
        if (!settingsLoaded_) settings_->Load();
        settingsLoaded_ = true;
        auto service = std::make_shared<UICustomizationService>(storage_, settings_);
        service->Load();
        return service;
    }
    // An element of 100 x 100 pixels standing at (x, y) with the given group alpha.
    CustomizableUIElement* Element(const std::string& id, float x, float y, float alpha = 1) {
        engine::GameObject* object = engine::GameObject::Create(id);
        object->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
        object->AddComponent<engine::CanvasGroup>()->set_alpha(alpha);
        object->transform()->set_position({x, y, 0});
        auto* element = object->AddComponent<CustomizableUIElement>();
        // The id is the key under which the element's values are stored, so an element created
        // later with the same id picks up what an earlier one saved.
        element->Id = id;
        // Called by hand, once the id and the sibling components are in place.
        element->OnValidate();
        elements_.push_back(element);
        return element;
    }
    // Plays a complete drag gesture. The pointer goes down exactly on the element's position, so
    // there is no grab offset to account for and the element should end at `to` unless the
    // screen's edge stops it.
    static void DragTo(CustomizableUIElement& element, engine::Vector2 to) {
        engine::PointerEventData pointer;
        const engine::Vector3 at = element.transform()->position();
        pointer.position = {at.x, at.y};
        element.OnBeginDrag(pointer);
        pointer.position = to;
        element.OnDrag(pointer);
        element.OnEndDrag(pointer);
    }
    static engine::Vector3 At(const CustomizableUIElement& element) {
        return element.transform()->position();
    }
    static float Alpha(const CustomizableUIElement& element) { return element._CanvasGroup->alpha(); }
    static float Scale(const CustomizableUIElement& element) { return element.transform()->localScale().x; }
    // Reads the raw text straight from the preferences, past the service, to tell what is stored
    // from what is merely held in memory.
    std::string Stored() const {
        return prefs_.GetString(UICustomizationService::UI_CUSTOMIZATION_PREFS_KEY);
    }

    // The order of these members matters: the preferences need the folder's path, the storage
    // points at the preferences and the settings use the storage. Members are built in this order
    // and destroyed in reverse.
    engine::testing::TestFolder folder_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    std::shared_ptr<core::PreferencesStorage> storage_ = std::make_shared<core::PreferencesStorage>(&prefs_);
    std::shared_ptr<core::FGSettingsService> settings_ = std::make_shared<core::FGSettingsService>(storage_);
    std::vector<CustomizableUIElement*> elements_;
    bool settingsLoaded_ = false;
};

TEST_F(UICustomizationTest, AFirstLoadStoresTwoEmptyLayoutsAndASaveStoresOnlyTheEditedElements) {
    auto service = Start();
    EXPECT_EQ(Stored(), kTwoEmptyLayouts);
    EXPECT_EQ(service->CurrentCustomizationLibraryIndex.Value(), 0);

    auto* heal = Element("Heal", 300, 300);
    auto* grenade = Element("Grenade", 600, 300);
    service->ProcessElements(elements_);
    DragTo(*heal, {100, 200});
    heal->CustomizeScale(1.5f);
    heal->CustomizeTransparency(0.5f);
    EXPECT_TRUE(heal->IsDirty());
    EXPECT_FALSE(grenade->IsDirty());
    EXPECT_EQ(Stored(), kTwoEmptyLayouts) << "stored before the save";
    service->SaveData();
    EXPECT_EQ(Stored(), kHealSaved);

    // A later session: the saved element is placed, the other at its default; an edit of the other
    // alone keeps the first's stored values.
    auto again = std::make_shared<UICustomizationService>(storage_, settings_);
    again->Load();
    auto* heal2 = Element("Heal", 300, 300);
    auto* grenade2 = Element("Grenade", 600, 300);
    // A list of its own, because elements_ still holds the first session's elements with the same
    // ids.
    std::vector<CustomizableUIElement*> second{heal2, grenade2};
    again->ProcessElements(second);
    EXPECT_EQ(At(*heal2), engine::Vector3(100, 200, 0));
    EXPECT_FLOAT_EQ(Scale(*heal2), 1.5f);
    EXPECT_FLOAT_EQ(Alpha(*heal2), 0.5f);
    EXPECT_EQ(At(*grenade2), engine::Vector3(600, 300, 0));
    // Placing an element from stored values must not count as an edit.
    EXPECT_FALSE(heal2->IsDirty());
    DragTo(*grenade2, {900, 500});
    again->SaveData();
    const auto& layout = *again->UICustomizationRepository()->Repository->at(0)->CustomizationDatas;
    // Two entries although this session edited just the grenade: the save merges into the stored
    // layout instead of replacing it.
    ASSERT_EQ(layout.Count(), 2u);
    EXPECT_EQ(layout.at("Heal")->Position, (matchnet::protocol::UIElementPosition{100, 200}));
    EXPECT_FLOAT_EQ(layout.at("Heal")->ScaleMultiplier, 1.5f);
    EXPECT_EQ(layout.at("Grenade")->Position, (matchnet::protocol::UIElementPosition{900, 500}));
}

// Garbage, a cut value and a huge length header: each logged, kept aside and replaced.
TEST_F(UICustomizationTest, AnUnreadableStoredValueIsLoggedKeptAsideAndReplacedByTwoEmptyLayouts) {
    for (const char* stored : {"not a layout at all!", "kYIAkYGkSGVhbJOS", "kd//////"}) {
        prefs_.SetString(UICustomizationService::UI_CUSTOMIZATION_PREFS_KEY, stored);
        // Removes the copy kept by the previous round, so the check below can pass only with this
        // round's value.
        prefs_.DeleteKey(UICustomizationService::UnreadableKey);
        // The log keeps growing over the three rounds, hence a count taken before the load and
        // compared afterwards.
        const std::size_t errors = log().Count(engine::LogType::Error);
        auto service = Start();
        EXPECT_GT(log().Count(engine::LogType::Error), errors) << stored;
        EXPECT_TRUE(log().Contains("UICustomizationRepository.unreadable")) << stored;
        EXPECT_EQ(prefs_.GetString(UICustomizationService::UnreadableKey), stored);
        EXPECT_EQ(Stored(), kTwoEmptyLayouts) << stored;
        EXPECT_EQ(service->UICustomizationRepository()->Repository->Count(), 2u);
    }
}

TEST_F(UICustomizationTest, AnElementDisabledInLayoutOneIsHiddenWhileShootingByButton) {
    auto service = Start();
    auto* aim = Element("Aim", 1700, 300);
    // The number is a layout index: layout 0 shows the element and layout 1 hides it. Crouch has
    // no such entry and serves as the control.
    aim->DisabledInMods = {1};
    auto* crouch = Element("Crouch", 1500, 300);
    service->ProcessElements(elements_);
    EXPECT_TRUE(aim->gameObject()->activeSelf());
    // The service hears the setting first; the battle's service then applies the layout again.
    settings_->SetValue("ShootByButtonEnabled", true);
    EXPECT_EQ(service->CurrentCustomizationLibraryIndex.Value(), 1);
    service->ProcessElements(elements_);
    EXPECT_FALSE(aim->gameObject()->activeSelf());
    EXPECT_TRUE(crouch->gameObject()->activeSelf());
    settings_->SetValue("ShootByButtonEnabled", false);
    service->ProcessElements(elements_);
    EXPECT_TRUE(aim->gameObject()->activeSelf());
}

TEST_F(UICustomizationTest, ADragStopsAtTheScreensEdgeAndGrowingNearItPushesInward) {
    auto service = Start();
    auto* element = Element("Heal", 960, 540);
    service->ProcessElements(elements_);
    const struct {
        engine::Vector2 to;
        // The element is 100 pixels wide and high, so its centre must keep 50 pixels from each
        // edge: x stays within 50 to 1870 and y within 50 to 1030. A drag to (3000, 5000)
        // therefore ends at (1870, 1030).
        engine::Vector3 at;
    } drags[] = {{{-500, 540}, {50, 540, 0}},
                 {{3000, 5000}, {1870, 1030, 0}},
                 {{960, -1}, {960, 50, 0}},
                 {{1900, 20}, {1870, 50, 0}}};
    for (const auto& drag : drags) {
        // Each drag starts where the last one ended. The final one leaves the element at (1870,
        // 50), which the scaling below depends on.
        DragTo(*element, drag.to);
        EXPECT_EQ(At(*element), drag.at);
        // The recorded position must be the limited one, not the pointer's, or a later session
        // would place the element off the screen.
        EXPECT_EQ(element->Data.Value()->Position,
                  (matchnet::protocol::UIElementPosition{drag.at.x, drag.at.y}));
    }
    // At the lower right corner, twice the size: its half of 100 pixels keeps it inside.
    element->CustomizeScale(2);
    // At scale 2 the half size is 100, so x moves from 1870 to 1920 - 100 = 1820 and y from 50 to
    // 100.
    EXPECT_EQ(At(*element), engine::Vector3(1820, 100, 0));
    EXPECT_EQ(element->Data.Value()->Position, (matchnet::protocol::UIElementPosition{1820, 100}));
}

TEST_F(UICustomizationTest, DiscardReturnsToTheSavedValuesAndResetClearsOnlyTheActiveLayout) {
    auto service = Start();
    auto* heal = Element("Heal", 300, 300);
    service->ProcessElements(elements_);
    DragTo(*heal, {400, 400});
    service->SaveData();
    service->ProcessElements(elements_);
    DragTo(*heal, {800, 800});
    heal->CustomizeTransparency(0.3f);
    // Selected by hand to show that a discard also drops the selection.
    service->SelectedElement.SetValue(heal);
    service->DiscardData(elements_);
    EXPECT_EQ(service->SelectedElement.Value(), nullptr);
    EXPECT_EQ(At(*heal), engine::Vector3(400, 400, 0));
    // The save held a move alone, so the alpha goes back to its starting 1, not to the discarded
    // 0.3.
    EXPECT_FLOAT_EQ(Alpha(*heal), 1.0f);
    EXPECT_FALSE(heal->IsDirty());
    EXPECT_TRUE(service->TempLibrary()->CustomizationDatas->empty());

    // Layout 1 gets its own placement; a reset there leaves layout 0 as stored.
    settings_->SetValue("ShootByButtonEnabled", true);
    service->OnModeChange(elements_);
    service->ProcessElements(elements_);
    EXPECT_EQ(At(*heal), engine::Vector3(300, 300, 0)) << "layout 1 has nothing: the defaults";
    DragTo(*heal, {1000, 700});
    service->SaveData();
    // No SaveData follows. The reread at the end shows that the reset has written the emptied
    // layout by itself.
    service->ResetData(elements_);
    service->ProcessElements(elements_);
    EXPECT_EQ(At(*heal), engine::Vector3(300, 300, 0));
    const auto& layouts = *service->UICustomizationRepository()->Repository;
    EXPECT_TRUE(layouts.at(1)->CustomizationDatas->empty());
    ASSERT_TRUE(layouts.at(0)->CustomizationDatas->ContainsKey("Heal"));
    EXPECT_EQ(layouts.at(0)->CustomizationDatas->at("Heal")->Position,
              (matchnet::protocol::UIElementPosition{400, 400}));
    // What is stored says the same.
    auto reread = std::make_shared<UICustomizationService>(storage_, settings_);
    reread->Load();
    EXPECT_TRUE(reread->UICustomizationRepository()->Repository->at(1)->CustomizationDatas->empty());
    EXPECT_EQ(reread->UICustomizationRepository()->Repository->at(0)->CustomizationDatas->Count(), 1u);
}

TEST_F(UICustomizationTest, AfterTheDefaultsATransparencyChangeAloneRecordsTheExistingPosition) {
    auto service = Start();
    auto* heal = Element("Heal", 300, 300, 0.8f);
    service->ProcessElements(elements_);
    EXPECT_EQ(At(*heal), engine::Vector3(300, 300, 0));
    heal->CustomizeTransparency(0.5f);
    // The multiplier applies to the element's own alpha: 0.8 * 0.5 = 0.4. What gets saved below is
    // the multiplier 0.5, not the resulting alpha.
    EXPECT_FLOAT_EQ(Alpha(*heal), 0.4f);
    service->SaveData();
    const auto& saved =
        service->UICustomizationRepository()->Repository->at(0)->CustomizationDatas->at("Heal");
    // The element was not dragged, yet its entry needs a real position: a zero here would send it
    // to the screen's corner in the next session.
    EXPECT_EQ(saved->Position, (matchnet::protocol::UIElementPosition{300, 300}));
    EXPECT_FLOAT_EQ(saved->ScaleMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(saved->TransparencyMultiplier, 0.5f);
    // A press selects the element.
    engine::PointerEventData press;
    heal->OnPointerClick(press);
    EXPECT_EQ(service->SelectedElement.Value(), heal);
    service->ResetSelectedElement();
    EXPECT_EQ(service->SelectedElement.Value(), nullptr);
}

}  // namespace
}  // namespace fox::ui::testing
