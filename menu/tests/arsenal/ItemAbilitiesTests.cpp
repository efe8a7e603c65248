/*
 * Follows an item's abilities from a weapon click to what the ability widgets show. The fixture
 * registers a widget template, makes the controllers over four invented abilities, and can give
 * the rifle any ability text; the tests then read the widgets and the log. The controllers share
 * one row of three widgets, and an ability's position in the text decides which widget it gets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemAbilityDef.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/SkillViews.h"
#include "ui/views/WidgetViews.h"

namespace fox::menu::testing {
namespace {

using GameObject = ::fox::engine::GameObject;

// Fills an empty object with the parts of an ability widget that the controllers and tests reach:
// canvas group, description, rarity graphic and icon. It is registered below as the builder for
// the ability prefab.
void BuildTestAbilityWidget(GameObject& root) {
    auto* skill = root.AddComponent<ui::SkillWidgetView>();
    auto* canvasObject = GameObject::Create("Canvas", root.transform());
    canvasObject->AddComponent<::fox::engine::CanvasGroup>();
    skill->AddView(canvasObject->AddComponent<ui::SkillCanvasGroup>());
    auto* description = ArsenalTestView<ui::SkillDescriptionView>(*skill, "Description");
    description->_Text = ::fox::engine::Ref<::fox::engine::Text>(
        description->gameObject()->AddComponent<::fox::engine::Text>());
    auto* rarity = ArsenalTestView<ui::ItemRarityGraphicsView>(*skill, "Rarity");
    rarity->gameObject()->AddComponent<::fox::engine::Image>();
    // Text and icon are assigned by hand, but the rarity graphic is not. OnValidate runs once the
    // Image is in place, so that the view can pick it up.
    rarity->OnValidate();
    auto* icon = ArsenalTestView<ui::IconImageView>(*skill, "Icon");
    icon->_image =
        ::fox::engine::Ref<::fox::engine::Image>(icon->gameObject()->AddComponent<::fox::engine::Image>());
}

// The text key and icon path are derived from the name: Guard gives Abilities/Guard and
// Icons/Abilities/Guard.
std::shared_ptr<shared::AbilityDef> AbilityNamed(const std::string& name, int rarity) {
    auto ability = std::make_shared<shared::AbilityDef>();
    ability->Ability = name;
    ability->LocalizationKey = "Abilities/" + name;
    ability->IconPath = "Icons/Abilities/" + name;
    ability->Rarity = rarity;
    return ability;
}

class ItemAbilitiesTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        // Registered before the controllers are made, so the template is there when the widgets
        // are created from it.
        engine().resources().RegisterPrefab(core::ResourceAssetsLibrary::AbilityView.FullPath(),
                                            BuildTestAbilityWidget);
        host = GameObject::Create("Abilities")->AddComponent<ui::ItemAbilitiesView>();
        resources = std::make_shared<core::ResourceLoaderService>();
        // A key is answered with the key itself followed by the suffix, so the format for Guard
        // reads "Abilities/Guard: {0} and {1}".
        texts = std::make_shared<ArsenalTestTexts>("", ": {0} and {1}");
        definitions = {AbilityNamed("Guard", 1), AbilityNamed("Boost", 2), AbilityNamed("Resist", 3),
                       AbilityNamed("Extra", 1)};
        const AbilitiesInputs in{context, bus, ui, resources.get(), host, texts, definitions};
        abilities = MakeAbilitiesArsenalControllers(in);
        ui->SetStateGeneric<ui::ArsenalState>();
        ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    }
    // Relies on the weapon controller being first in the list. The reference cast throws if
    // another type stands there.
    AbilitiesArsenalController& Weapon() { return dynamic_cast<AbilitiesArsenalController&>(*abilities[0]); }
    // The rifle carrying the given abilities.
    void Show(const std::string& abilitiesText) {
        auto rifle = Item("RIFLE_AR");
        auto list = rifle->GetData<shared::protocol::WrappedDefinitionsData>()->DefinitionsList();
        // Earlier abilities are dropped from this local list first, so a second Show replaces the
        // text of the first. The rifle's other definitions are kept.
        std::erase_if(list, [](const auto& def) { return dynamic_cast<shared::ItemAbilityDef*>(def.get()); });
        // An empty text adds no ability definition at all, which is the case of an item without
        // abilities.
        if (!abilitiesText.empty()) list.push_back(std::make_shared<shared::ItemAbilityDef>(abilitiesText));
        rifle->RemoveData<shared::protocol::WrappedDefinitionsData>();
        rifle->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list)));
        // The preview is set before the click, so that a handler reading either one finds the same
        // rifle. The signal goes straight to the first controller, not through the bus.
        data->PreviewedItemData->Item = rifle;
        Weapon().OnSignal(ui::WeaponClickSignal{rifle});
    }
    bool Shown(std::size_t i) { return Weapon().AbilityWidgets().at(i)->gameObject()->activeSelf(); }
    std::string Description(std::size_t i) {
        return Weapon().AbilityWidgets().at(i)->GetView<ui::SkillDescriptionView>()->Text();
    }
    std::size_t Logged(const std::string& text) const {
        const auto lines = log->Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    ui::ItemAbilitiesView* host = nullptr;
    std::shared_ptr<core::ResourceLoaderService> resources;
    std::shared_ptr<ArsenalTestTexts> texts;
    std::vector<std::shared_ptr<shared::AbilityDef>> definitions;
    // Declared last and so destroyed first, before the resource loader that the controllers were
    // given as a bare pointer.
    std::vector<std::unique_ptr<core::SignalListenerController>> abilities;
};

TEST_F(ItemAbilitiesTest, EveryMemberSharesTheThreeWidgetsMadeFromTheTemplate) {
    ASSERT_EQ(abilities.size(), 4u);
    ASSERT_EQ(Weapon().AbilityWidgets().size(), 3u);
    // Four controllers with widgets of their own would leave twelve views under the host. Three
    // views, and the same last widget seen from the first and the fourth controller, show that
    // they are shared.
    EXPECT_EQ(host->GetViews<ui::SkillWidgetView>().size(), 3u);
    EXPECT_EQ(dynamic_cast<AbilitiesArsenalController&>(*abilities[3]).AbilityWidgets().back(),
              Weapon().AbilityWidgets().back());
    Show("");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(i)) << "no abilities, no widget";
    }
}

TEST_F(ItemAbilitiesTest, AnUnknownAbilityLeavesItsPositionHiddenAndTheOthersInPlace) {
    // The positions are Guard 0, Missing 1 and Resist 2. The unknown name keeps its place, so
    // Resist does not move up into widget 1.
    Show("Guard(5, 6), Missing(1), Resist(a, b)");
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(Logged("don't have ability Missing"), 1u);
    // The arguments fill {0} and {1} in order, and the space after the comma is not part of the
    // second one.
    EXPECT_EQ(Description(0), "Abilities/Guard: 5 and 6");
    EXPECT_EQ(Description(2), "Abilities/Resist: a and b");
    auto* rarity = Weapon().AbilityWidgets()[2]->GetView<ui::ItemRarityGraphicsView>();
    // The fixture gives Resist rarity 3, which selects the palette entry Rarity/3.
    EXPECT_EQ(rarity->Graphic()->color(), ui::PalleteColor("Rarity/3").ToColor());
    Frame();
    EXPECT_EQ(Weapon().AbilityWidgets()[0]->GetView<ui::SkillCanvasGroup>()->CanvasGroup()->alpha(), 1.0f);
}

TEST_F(ItemAbilitiesTest, AFormatThatDoesNotFitItsArgumentsShowsTheTextAsItIs) {
    // One argument meets a format that asks for two. The text is then shown with its placeholders,
    // and one log line names both the ability and the item.
    Show("Guard(5)");
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Description(0), "Abilities/Guard: {0} and {1}");
    EXPECT_EQ(Logged("Abilities/Guard of RIFLE_AR"), 1u);
    // An unclosed brace breaks the format whatever the arguments are, and it must end the same
    // way, with the text shown unchanged.
    texts->Suffix = ": {0";
    Show("Guard(5)");
    EXPECT_EQ(Description(0), "Abilities/Guard: {0");
}

TEST_F(ItemAbilitiesTest, AbilitiesBeyondTheThreeWidgetsAreSkippedWithOneWarningNamingTheItem) {
    // These abilities carry no arguments, so the placeholders are removed from the format.
    texts->Suffix = "";
    Show("Guard(), Boost(), Resist(), Extra(), Guard()");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(i));
    }
    // Five abilities meet three widgets, so positions 3 and 4 have none. The warning looked for is
    // the one for position 3, the first without a widget, and it must appear once.
    EXPECT_EQ(Logged("no ability widget at position 3 for RIFLE_AR"), 1u);
}

}  // namespace
}  // namespace fox::menu::testing
