/*
 * Exercises the parts of the interface that can be checked without drawing: the rebuild queue,
 * text width, clamped values, dropdowns, event routing and input fields. The rebuild test drives
 * the engine by steps, since queued graphics are rebuilt during a frame; the others call the
 * components directly and look at the result at once. Two small recorder components note what they
 * were called for, so the tests can compare both the calls and their order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace fox::engine::testing {
namespace {

class UiObjectsTest : public EngineTest {};

// Notes its rebuilds; one that throws.
class NotedGraphic : public Graphic {
    FOX_INLINE_CLASS(NotedGraphic, "Tests.NotedGraphic", Graphic)
public:
    bool fails = false;
    // The base runs first so that its rebuild count goes up, and the line is noted before the
    // throw so that a failing rebuild shows in the trace too.
    void Rebuild(CanvasUpdate update) override {
        Graphic::Rebuild(update);
        Trace().push_back(name() + ".Rebuild");
        if (fails) throw std::runtime_error("broken mesh");
    }
};

// A graphic is queued by being enabled or marked dirty, and leaves the queue when the step handles
// it, whether its rebuild succeeds or throws. One that has been destroyed or disabled in the
// meantime is passed over.
TEST_F(UiObjectsTest, TheCanvasUpdateRebuildsEachQueuedLiveGraphicOnceAfterLateUpdate) {
    auto* a = GameObject::Create("A")->AddComponent<NotedGraphic>();
    auto* b = GameObject::Create("B")->AddComponent<NotedGraphic>();
    auto* gone = GameObject::Create("Gone")->AddComponent<NotedGraphic>();
    a->fails = true;
    EXPECT_TRUE(CanvasUpdateRegistry::Of(engine()).IsQueued(*a));  // queued on enable
    // Destroyed while still queued: the step must not reach for it, so no "Gone.Rebuild" may turn
    // up.
    Object::DestroyImmediate(gone->gameObject());
    step().Step();
    // The fault of one leaves the next to run.
    EXPECT_EQ(Take(), (Lines{"A.Rebuild", "B.Rebuild"}));
    EXPECT_EQ(log().Count(LogType::Exception), 1u);
    a->fails = false;
    // The empty trace shows that the failed graphic was not left in the queue to throw again on
    // each frame.
    step().Step();
    EXPECT_TRUE(Take().empty());
    // Marked twice but rebuilt once: the queue holds a graphic once, while the dirty count still
    // counts both calls.
    b->SetVerticesDirty();
    b->SetVerticesDirty();
    a->SetVerticesDirty();
    // Disabled after it was queued, so being live is judged when the queue is run and not when the
    // graphic enters it.
    a->set_enabled(false);
    step().Step();
    EXPECT_EQ(Take(), Lines{"B.Rebuild"});
    EXPECT_EQ(b->rebuildCount(), 2);
    EXPECT_EQ(b->verticesDirtyCount(), 2);
    // A copy of a queued graphic is queued by its own enable.
    b->SetVerticesDirty();
    auto* copy = Object::Instantiate(b);
    EXPECT_TRUE(CanvasUpdateRegistry::Of(engine()).IsQueued(*copy));
}

// Each visible character is half the font size wide, 10 units at size 20, so a width divided by 10
// is the number of characters counted.
TEST_F(UiObjectsTest, TextWidthCountsVisibleCharactersOfTheWidestLine) {
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    text->set_fontSize(20);
    struct Case {
        const char* text;
        bool rich;
        float width;
    };
    // Known tags count for nothing when rich text is on, and as plain characters when it is off:
    // "<b>ab</b>" has nine, hence 90. An unknown tag is counted in full even with rich text, so
    // "a<unknown>b" is 11 characters. Of several lines the longest counts, and letters are counted
    // rather than their UTF-8 bytes.
    const Case cases[] = {
        {"", true, 0},
        {"abcd", true, 40},
        {"<b>ab</b><color=#ff0000>cd</color>", true, 40},
        {"<b>ab</b>", false, 90},
        {"ab\nabcdef\nx", true, 60},
        {"\xD0\xB0\xD0\xB1", true, 20},  // two Cyrillic letters, four bytes
        {"a<unknown>b", true, 110},
    };
    for (const Case& c : cases) {
        text->set_text(c.text);
        // The flag is set after the text, so the width has to be worked out from the present state
        // of both.
        text->set_supportRichText(c.rich);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width) << c.text;
    }
}

// Values out of range are brought to the nearest end of 0 to 1, not refused.
TEST_F(UiObjectsTest, ValuesClampAsTheEngineClampsThem) {
    auto* go = GameObject::Create("Image");
    auto* group = go->AddComponent<CanvasGroup>();
    group->set_alpha(1.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    group->set_alpha(-1.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    auto* image = go->AddComponent<Image>();
    image->set_fillAmount(2.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);

    Sprite a("A"), b("B");
    image->set_sprite(&a);
    // Without an override, overrideSprite() gives the plain sprite. Setting an override must leave
    // sprite() as it was, so the original can still be read.
    EXPECT_EQ(image->overrideSprite(), &a);
    image->set_overrideSprite(&b);
    EXPECT_EQ(image->overrideSprite(), &b);
    EXPECT_EQ(image->sprite(), &a);
}

// The value is held within the option indexes and listeners hear only of a value that really
// changed. After the clamp 7 becomes 2, 2 is no change and -1 becomes 0, which gives the list 2,
// 0.
TEST_F(UiObjectsTest, DropdownValueStaysAmongItsOptionsAndTellsOnlyRealChanges) {
    auto* dropdown = GameObject::Create("Dropdown")->AddComponent<Dropdown>();
    std::vector<int> told;
    auto link = dropdown->onValueChanged.Subscribe([&](int v) { told.push_back(v); });
    dropdown->set_value(3);
    EXPECT_EQ(dropdown->value(), 0);  // no options
    dropdown->AddOptions({"A", "B", "C"});
    ASSERT_EQ(dropdown->options().size(), 3u);
    EXPECT_EQ(dropdown->options()[1].text, "B");
    dropdown->set_value(7);
    dropdown->set_value(2);
    dropdown->set_value(-1);
    // Changes the value from 0 to 1 without adding to the list, so the 1 must be missing from what
    // was told.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(told, (std::vector<int>{2, 0}));
    // With no options left the value must go back to 0, as an index of 1 would point at nothing.
    dropdown->ClearOptions();
    EXPECT_TRUE(dropdown->options().empty());
    EXPECT_EQ(dropdown->value(), 0);
}

// Notes presses and releases by object name in a list that the test owns. The list must be set
// before the first event, since the handlers use the pointer without checking it.
struct PressRecorder : MonoBehaviour, IPointerDownHandler, IPointerUpHandler {
    FOX_INLINE_CLASS(PressRecorder, "Tests.PressRecorder", MonoBehaviour)
public:
    std::vector<std::string>* seen = nullptr;
    void OnPointerDown(PointerEventData& d) override {
        seen->push_back(name() + ".down" + std::to_string(d.pointerId));
    }
    void OnPointerUp(PointerEventData&) override { seen->push_back(name() + ".up"); }
};

// An event climbs from the object it hits to the first ancestor that has an enabled handler for
// it, and the call returns that object. Leaf has no handler, so the press goes to Middle.
TEST_F(UiObjectsTest, EventsGoToTheNearestObjectWithAnEnabledHandler) {
    std::vector<std::string> seen;
    auto* root = GameObject::Create("Root");
    auto* middle = GameObject::Create("Middle", root->transform());
    auto* leaf = GameObject::Create("Leaf", middle->transform());
    auto* rootHandler = root->AddComponent<PressRecorder>();
    rootHandler->seen = &seen;
    auto* middleHandler = middle->AddComponent<PressRecorder>();
    middleHandler->seen = &seen;

    PointerEventData data;
    data.pointerId = 3;
    EXPECT_EQ(EventSystem::PointerDown(leaf, data), middle);
    EXPECT_EQ(data.pointerPress, middle);
    middleHandler->set_enabled(false);
    // With Middle's handler disabled the search goes on to Root, even though pointerPress still
    // names Middle: the release is routed by its own search.
    EXPECT_EQ(EventSystem::PointerUp(leaf, data), root);
    EXPECT_EQ(EventSystem::PointerClick(leaf, data), nullptr) << "no click handler anywhere";
    EXPECT_EQ(seen, (std::vector<std::string>{"Middle.down3", "Root.up"}));
}

// DragBy plays press, drag and end on one object. Entries of the same kind run in the order in
// which they were added, and each entry hears only its own kind.
TEST_F(UiObjectsTest, EventTriggerCallsTheEntriesOfTheEventsKind) {
    auto* button = GameObject::Create("Button");
    auto* trigger = button->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
    trigger->Add(EventTriggerType::Drag, [&](PointerEventData& d) {
        seen.push_back("drag " + std::to_string(static_cast<int>(d.delta.x)));
    });
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down again"); });
    trigger->Add(EventTriggerType::EndDrag,
                 [&](PointerEventData& d) { seen.push_back(d.dragging ? "end" : "?"); });

    PointerEventData data;
    data.position = {10, 10};
    EventSystem::DragBy(button, data, {5, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "down again", "drag 5", "end"}));
    // The caller's data is updated in place: the position moves on by 5 and the press position
    // stays where the gesture began.
    EXPECT_FLOAT_EQ(data.position.x, 15.0f);
    EXPECT_FLOAT_EQ(data.pressPosition.x, 10.0f);
    EXPECT_FALSE(data.dragging);
}

// The limit counts characters, not bytes, so a cut cannot split a letter that takes two bytes. The
// label always has to show the text that was kept, not the text that was typed.
TEST_F(UiObjectsTest, InputFieldCutsToItsLimitInCharactersAndTellsChanges) {
    auto* go = GameObject::Create("Nick");
    auto* label = go->AddComponent<Text>();
    auto* field = go->AddComponent<InputField>();
    field->set_textComponent(label);
    field->set_characterLimit(4);
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    // The third input has five characters in seven bytes; four characters are kept, which take six
    // bytes. A limit in bytes would have cut it after the third character's first byte pair,
    // losing the "s".
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abcdef", "abcd"}, {"abcd", "abcd"}, {"\xc3\xa9t\xc3\xa9s!", "\xc3\xa9t\xc3\xa9s"}, {"", ""}};
    for (const auto& c : cases) {
        field->set_text(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(label->text(), c.kept);
    }
    // The same text twice is one change.
    EXPECT_EQ(changes, (std::vector<std::string>{"abcd", "\xc3\xa9t\xc3\xa9s", ""}));
    // Silent only towards listeners: the limit of 4 still applies, so "quiet" loses its last
    // letter.
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(field->text(), "quie");
    EXPECT_EQ(changes.size(), 3u);
}

}  // namespace
}  // namespace fox::engine::testing
