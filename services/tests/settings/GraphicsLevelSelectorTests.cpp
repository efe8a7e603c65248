/*
 * Checks two kinds of settings components in a scene: a selector that shows or hides its child
 * roots by the graphics level, and sliders that start at a tuning value and send a signal for each
 * move. Objects are built inactive, wired up and then activated, so a component starts with
 * everything in place. The services it needs are registered in the container before that; one test
 * leaves the user settings out and expects a logged error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/common/settings/AimSettings.h"
#include "battle/input/InputSignals.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/settings/AimTuningScroll.h"
#include "services/settings/GraphicsLevelSelector.h"
#include "ui/views/GraphicsLevelRoot.h"

namespace fox::services::settings::testing {
namespace {

using ui::GraphicsLevelRoot;
using ui::GraphicsLevelRule;

class SettingsComponentsTest : public core::testing::CoreEngineTest {
protected:
    // A selector over one root per rule (at level 1) and a grandchild root it must leave alone.
    GraphicsLevelSelector* MakeSelector() {
        auto* go = engine::GameObject::Create("Selector");
        // Stays inactive until the end, so the selector starts only once all four roots exist with
        // their level and rule set.
        go->SetActive(false);
        for (auto rule : {GraphicsLevelRule::None, GraphicsLevelRule::GreaterOrEqual,
                          GraphicsLevelRule::LessOrEqual, GraphicsLevelRule::Equal}) {
            auto* root =
                engine::GameObject::Create("Root", go->transform())->AddComponent<GraphicsLevelRoot>();
            root->Level = 1;
            root->Rule = rule;
            roots.push_back(root);
        }
        // Hangs below the GreaterOrEqual root, two levels under the selector. The rule None would
        // hide it if the selector handled it, so staying active proves that it is skipped.
        deep = engine::GameObject::Create("Deep", roots[1]->transform())->AddComponent<GraphicsLevelRoot>();
        deep->Rule = GraphicsLevelRule::None;
        auto* selector = go->AddComponent<GraphicsLevelSelector>();
        go->SetActive(true);
        return selector;
    }
    // Reads each object's own flag, whatever the state of its parents, in the order of roots.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* root : roots) shown.push_back(root->gameObject()->activeSelf());
        return shown;
    }
    // A test that does not call this runs without the settings service in the container.
    void WithUserSettings() {
        settings->Load();
        container().RegisterInstance<core::FGSettingsService>(settings);
    }

    std::shared_ptr<core::FGSettingsService> settings = std::make_shared<core::FGSettingsService>();
    // In the order None, GreaterOrEqual, LessOrEqual, Equal, which the expected flag lists follow.
    // The fixture does not own these objects.
    std::vector<GraphicsLevelRoot*> roots;
    GraphicsLevelRoot* deep = nullptr;
};

TEST_F(SettingsComponentsTest, TheSelectorShowsItsRootsByTheGraphicsLevelAndItsChanges) {
    WithUserSettings();
    // Applied before the selector exists, so the first check sees its start-up state and not a
    // reaction to a change.
    settings->SetValue("GraphicsLevel", 0);
    settings->ApplySettings();
    GraphicsLevelSelector* selector = MakeSelector();
    EXPECT_EQ(selector->Roots().size(), 4u) << "direct children only";
    // Level 0 against the roots' level 1: 0 >= 1 and 0 == 1 fail, 0 <= 1 holds, and None hides its
    // root.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(deep->gameObject()->activeSelf());
    // Level 1 meets all three comparisons; at level 2 only 2 >= 1 holds.
    for (auto [level, shown] : std::vector<std::pair<int, std::vector<bool>>>{
             {1, {false, true, true, true}}, {2, {false, true, false, false}}}) {
        settings->SetValue("GraphicsLevel", level);
        settings->ApplySettings();
        EXPECT_EQ(Shown(), shown) << "level " << level;
    }
    // Only the component goes, the roots stay. A selector still listening would turn level 0 into
    // false, false, true, false; the flags of level 2 remain instead.
    engine::Object::DestroyImmediate(selector);
    settings->SetValue("GraphicsLevel", 0);
    settings->ApplySettings();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}))
        << "a destroyed selector stops following";
}

TEST_F(SettingsComponentsTest, WithoutTheUserSettingsTheSelectorLogsAndLeavesItsRoots) {
    MakeSelector();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to resolve game settings"));
    // Even the None root is still shown, so the selector touched nothing.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SettingsComponentsTest, TheTuningSlidersStartAtTheRecordAndSendEachMove) {
    auto bus = std::make_shared<core::SignalBus>();
    container().RegisterInstance<core::SignalBus>(bus);
    auto tuning = std::make_shared<core::SettingsGameService>();
    container().RegisterInstance<core::SettingsGameService>(tuning);
    auto aim = tuning->GetSettings<battle::aim::AimInputSettings>();
    ASSERT_TRUE(aim);
    // Set before the slider is made, as this value has to turn up in the first signal, the slider
    // and the text.
    aim->BaseSensitivity = 1.5f;
    // Declared before the subscriptions whose lambdas write to them: locals are destroyed in
    // reverse order, so the subscriptions end first.
    std::vector<float> sensitivities, deltas;
    auto s = bus->SubscribeScoped<battle::input::ChangeSensitivitySignal>(
        [&](const battle::input::ChangeSensitivitySignal& x) { sensitivities.push_back(x.Value); },
        &sensitivities);
    auto d = bus->SubscribeScoped<battle::input::ChangeMVISignal>(
        [&](const battle::input::ChangeMVISignal& x) { deltas.push_back(x.Value); }, &deltas);
    // The tag carries only a type, so the lambda can make either scroll without an instance of it
    // being passed in.
    const auto make = [](auto tag) {
        using T = typename decltype(tag)::type;
        auto* go = engine::GameObject::Create("Scroll");
        go->SetActive(false);
        auto* scroll = go->AddComponent<T>();
        scroll->Slider = engine::Ref<engine::Slider>(
            engine::GameObject::Create("Slider", go->transform())->AddComponent<engine::Slider>());
        // Leaves room for the 1.5 and 2.0 used below, and is set before activation puts the start
        // value on the slider.
        scroll->Slider->set_maxValue(5.0f);
        scroll->Text = engine::Ref<engine::Text>(go->AddComponent<engine::Text>());
        go->SetActive(true);
        return scroll;
    };
    auto* sensitivity = make(std::type_identity<SensitiivityScroll>{});
    // Activation alone sends one signal, before any move.
    EXPECT_EQ(sensitivities, std::vector<float>{1.5f});
    EXPECT_FLOAT_EQ(sensitivity->Slider->value(), 1.5f);
    EXPECT_EQ(sensitivity->Text->text(), "1.5");
    sensitivity->Slider->set_value(2.0f);
    EXPECT_EQ(sensitivities, (std::vector<float>{1.5f, 2.0f}));

    auto* delta = make(std::type_identity<MinimumValuabelInputScroll>{});
    // Only the count is checked, as this test sets no start value for MinDelta.
    ASSERT_EQ(deltas.size(), 1u);
    delta->Slider->set_value(0.5f);
    EXPECT_FLOAT_EQ(aim->MinDelta, 0.5f) << "written into the tuning record";
    EXPECT_EQ(deltas.back(), 0.5f);
}

}  // namespace
}  // namespace fox::services::settings::testing
