/*
 * Checks the settings panel from the drop-down to the asset: choosing an asset builds one row for
 * each editable member, and finishing an edit in a row writes the parsed number into the live
 * object. Small settings classes supply both kinds of field table the service can read. The
 * fixture registers the services and the row prefab; a test then calls WithPanel before
 * LoadService, because the service finds its panel through the container, and only the test for a
 * missing panel leaves that out. Edits go through the engine's widgets and are compared with the
 * asset held by the settings service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContext.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TuningFields.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/DevelopSettingsContextService.h"
#include "devtools/console/SettingsView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match-network/items/SettingsFields.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/DropdownView.h"
#include "ui/views/LabelViews.h"

namespace fox::devtools {
namespace develop_settings_tests {

struct PanelNested {
    float Value = 1.5f;
    float Plain = 2.0f;
    // A mark of 0 takes the default marker away, so Value gets a row and Plain does not.
    FOX_TUNING(PanelNested, FOX_TUNING_FIELD(Value), FOX_TUNING_FIELD_MARKED(Plain, 0))
};

// A tuning record with every kind of marker the panel reads.
class PanelTuningSettings final : public core::Settings {
    FOX_INLINE_CLASS(PanelTuningSettings, "Tests.Develop.PanelTuningSettings", core::Settings)
public:
    float Speed = 3.0f;
    float Public = 4.0f;
    float Hidden = 5.0f;
    PanelNested Nested;
    std::int32_t Count = 6;
    // Speed and Count keep the default marker and get rows. Public has none, and on Hidden the
    // ignore mark wins over the serialize mark. Nested gets no row itself but is opened, which
    // gives "Nested.Value".
    FOX_TUNING_ASSET(PanelTuningSettings, FOX_TUNING_FIELD(Speed), FOX_TUNING_FIELD_MARKED(Public, 0),
                     FOX_TUNING_FIELD_MARKED(Hidden, core::SerializeFieldMark | core::IgnoreMark),
                     FOX_TUNING_FIELD_MARKED(Nested, core::DigThisPleaseMark), FOX_TUNING_FIELD(Count))
};

// A second asset with a single field of another name, so a switch between assets is visible in the
// row labels.
class OtherTuningSettings final : public core::Settings {
    FOX_INLINE_CLASS(OtherTuningSettings, "Tests.Develop.OtherTuningSettings", core::Settings)
public:
    float Range = 10.0f;
    FOX_TUNING_ASSET(OtherTuningSettings, FOX_TUNING_FIELD(Range))
};

// A settings asset read through its member table rather than a tuning table.
class PanelMemberSettings final : public core::Settings {
    FOX_INLINE_CLASS(PanelMemberSettings, "Tests.Develop.PanelMemberSettings", core::Settings)
public:
    float Reach = 2.5f;
    std::int32_t Rounds = 3;
    // This table carries no marks, so both members become rows, the int included.
    FOX_SETTINGS(PanelMemberSettings, FOX_SETTING(Reach), FOX_SETTING(Rounds))
};

class DevelopSettingsTest : public core::testing::CoreEngineTest {
protected:
    DevelopSettingsTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        settings_->Load();
        container().RegisterInstance(settings_);
        // The prefab is a recipe run on a fresh root for each row. OnValidate comes last because
        // the view needs the label and the input to exist under its root.
        engine().resources().RegisterPrefab(
            DevelopSettingsContextService::kSettingsViewPath, [](engine::GameObject& root) {
                engine::GameObject::Create("Label", root.transform())->AddComponent<engine::Text>();
                engine::GameObject::Create("Input", root.transform())->AddComponent<engine::InputField>();
                root.AddComponent<SettingsView>()->OnValidate();
            });
    }
    // Unloading happens in the destructor body, while the bus, the settings and the other members
    // are still alive.
    ~DevelopSettingsTest() override { context_->UnloadService(); }

    // The battle's panels service with a DevelopPanel: its drop-down, name text and rows' root.
    void WithPanel() {
        // Call this before LoadService: the panel must have its views and be inside the registered
        // GameUiService by the time the service is built up.
        auto* object = engine::GameObject::Create("DevelopPanel");
        object->AddComponent<engine::Canvas>();
        panel_ = object->AddComponent<ui::DevelopPanel>();
        auto* list = engine::GameObject::Create("List", object->transform());
        list->AddComponent<engine::Dropdown>();
        auto* dropdown = list->AddComponent<ui::DropdownView>();
        dropdown->OnValidate();
        panel_->AddView(dropdown);
        auto* name = engine::GameObject::Create("Name", object->transform());
        name->AddComponent<engine::Text>();
        auto* nameView = name->AddComponent<ui::SettingsNameView>();
        nameView->OnValidate();
        panel_->AddView(nameView);
        root_ = engine::GameObject::Create("Rows", object->transform())->AddComponent<ui::SettingsRootView>();
        panel_->AddView(root_);
        ui_ = std::make_shared<battle::GameUiService>();
        ui_->AddPanel(panel_);
        container().RegisterInstance(ui_);
    }
    void LoadService() {
        service_ = std::make_shared<DevelopSettingsContextService>();
        container().BuildUp(service_);
        service_->LoadService();
    }
    // The position in Settings() doubles as the drop-down's option index, which is what Choose
    // relies on. An unknown name gives -1, so the first test using a name asserts that it is
    // found.
    int IndexOf(const std::string& name) {
        const auto& all = settings_->Settings();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->name() == name) return static_cast<int>(i);
        return -1;
    }
    std::vector<SettingsView*> Rows() {
        std::vector<SettingsView*> rows;
        // A handle tests false once its object is destroyed, so such rows are left out. The
        // returned pointers are good only until the rows are rebuilt.
        for (const auto& row : service_->SettingsViews())
            if (row) rows.push_back(row->GetComponent<SettingsView>());
        return rows;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (auto* row : Rows()) labels.push_back(row->SettingName->text());
        return labels;
    }
    void Choose(const std::string& name) {
        panel_->GetView<ui::DropdownView>()->Dropdown->set_value(IndexOf(name));
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<battle::GameUiService> ui_;
    std::shared_ptr<DevelopSettingsContextService> service_;
    ui::DevelopPanel* panel_ = nullptr;
    ui::SettingsRootView* root_ = nullptr;
};

TEST_F(DevelopSettingsTest, WithoutThePanelItLogsAndStops) {
    // An empty GameUiService is registered on purpose, so what is missing is the panel and not the
    // service that should hold it.
    container().RegisterInstance(std::make_shared<battle::GameUiService>());
    LoadService();
    EXPECT_EQ(logger_->errors, std::vector<std::string>{"Cant find DevelopPanel"});
    // After the failed load, opening the menu must build no rows and must not touch the absent
    // panel.
    bus_->FireSignal(ui::OpenMenuClickSignal{});
    EXPECT_TRUE(service_->SettingsViews().empty());
}

TEST_F(DevelopSettingsTest, OnlyMarkedFieldsBecomeRowsNestedOnesUnderTheirParent) {
    WithPanel();
    LoadService();
    const auto* list = panel_->GetView<ui::DropdownView>()->Dropdown.get();
    ASSERT_EQ(list->options().size(), settings_->Settings().size());
    EXPECT_EQ(list->value(), 0);
    ASSERT_GE(IndexOf("PanelTuningSettings"), 0);

    Choose("PanelTuningSettings");
    // A label is the parent's name, a dot and the field's name. Top-level fields have an empty
    // parent, hence the leading dot in ".Speed".
    EXPECT_EQ(Labels(), (std::vector<std::string>{".Speed", "Nested.Value", ".Count"}))
        << "a public field without the marker and an ignored one get no row";
    EXPECT_EQ(panel_->GetView<ui::SettingsNameView>()->Text->text(), "PanelTuningSettings");
    for (auto* row : Rows()) EXPECT_EQ(row->transform()->parent(), root_->transform());
    EXPECT_EQ(Rows()[0]->InputField->text(), "3.0");
}

TEST_F(DevelopSettingsTest, AnEditWritesAFloatOrLogsAndKeepsTheValue) {
    WithPanel();
    LoadService();
    Choose("PanelTuningSettings");
    auto tuning = settings_->GetSettings<PanelTuningSettings>();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        std::size_t row;
        std::string text;
        bool refused;
    };
    // Rows 0, 1 and 2 are Speed, Nested.Value and Count. Blanks around a number are accepted, but
    // the whole text has to be a number, so "7x" is refused rather than read as 7. "8.5" is a
    // proper float and is refused only because Count is an int.
    for (const Case& c : {Case{0, " 7.25 ", false}, Case{1, "0.5", false}, Case{0, "fast", true},
                          Case{0, "7x", true}, Case{0, "", true}, Case{2, "8.5", true}}) {
        SCOPED_TRACE(c.text);
        logger_->errors.clear();
        rows[c.row]->InputField->set_text(c.text);
        // Deactivating the field ends the edit. Exactly one error is expected for the two calls
        // together, so the text is parsed once per edit.
        rows[c.row]->InputField->DeactivateInputField();
        EXPECT_EQ(logger_->errors, c.refused ? std::vector<std::string>{"Cant parse input to float! "}
                                             : std::vector<std::string>{});
    }
    EXPECT_FLOAT_EQ(tuning->Speed, 7.25f) << "the refused texts left it";
    EXPECT_FLOAT_EQ(tuning->Nested.Value, 0.5f);
    EXPECT_EQ(tuning->Count, 6) << "an int field takes no float";
}

TEST_F(DevelopSettingsTest, AnAssetReadThroughItsMemberTableGetsARowPerMember) {
    WithPanel();
    LoadService();
    Choose("PanelMemberSettings");
    EXPECT_EQ(Labels(), (std::vector<std::string>{".Reach", ".Rounds"}));
    auto asset = settings_->GetSettings<PanelMemberSettings>();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The same text is given to both rows: Reach, a float, takes 4.5, while Rounds, an int,
    // refuses it and stays at 3 instead of being cut to 4.
    for (std::size_t row : {0u, 1u}) {
        logger_->errors.clear();
        rows[row]->InputField->set_text("4.5");
        rows[row]->InputField->DeactivateInputField();
        EXPECT_EQ(logger_->errors, row == 0 ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Cant parse input to float! "});
    }
    EXPECT_FLOAT_EQ(asset->Reach, 4.5f);
    EXPECT_EQ(asset->Rounds, 3);
}

TEST_F(DevelopSettingsTest, AnotherAssetReplacesEveryRowAndTheButtonsShowAndHide) {
    WithPanel();
    LoadService();
    Choose("PanelTuningSettings");
    // A copy of the handles, since the service replaces its own list when the next asset is
    // chosen.
    const auto before = service_->SettingsViews();
    Choose("OtherTuningSettings");
    EXPECT_EQ(Labels(), std::vector<std::string>{".Range"});
    // Destroyed objects go away as the frame runs, so one step is needed before the old handles
    // test false.
    step().Step();
    for (const auto& row : before) EXPECT_FALSE(row) << "the earlier rows are destroyed";

    bus_->FireSignal(ui::SaveSettingsClickSignal{});
    EXPECT_FALSE(panel_->IsPanelActive());
    bus_->FireSignal(ui::OpenMenuClickSignal{});
    EXPECT_TRUE(panel_->IsPanelActive());
    // Opening builds the rows again, and a single ".Range" shows that the earlier row was replaced
    // and not doubled.
    EXPECT_EQ(Labels(), std::vector<std::string>{".Range"}) << "rebuilt for the chosen asset";
    bus_->FireSignal(ui::CloseClickSignal{});
    EXPECT_FALSE(panel_->IsPanelActive());
}

}  // namespace develop_settings_tests
}  // namespace fox::devtools
