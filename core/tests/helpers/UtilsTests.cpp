/*
 * Pins the results of the static Utils helpers to literal values: texts for numbers and times,
 * item-id parsing, list searches, weighted choice and geometry. The pure helpers run as plain
 * tests, while delayed calls, child clearing, padding and path length need a live engine and use a
 * fixture whose stepper moves frames and time forward. Utils keeps its random source as shared
 * static state, so the test that installs a scripted one must hand it back before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/Utils.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {
namespace {

using engine::Vector2;
using engine::Vector3;
using rt::TimeSpan;

// Spaced numbers get at most two separators in these cases, so the leading group can grow past
// three digits: 1234567890 gives "1234 567 890". The timer texts show the two largest units, as in
// "1d 3h", and seconds alone below a minute. GetTimeFilterZero drops a zero second unit but keeps
// the blank after days and minutes, hence "2d " beside "3h".
TEST(UtilsTextsTest, NumbersAndTimesAsTheMenusShowThem) {
    struct Case {
        std::string got, want;
    };
    // FormatNumber picks the unit first and rounds to one decimal afterwards, so 999999 becomes
    // 999.999 thousands and reads "1000k" instead of moving up to "1m". Shortening starts at
    // 10000, and the negative -50000 stays in full.
    const Case cases[] = {
        {Utils::FormatNumber(9999), "9999"},
        {Utils::FormatNumber(10000), "10k"},
        {Utils::FormatNumber(12345), "12.3k"},
        {Utils::FormatNumber(999999), "1000k"},
        {Utils::FormatNumber(1000000), "1m"},
        {Utils::FormatNumber(1550000), "1.6m"},
        {Utils::FormatNumber(-50000), "-50000"},
        {Utils::ToSpacedString(0), "0"},
        {Utils::ToSpacedString(1234567), "1 234 567"},
        {Utils::ToSpacedString(1234567890), "1234 567 890"},
        {Utils::ToSpacedString(-1234), "-1 234"},
        {Utils::ToSpacedString(INT32_MIN), "-2147 483 648"},
        {Utils::ToSpacedString(-0.5f), "-.5"},
        {Utils::ToSpacedString(0.5f), ".5"},
        {Utils::ToSpacedString(0.0f), "0.00"},
        {Utils::ToSpacedString(1234.25f), "1 234.25"},
        {Utils::ToSpacedString(12.0f), "12"},
        {Utils::ToSpacedStringWith2DecimalPoints(0.5f), "0.50"},
        {Utils::ToSpacedStringWith2DecimalPoints(1234.0f), "1 234.00"},
        {Utils::ToSpacedString(0.25f, 0), "0"},
        {Utils::ToSpacedString(1234.5f, 3), "1 234.500"},
        {Utils::ToRomanString(1994), "MCMXCIV"},
        {Utils::ToRomanString(3999), "MMMCMXCIX"},
        {Utils::ToRomanString(0), ""},
        {Utils::GetTimerTime(TimeSpan(1, 3, 0, 0)), "1d 3h"},
        {Utils::GetTimerTime(TimeSpan(0, 0, 59)), "59s"},
        {Utils::GetTimerTime(TimeSpan(0, 2, 0)), "2m 0s"},
        {Utils::GetTimerTime(TimeSpan(4, 5, 0)), "4h 5m"},
        {Utils::GetFullTimerTimeHMorMS(TimeSpan(1, 30, 0)), "01h 30m"},
        {Utils::GetFullTimerTimeHMorMS(TimeSpan(0, 59, 5)), "59m 05s"},
        {Utils::GetTimeFilterZero(TimeSpan(2, 0, 0, 0)), "2d "},
        {Utils::GetTimeFilterZero(TimeSpan(3, 0, 0)), "3h"},
        {Utils::GetTimeFilterZero(TimeSpan(5, 30, 0)), "5h30m"},
        {Utils::GetTimeFilterZero(TimeSpan(0, 4, 0)), "4m "},
        {Utils::GetTimeFilterZero(TimeSpan(0, 0, 7)), "7s"},
        {Utils::GetFormattedTimeMMSSmm(65.5f), "01:05:50"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // Roman numerals cover 0 to 3999, with 0 giving an empty text; the values just outside both
    // ends throw.
    EXPECT_THROW(Utils::ToRomanString(4000), std::out_of_range);
    EXPECT_THROW(Utils::ToRomanString(-1), std::out_of_range);
}

// The colour is applied from the hours onwards until the first part that is not zero. For 2h 0m 1s
// the hours already end the run, so the zero minutes stay uncoloured. Parts after the run still
// carry a tag, with an empty colour value.
TEST(UtilsTextsTest, ColouredTimeColoursOnlyTheLeadingZeroParts) {
    const engine::Color red(1, 0, 0, 1);
    EXPECT_EQ(Utils::GetColouredFormattedTimeHHMMSS(TimeSpan(0, 5, 30), red),
              "<color=#FF0000FF>00h</color> <color=#>05m</color> <color=#>30s</color>");
    EXPECT_EQ(Utils::GetColouredFormattedTimeHHMMSS(TimeSpan(0, 0, 0), red),
              "<color=#FF0000FF>00h</color> <color=#FF0000FF>00m</color> <color=#FF0000FF>00s</color>");
    EXPECT_EQ(Utils::GetColouredFormattedTimeHHMMSS(TimeSpan(2, 0, 1), red),
              "<color=#>02h</color> <color=#>00m</color> <color=#>01s</color>");
}

TEST(UtilsTextsTest, NamesIdsAndPriceTexts) {
    // The level is the number after the underscore and falls back to 0 when no digits are there; a
    // bare "7" counts as a level too. Removing the level is stricter: an id without an underscore
    // throws.
    EXPECT_EQ(Utils::GetLevelFromItemId("knife"), 0);
    EXPECT_EQ(Utils::GetLevelFromItemId("rifle_12"), 12);
    EXPECT_EQ(Utils::GetLevelFromItemId("rifle_"), 0);
    EXPECT_EQ(Utils::GetLevelFromItemId("7"), 7);
    EXPECT_EQ(Utils::RemoveLevelFromItemId("rifle_12"), "rifle");
    EXPECT_THROW(Utils::RemoveLevelFromItemId("knife"), std::out_of_range);
    // Every separator but the last goes, which turns grouping dots into a plain decimal number.
    // Texts without the separator come back unchanged, and null stays null.
    EXPECT_EQ(Utils::RemoveCharsExceptLast("1.234.56", "."), "1234.56");
    EXPECT_EQ(Utils::RemoveCharsExceptLast("1,5", "."), "1,5");
    EXPECT_EQ(Utils::RemoveCharsExceptLast("   ", "."), "   ");
    EXPECT_EQ(Utils::RemoveCharsExceptLast(std::nullopt, "."), std::nullopt);
    // The "LQ_" prefix and the "(Clone)" suffix are removed, and the dash turns into a dot.
    EXPECT_EQ(Utils::ClearTemplateName("LQ_Rifle-A(Clone)"), "Rifle.A");
    EXPECT_EQ(Utils::RemoveClonePostfix("Box(Clone)(Clone)"), "Box");
    EXPECT_EQ(Utils::TrimNotNumericSymbols("US$ 4.99 net"), "4.99");
    EXPECT_EQ(Utils::TrimNotNumericSymbols("$5"), "$5");
    EXPECT_EQ(Utils::TrimNotNumericSymbols(std::nullopt), "");
    // The decimal comma becomes a dot, while the grouping blank and the currency sign are dropped.
    EXPECT_EQ(Utils::RemoveNotNumericSymbols("1 234,50 €"), "1234.50");
    EXPECT_TRUE(Utils::Contains(std::string_view("Rifle"), "IFL", TextComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Utils::Contains(std::string_view("Rifle"), "IFL", TextComparison::Ordinal));
    // A null text contains nothing, not even the empty string.
    EXPECT_FALSE(Utils::Contains(std::nullopt, "", TextComparison::Ordinal));
}

// Replays prepared integers in order and records the bounds of each integer request, so a test can
// check both the outcome of a draw and the range that was asked for.
class ScriptedDraws final : public IUtilsRandomSource {
public:
    std::vector<int32_t> ints;
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t RangeInclusive(int32_t min, int32_t max) override {
        asked.emplace_back(min, max);
        // front() on an empty vector is undefined, so a test must queue at least as many values as
        // the tested code will draw.
        const int32_t v = ints.front();
        ints.erase(ints.begin());
        return v;
    }
    // Gives the lower bound back and leaves the journal of asked ranges untouched.
    float RangeInclusive(float min, float) override { return min; }
};

TEST(UtilsListsTest, SearchesAndWeightedChoice) {
    const std::vector<float> keys{3, 1, 1};
    const auto same = [](float v) { return v; };
    // Ties go to the first match: the minimum 1 stands at indices 1 and 2, and 1 is returned.
    EXPECT_EQ(Utils::FindMinIndex(keys, same), 1);
    EXPECT_EQ(Utils::FindMaxIndex(std::vector<float>{2, 5, 5}, same), 1);
    // A filter that rejects every index yields 0 and not -1, so a caller can't tell this from a
    // real hit on the first element.
    EXPECT_EQ(Utils::FindMinIndex(keys, same, [](int32_t) { return false; }), 0);
    EXPECT_EQ(Utils::FindMinIndex(keys, same, [](int32_t i) { return i != 1; }), 2);
    EXPECT_EQ(Utils::GetIndex(std::vector<std::string>{}, std::string("a")), -1);
    EXPECT_EQ(Utils::GetIntIndex(std::vector<int32_t>{4, 7, 7}, 7), 1);
    EXPECT_EQ(Utils::FirstIndex(std::vector<int>{}, [](int) { return true; }), -1);
    EXPECT_TRUE(Utils::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Utils::IsNullOrEmpty(std::vector<int>{}));
    // Indices wrap in both directions: -1 becomes the last of four, and 9 becomes 9 - 2 * 4 = 1.
    EXPECT_EQ(Utils::RepeatIndex(-1, 4), 3);
    EXPECT_EQ(Utils::RepeatIndex(9, 4), 1);
    EXPECT_FLOAT_EQ(Utils::Remap(5, 0, 10, 100, 200), 150);
    // Remap extrapolates beyond the source range: 20 is twice the range 0 to 10, giving 100 + 2 *
    // 100 = 300.
    EXPECT_FLOAT_EQ(Utils::Remap(20, 0, 10, 100, 200), 300);

    ScriptedDraws draws;
    Utils::SetRandomSource(&draws);
    // The weights sum to 10. Draws 1 to 5 fall to index 1 and draws 6 to 10 to index 3, so the
    // four values test both ends of each band.
    draws.ints = {1, 5, 6, 10};
    const std::vector<int32_t> weights{0, 5, 0, 5};
    std::vector<int32_t> got;
    for (int i = 0; i < 4; ++i) got.push_back(Utils::GetElementIndexFromRangeOfChances(weights));
    EXPECT_EQ(got, (std::vector<int32_t>{1, 1, 3, 3}));
    // The range starts at 1, not 0; a draw of 0 would otherwise have to fall on the leading entry
    // of weight zero.
    EXPECT_EQ(draws.asked.front(), (std::pair<int32_t, int32_t>(1, 10)));
    // The script is used up by now, so a zero total must return -1 before anything is drawn.
    EXPECT_EQ(Utils::GetElementIndexFromRangeOfChances(std::vector<int32_t>{0, 0}), -1);
    EXPECT_FLOAT_EQ(Utils::GetRandomValue(Vector2(2, 3)), 2);
    // The source is held by pointer and draws is a local, so it must be detached before the test
    // returns. The loop below then runs on the default source, where any draw has to land on the
    // one weighted entry.
    Utils::SetRandomSource(nullptr);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Utils::GetElementIndexFromRangeOfChances(std::vector<int32_t>{0, 5, 0}), 1);
}

TEST(UtilsShapesTest, VectorsPolygonsAndRectangles) {
    // Components are compared by magnitude, so -4 beats 3 and comes back as 4.
    EXPECT_FLOAT_EQ(Utils::GetMaxValue(Vector3(1, -4, 3)), 4);
    // The factor is clamped to 1; without that, 1.5 would give 10 + 1.5 * 10 = 25.
    EXPECT_FLOAT_EQ(Utils::GetMapValue(Vector2(10, 20), 1.5f), 20);
    // The sign follows the cross product along the axis: x cross z is (0, -1, 0), which points
    // against the given up axis, hence -90. Flipping the second vector flips the sign.
    EXPECT_FLOAT_EQ(Utils::SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90);
    EXPECT_FLOAT_EQ(Utils::SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)), 90);
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(Utils::CheckPositionInBounds({2, 2}, square));
    EXPECT_FALSE(Utils::CheckPositionInBounds({5, 2}, square));
    EXPECT_FALSE(Utils::CheckPositionInBounds({2, 2}, std::vector<Vector2>{}));
    // The first rectangle shares the lower corner (0, 0) and counts as inside, while the second
    // reaches 5 + 5 = 10.
    const engine::Rect target(0, 0, 10, 10);
    EXPECT_TRUE(Utils::Contains(target, engine::Rect(0, 0, 5, 5)));
    EXPECT_FALSE(Utils::Contains(target, engine::Rect(5, 5, 5, 5)));  // upper edge excluded
}

class UtilsEngineTest : public engine::testing::EngineTest {};

TEST_F(UtilsEngineTest, DelayedCallsWaitGameOrRealTime) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::testing::Recorder>();
    int game = 0, real = 0, until = 0;
    bool ready = false;
    Utils::DelayedAction(*host, 0.5f, [&] { ++game; });
    Utils::DelayedAction(
        *host, 0.5f, [&] { ++real; }, true);
    Utils::WaitUntil(
        *host, [&] { return ready; }, [&] { ++until; });
    // Scale 0 freezes game time, so one second of stepping can fire just the call that asked for
    // real time through its last argument.
    engine::Time::set_timeScale(0);
    step().RunFor(1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine::Time::set_timeScale(1);
    // Game time stood at zero until here, so 0.6 s is enough to pass the full 0.5 s delay.
    step().RunFor(0.6);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(until, 0);
    ready = true;
    step().StepFrames(2);
    EXPECT_EQ(until, 1);
    // A missing action is refused at the call itself, not when the delay has run out.
    EXPECT_THROW(Utils::DelayedAction(*host, 1, nullptr), std::invalid_argument);
}

TEST_F(UtilsEngineTest, ChildrenPaddingAndPathLength) {
    auto* root = engine::GameObject::Create("Root");
    for (const char* n : {"a", "b", "c"}) engine::GameObject::Create(n, root->transform());
    std::vector<std::string> seen;
    // This overload hands each child to the callback in order and destroys none itself, which is
    // why the count below is still 3.
    Utils::ClearChildren(*root->transform(),
                         [&](engine::Transform& t) { seen.push_back(t.gameObject()->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    Utils::ClearChildren(*root->transform(), false);
    EXPECT_EQ(root->transform()->childCount(), 3);  // at the end of the frame
    step().Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
    engine::GameObject::Create("d", root->transform());
    // With true the children are gone as soon as the call returns, without stepping a frame.
    Utils::ClearChildren(*root->transform(), true);
    EXPECT_EQ(root->transform()->childCount(), 0);

    auto* rect = engine::GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
    // The arguments run left, top, right, bottom. Left and bottom form offsetMin, while right and
    // top are negated into offsetMax, because insets from the upper corner point inwards.
    Utils::SetPadding(*rect, 1, 2, 3, 4);
    EXPECT_EQ(rect->offsetMin(), Vector2(1, 4));
    EXPECT_EQ(rect->offsetMax(), Vector2(-3, -2));

    engine::NavMeshPath path;
    path.corners = {{0, 0, 0}, {3, 0, 4}, {3, 0, 5}};
    // The status is not yet PathComplete, so the length is -1 although corners exist. Once
    // complete, the segments add up to 5 (a 3-4-5 triangle) plus 1.
    EXPECT_FLOAT_EQ(Utils::GetLength(path), -1);
    path.status = engine::NavMeshPathStatus::PathComplete;
    EXPECT_FLOAT_EQ(Utils::GetLength(path), 6);
}

}  // namespace
}  // namespace fox::core
