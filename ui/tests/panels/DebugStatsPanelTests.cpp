/*
 * Checks a debug panel that fills text templates with live room figures and colours the outgoing
 * traffic. Each text's own content is the template: the name before the colon picks the property
 * and {0} takes its value. The fixture builds the panel around a fake room client whose fields the
 * tests change between frames. Refreshing runs in routines that live only while the panel is
 * active, so a step is needed before a text changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

using testing::SameColor;

class DebugStatsPanelTest : public testing::UiTest {
protected:
    // The panel with one text per format, its canvas on or off.
    DebugStatsPanel* Make(const std::vector<std::string>& formats, bool canvasOn = true) {
        auto* object = engine::GameObject::Create("DebugStatsPanel");
        // The object stays inactive until its texts and room client are attached, so the panel
        // starts with both in place.
        object->SetActive(false);
        object->AddComponent<engine::Canvas>()->set_enabled(canvasOn);
        auto* panel = object->AddComponent<DebugStatsPanel>();
        for (const std::string& format : formats) {
            auto* text =
                engine::GameObject::Create(format, object->transform())->AddComponent<engine::Text>();
            text->set_text(format);
            // Texts are kept in the order of the formats, so texts_[n] belongs to format n.
            texts_.push_back(text);
        }
        panel->SetRoomClient(room_);
        object->SetActive(true);
        return panel;
    }

    std::shared_ptr<matchnet::testing::FakeRoomClient> room_ =
        std::make_shared<matchnet::testing::FakeRoomClient>();
    std::vector<engine::Text*> texts_;
};

TEST_F(DebugStatsPanelTest, FillsTheTextsThatNameAPropertyAndKeepsTheOthers) {
    engine::Application::Current().SetVersion("1.2.3");
    room_->roundTrip = 42;
    // Spaces around the name are ignored when matching but kept in the output. "Pings" shows that
    // a name must match whole, and the last format lacks its closing brace.
    Make({"Ping: {0} ms", " IsMaster :{0}", "Peer: {0}", "ProjectVersion: v{0}", "Pings: {0}", "no colon {0}",
          "BytesOut: {0"});
    step().Step();
    step().Step();
    EXPECT_EQ(texts_[0]->text(), "Ping: 42 ms");
    EXPECT_EQ(texts_[1]->text(), " IsMaster :True");
    EXPECT_EQ(texts_[2]->text(), "Peer: Joined");
    EXPECT_EQ(texts_[3]->text(), "ProjectVersion: v1.2.3");
    EXPECT_EQ(texts_[4]->text(), "Pings: {0}") << "a name none of the five keeps its text";
    EXPECT_EQ(texts_[5]->text(), "no colon {0}");
    EXPECT_EQ(texts_[6]->text(), "BytesOut: {0") << "a text that is no format keeps its text";
    // The role is read again on each refresh, so another local actor number turns IsMaster to
    // False.
    room_->localActor = 2;
    step().Step();
    EXPECT_EQ(texts_[1]->text(), " IsMaster :False");
}

TEST_F(DebugStatsPanelTest, ColoursTheBytesOfEachSendInterval) {
    struct Case {
        std::int32_t bytes;
        engine::Color colour;
    };
    // Both limits belong to the lower colour: 500 is still green and 1200 still yellow.
    for (const Case& c : {Case{0, engine::Color::green}, Case{500, engine::Color::green},
                          Case{501, engine::Color::yellow}, Case{1200, engine::Color::yellow},
                          Case{1201, engine::Color::red}, Case{100000, engine::Color::red}})
        EXPECT_TRUE(SameColor(DebugStatsPanel::BytesOutColor(c.bytes), c.colour)) << c.bytes;

    // Ten sends a second make an interval of 0.1 s, the time each RunFor below covers; the Step
    // after it lets the text catch up.
    room_->settings.SendRate = 10;
    auto* panel = Make({"BytesOut: {0}"});
    step().Step();
    room_->bytesSent = 1201;
    step().RunFor(0.1);
    step().Step();
    EXPECT_EQ(panel->BytesOut(), 1201);
    EXPECT_EQ(texts_[0]->text(), "BytesOut: 1201");
    EXPECT_TRUE(SameColor(texts_[0]->color(), engine::Color::red));
    // The client's counter is a running total, now 1702; the panel must show the difference from
    // the last sample, 1702 - 1201 = 501.
    room_->bytesSent += 501;
    step().RunFor(0.1);
    step().Step();
    EXPECT_EQ(texts_[0]->text(), "BytesOut: 501") << "the bytes of the last interval only";
    EXPECT_TRUE(SameColor(texts_[0]->color(), engine::Color::yellow));
}

TEST_F(DebugStatsPanelTest, StartsItsRoutinesOnceAndStopsThemWithTheCanvas) {
    // A disabled canvas at start leaves the panel inactive, with no routine running.
    auto* panel = Make({"Ping: {0}"}, false);
    step().Step();
    EXPECT_FALSE(panel->PanelActive());
    EXPECT_EQ(panel->RunningRoutines(), 0u);
    room_->roundTrip = 7;
    step().Step();
    EXPECT_EQ(texts_[0]->text(), "Ping: {0}") << "an inactive panel refreshes nothing";

    panel->SetPanelActive(true);
    // The repeated call must not start a second pair of routines, which would make the count 4.
    panel->SetPanelActive(true);
    EXPECT_EQ(panel->RunningRoutines(), 2u);
    EXPECT_TRUE(panel->Canvas->enabled());
    step().Step();
    EXPECT_EQ(texts_[0]->text(), "Ping: 7");

    panel->SetPanelActive(false);
    EXPECT_EQ(panel->RunningRoutines(), 0u);
    // Deactivating the panel also switches its canvas off, not just the routines.
    EXPECT_FALSE(panel->Canvas->enabled());
}

}  // namespace
}  // namespace fox::ui
