/*
 * Checks how a scheduler spreads its registered targets over frames. The tests register plain
 * numbers on a recording scheduler, step the engine and compare the numbers updated in each frame
 * with a written-out list. An empty inner list is a frame without updates, so the lists pin the
 * pauses as well as the order. The scheduler keeps its place between two runs, and later
 * expectations carry on from where the earlier ones stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "scene-scripts/scheduling/Scheduler.h"

namespace fox::scenescripts {
namespace {

using Frames = std::vector<std::vector<int>>;

// Turns the base's two tuning hooks into plain fields that a test can set, and records what
// reaches UpdateObject.
class RecordingScheduler final : public Scheduler<int> {
    FOX_INLINE_CLASS(RecordingScheduler, "Tests.RecordingScheduler", Scheduler<int>)
public:
    float perFrame = 1.0f;
    bool constantLoad = false;
    std::vector<int> updated;

protected:
    bool MaintainConstantLoadAmmount() const override { return constantLoad; }
    float ObjectsPerFrame() const override { return perFrame; }
    void UpdateObject(int target) override { updated.push_back(target); }
};

class SchedulerTest : public core::testing::CoreEngineTest {
protected:
    RecordingScheduler* Make(std::vector<int> targets, float perFrame = 1.0f) {
        auto* s = engine::GameObject::Create("Scheduler")->AddComponent<RecordingScheduler>();
        s->perFrame = perFrame;
        for (int t : targets) s->Register(t);
        return s;
    }
    // The targets updated in each of the next frames.
    Frames Run(RecordingScheduler* s, int frames) {
        Frames out;
        for (int i = 0; i < frames; ++i) {
            step().Step();
            out.push_back(s->updated);
            // Emptied after each frame, or the next list would also hold the targets of the frames
            // before it.
            s->updated.clear();
        }
        return out;
    }
};

TEST_F(SchedulerTest, OneTargetAFrameInRegistrationOrderWrappingAndNewTargetsJoinTheCycle) {
    auto* s = Make({0, 1, 2});
    EXPECT_EQ(Run(s, 4), (Frames{{0}, {1}, {2}, {0}}));
    s->Register(3);
    // The first run ended on 0, so this one goes on at 1; 3 takes the slot after 2 and is reached
    // before the wrap.
    EXPECT_EQ(Run(s, 5), (Frames{{1}, {2}, {3}, {0}, {1}}));
}

TEST_F(SchedulerTest, ARemovedTargetKeepsItsSlotWhichCostsAWaitingFrame) {
    auto* s = Make({0, 1, 2, 3});
    s->Unregister(3);
    // Slot 3 stays in the cycle after its target has gone, and two empty frames pass between 2 and
    // the return to 0.
    EXPECT_EQ(Run(s, 7), (Frames{{0}, {1}, {2}, {}, {}, {0}, {1}}));
}

TEST_F(SchedulerTest, TheBudgetDecidesHowManySlotsAStepVisits) {
    struct Case {
        float perFrame;
        Frames expected;
    };
    // At 2.5 the half is carried over: frames visit 2 and 3 slots in turn, 15 in six frames, and a
    // batch may wrap from 3 to 0.
    const Case cases[] = {
        {0.0f, {{}, {}, {}, {}, {}, {}}},
        {-2.0f, {{}, {}, {}, {}, {}, {}}},
        // Below one the budget grows every other frame, and the batch adds a frame.
        {0.5f, {{}, {}, {0}, {}, {}, {1}}},
        {2.5f, {{0, 1}, {2, 3, 0}, {1, 2}, {3, 0, 1}, {2, 3}, {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        auto* s = Make({0, 1, 2, 3}, c.perFrame);
        EXPECT_EQ(Run(s, 6), c.expected) << c.perFrame;
        engine::Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(SchedulerTest, ACycleShorterThanTheCursorStartsOverAtTheFirstSlot) {
    auto* s = Make({0, 1, 2, 3});
    // With this on, the cycle shrinks to the targets that are left: once 2 and 3 are gone, 0 and 1
    // alternate with no empty frames between them.
    s->constantLoad = true;
    EXPECT_EQ(Run(s, 3), (Frames{{0}, {1}, {2}}));
    s->Unregister(2);
    s->Unregister(3);
    // The batch that finds the cursor past the end only moves it back.
    EXPECT_EQ(Run(s, 4), (Frames{{}, {0}, {1}, {0}}));

    auto* lowered = Make({0, 1, 2});
    EXPECT_EQ(Run(lowered, 2), (Frames{{0}, {1}}));
    // The cursor stands at 2 when the cycle is cut to one slot. One frame goes to moving it back,
    // then 0 comes up in both remaining frames although 1 and 2 are still registered.
    lowered->SetMinRegistrySize(1);
    EXPECT_EQ(Run(lowered, 3), (Frames{{}, {0}, {0}}));
}

}  // namespace
}  // namespace fox::scenescripts
