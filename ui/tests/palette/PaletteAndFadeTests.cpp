/*
 * Checks how palette keys turn into colours, and how two components animate over frames: a fading
 * group and a pressed button. The palette tests read records through maps that BuildMaps prepares,
 * with a second cache inside each PalleteColor, so an edited record shows only after a forced
 * rebuild and a MarkDirty. The animation tests set up a small object tree, then advance time by
 * fixed steps and read alpha, scale and activity. Results that are exact at the end rely on the
 * animation landing on its final value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cmake/TestPaths.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "runtime/Json.h"
#include "ui/components/AnimateButtonClick.h"
#include "ui/components/FadeGroup.h"
#include "ui/palette/PalleteColor.h"
#include "ui/palette/PalleteColorConfig.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

class PaletteTest : public UiTest {};

TEST_F(PaletteTest, RecordsResolveThroughChainsAndStopAtCyclesAndMissingKeys) {
    PalleteColorConfig* palette = PalleteColorConfig::Instance();
    ASSERT_NE(palette, nullptr);
    struct Case {
        const char* key;
        Color colour;
    };
    // Magenta is the answer for a key that has no record, the empty key included. A record whose
    // mapping leads nowhere or back to itself falls back to its own value instead.
    const Case cases[] = {
        {"A", Color(1, 0, 0, 1)},                     // A -> B -> C (red)
        {"B", Color(1, 0, 0, 1)},                     //
        {"X", Color(0.1f, 0.2f, 0.3f, 1)},            // X -> Y -> X: its own value
        {"Y", Color(0.4f, 0.5f, 0.6f, 1)},            //
        {"Dangling", Color(0.7f, 0.8f, 0.9f, 0.5f)},  // no record has its mapping key
        {"Self", Color(0.3f, 0.3f, 0.3f, 1)},         //
        {"C", Color(1, 0, 0, 1)},                     // a repeated key keeps its first record
        {"", Color::magenta},                         //
        {"Unknown", Color::magenta},                  //
    };
    for (const Case& c : cases) EXPECT_TRUE(SameColor(palette->GetRawColor(c.key), c.colour)) << c.key;
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "duplicate key <b>C</b>"));
}

TEST_F(PaletteTest, APaletteColourKeepsItsAnswerUntilMarkedDirty) {
    PalleteColorConfig* palette = PalleteColorConfig::Instance();
    ASSERT_NE(palette, nullptr);
    PalleteColor colour("C");
    EXPECT_TRUE(SameColor(colour.ToColor(), Color(1, 0, 0, 1)));
    // Index 2 is the first record with key C, the one that lookups use. The edit reaches only the
    // record, and the maps keep red until BuildMaps is forced.
    palette->_Colors[2].Value = Color(0, 0, 0, 1);
    palette->BuildMaps(false);
    EXPECT_TRUE(SameColor(palette->GetRawColor("C"), Color(1, 0, 0, 1)))
        << "built once, not again without force";
    palette->BuildMaps(true);
    // The rebuilt palette already answers black here, but the colour object still holds the red it
    // looked up first.
    EXPECT_TRUE(SameColor(colour.ToColor(), Color(1, 0, 0, 1)));
    colour.MarkDirty();
    EXPECT_TRUE(SameColor(colour.ToColor(), Color(0, 0, 0, 1)));
    EXPECT_TRUE(SameColor(PalleteColor::ToColor(nullptr), Color::magenta));
}

TEST_F(PaletteTest, TheShippedPaletteResolvesEveryKey) {
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/content/Config/PalleteColorConfig.json");
    ASSERT_TRUE(in);
    // A separate instance keeps the shipped records apart from the one behind Instance().
    auto* palette = engine::ScriptableObject::CreateInstance<PalleteColorConfig>();
    palette->ReadJson(nlohmann::json::parse(in));
    palette->BuildMaps(true);
    ASSERT_FALSE(palette->_Colors.empty());
    for (const PalleteColorConfigRecord& r : palette->_Colors) {
        // Magenta stands for a failed lookup, so a shipped record that really is magenta would
        // fail here too.
        EXPECT_FALSE(SameColor(palette->GetRawColor(r.RecordKey), Color::magenta)) << r.RecordKey;
        if (r.UseMapping) {
            // A mapping to a missing key would give the record's own value on the left and magenta
            // on the right.
            EXPECT_TRUE(SameColor(palette->GetRawColor(r.RecordKey), palette->GetRawColor(r.MappingKey)))
                << r.RecordKey << " maps to a record that exists";
        }
    }
    // Repeated keys log a warning when the maps are built, so a count of zero also shows that the
    // shipped keys are unique.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0u);
}

class FadeAndPressTest : public UiTest {};

TEST_F(FadeAndPressTest, FadeGroupSwitchesItsChildOffOncePracticallyInvisible) {
    auto* root = engine::GameObject::Create("Fade");
    // The root is inactive while it is assembled, so FadeGroup first becomes active with its panel
    // and canvas group in place.
    root->SetActive(false);
    auto* panel = engine::GameObject::Create("Panel", root->transform());
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fade = root->AddComponent<FadeGroup>();
    root->SetActive(true);
    EXPECT_EQ(group->alpha(), 1.0f) << "visible by default, at once";
    step().Step(1.0 / 60.0);

    fade->SetVisibility(false, false);
    int frames = 0;
    // Each step keeps 5/6 of the alpha: after 29 steps about 0.00506 is left, still above the
    // threshold, and after 30 about 0.00421. The limit of 1000 ends the loop if the fade never
    // gets there.
    while (group->alpha() > FadeGroup::AlphaThreshold && frames < 1000) {
        EXPECT_TRUE(panel->activeSelf()) << "frame " << frames << " alpha " << group->alpha();
        step().Step(1.0 / 60.0);
        ++frames;
    }
    EXPECT_FALSE(panel->activeSelf());
    // (1 - 10/60)^n <= 0.005 first holds at n = 30.
    EXPECT_EQ(frames, 30);

    fade->SetVisibility(true, false);
    step().Step(1.0 / 60.0);
    EXPECT_TRUE(panel->activeSelf());
    // With the second argument true the alpha is 0 in the same call, with no step in between.
    fade->SetVisibility(false, true);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(FadeAndPressTest, AFullPressSwellsTheButtonAndLightsItsHighlight) {
    auto* button = engine::GameObject::Create("Button");
    // A starting scale of 2 shows that the swelling is relative: 2 * 1.1 = 2.2, where a fixed
    // target would give another number.
    button->transform()->set_localScale({2, 2, 2});
    auto* highlight =
        engine::GameObject::Create("Highlight", button->transform())->AddComponent<engine::CanvasGroup>();
    auto* press = button->AddComponent<AnimateButtonClick>();
    press->CanvasGroup = engine::Ref<engine::CanvasGroup>(highlight);
    step().Step();
    EXPECT_EQ(highlight->alpha(), 0.0f);

    engine::PointerEventData data;
    engine::EventSystem::PointerDown(button, data);
    step().Step(1.0 / 60.0);
    // One frame must land strictly between the ends, which proves that the highlight is animated
    // and not switched.
    EXPECT_GT(highlight->alpha(), 0.0f);
    EXPECT_LT(highlight->alpha(), 1.0f);
    step().RunFor(1.0, 1.0 / 60.0);
    EXPECT_EQ(highlight->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.2f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 2.2f);

    engine::EventSystem::PointerUp(button, data);
    step().RunFor(1.0, 1.0 / 60.0);
    EXPECT_EQ(highlight->alpha(), 0.0f);
    // The release returns to the scale the button had before the press, not to 1.
    EXPECT_FLOAT_EQ(button->transform()->localScale().y, 2.0f);
}

}  // namespace
}  // namespace fox::ui::testing
