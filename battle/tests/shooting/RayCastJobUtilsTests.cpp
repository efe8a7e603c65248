/*
 * Exercises the batched ray-cast queue against a row of five boxes and checks which box the rays
 * report. A request passes a ray count with callbacks for length, direction and origin, and an
 * answer callback receives the hits as a span, which the tests copy into vectors. An ordinary
 * request waits in a queue shared by all requesters until a frame step runs it, while a forced one
 * runs the queue before the call returns. Later tests cover unusable rays, exceptions, requests
 * made inside answers, per-second statistics, a stopped time scale and a scene change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace fox::battle {
namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::RaycastHit;
using engine::Vector3;

// Box k stands at x = k, z = k + 2: ray k from (k, 0, 0) along +z hits it at distance k + 1.5.
class RayCastJobsTest : public core::testing::CoreEngineTest {
protected:
    // The boxes keep the default collider size, whose front face lies 0.5 before the centre. Box3,
    // for example, is centred at z = 5 and is hit at 4.5.
    RayCastJobsTest() {
        for (int k = 0; k < 5; ++k) {
            GameObject* go = GameObject::Create("Box" + std::to_string(k));
            go->transform()->set_position({static_cast<float>(k), 0, static_cast<float>(k + 2)});
            go->AddComponent<BoxCollider>();
        }
    }

    // Queues `rays` rays starting at ray index `first` of the row; answers land in `out`.
    void Queue(int rays, int first, std::vector<RaycastHit>* out, bool forced = false,
               bool hitTriggers = false) {
        // `out` is held as a raw pointer until the answer comes, so the vector must outlive the
        // step that runs the batch. The length of 50 is far beyond the farthest front face, 5.5
        // for Box4, so no ray misses the row for being too short.
        RayCastJobUtils::RayCastJob(
            rays, [](int) { return 50.0f; }, -1,
            [](int) {
                return Vector3{0, 0, 1};
            },
            [first](int k) {
                // `first` is captured by value because this runs after Queue has returned. k
                // counts within the request: with first = 3, k = 1 starts at x = 4.
                return Vector3{static_cast<float>(first + k), 0, 0};
            },
            [out](std::span<const RaycastHit> hits) { out->assign(hits.begin(), hits.end()); }, forced,
            hitTriggers);
    }

    // Reduces the hits to object names with "-" for a miss, so one comparison checks count, order
    // and misses together.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) names.push_back(h.collider ? h.collider->name() : "-");
        return names;
    }
};

TEST_F(RayCastJobsTest, RequestsOfOneFrameGetTheirOwnRaysInOrder) {
    // Each vector starts with one default hit. An answer delivered too early would replace it and
    // change the size, which the check before the step would notice.
    std::vector<RaycastHit> first{RaycastHit{}}, second{RaycastHit{}};
    Queue(3, 0, &first);
    Queue(2, 3, &second);
    EXPECT_EQ(first.size(), 1u);  // nothing before the frame
    step().Step();
    EXPECT_EQ(Names(first), (std::vector<std::string>{"Box0", "Box1", "Box2"}));
    EXPECT_EQ(Names(second), (std::vector<std::string>{"Box3", "Box4"}));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(first[k].distance, k + 1.5f, 1e-3f);
    // second[1] is ray 4 of the row. Box4 is centred at z = 6, so the hit point lies on its front
    // face at 5.5.
    EXPECT_NEAR(second[1].point.z, 5.5f, 1e-3f);
    EXPECT_EQ(RayCastJobUtils::QueuedRequests(), 0u);
}

TEST_F(RayCastJobsTest, AMissFillsItsSlotWithoutCollider) {
    std::vector<RaycastHit> hits;
    Queue(3, 4, &hits, true);  // rays 5 and 6 pass beside the row
    // Box4 covers x from 3.5 to 4.5, so the origins at 5 and 6 miss. Misses still occupy their
    // slots, which keeps the hit index equal to the ray index.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box4", "-", "-"}));
    EXPECT_EQ(hits[2].distance, 0);
}

// Units' bullet catchers are triggers: shots ask for them, other rays pass through.
TEST_F(RayCastJobsTest, OnlyRequestsThatAskForTriggersStopAtThem) {
    // Ray 1 has nothing but Box1 in its path, so once the box is a trigger the request's flag
    // alone decides between a hit and a miss.
    GameObject::Find("Box1")->GetComponent<BoxCollider>()->set_isTrigger(true);
    for (const bool hitTriggers : {false, true}) {
        std::vector<RaycastHit> hits;
        Queue(1, 1, &hits, /*forced=*/true, hitTriggers);
        EXPECT_EQ(Names(hits), std::vector<std::string>{hitTriggers ? "Box1" : "-"}) << hitTriggers;
    }
}

// Ray 0 is good and the others each spoil one input: an infinite direction, a NaN length and a NaN
// origin. Apart from the spoiled value they all aim at Box0, so a bad ray that was cast anyway
// with a repaired value would show up as a hit.
TEST_F(RayCastJobsTest, UnusableRaysGetNoHit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<RaycastHit> hits;
    RayCastJobUtils::RayCastJob(
        4, [nan](int k) { return k == 2 ? nan : 50.0f; }, -1,
        [inf](int k) {
            return k == 1 ? Vector3{0, 0, inf} : Vector3{0, 0, 1};
        },
        [nan](int k) {
            return k == 3 ? Vector3{nan, 0, 0} : Vector3{0, 0, 0};
        },
        [&](std::span<const RaycastHit> h) { hits.assign(h.begin(), h.end()); }, true);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box0", "-", "-", "-"}));
}

TEST_F(RayCastJobsTest, ForcedRequestRunsEverythingQueuedBeforeItReturns) {
    // Both answers write here, so the vector shows that the older, unforced request is answered
    // first, and that this happens without a frame step.
    std::vector<std::string> order;
    std::vector<RaycastHit> a, b;
    RayCastJobUtils::RayCastJob(
        1, [](int) { return 50.0f; }, -1,
        [](int) {
            return Vector3{0, 0, 1};
        },
        [](int) {
            return Vector3{0, 0, 0};
        },
        [&](std::span<const RaycastHit> h) { a.assign(h.begin(), h.end()), order.push_back("queued"); });
    RayCastJobUtils::RayCastJob(
        1, [](int) { return 50.0f; }, -1,
        [](int) {
            return Vector3{0, 0, 1};
        },
        [](int) {
            return Vector3{1, 0, 0};
        },
        [&](std::span<const RaycastHit> h) { b.assign(h.begin(), h.end()), order.push_back("forced"); },
        true);
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "forced"}));
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Box0"}));
    EXPECT_EQ(Names(b), (std::vector<std::string>{"Box1"}));
    step().Step();
    EXPECT_EQ(order.size(), 2u);  // answered once
}

TEST_F(RayCastJobsTest, RequestsMadeInsideAnswersDoNotDisturbTheBatch) {
    std::vector<RaycastHit> nested, queued, later;
    RayCastJobUtils::RayCastJob(
        1, [](int) { return 50.0f; }, -1,
        [](int) {
            return Vector3{0, 0, 1};
        },
        [](int) {
            return Vector3{0, 0, 0};
        },
        [&](std::span<const RaycastHit>) {
            // The outer batch still has `queued` to answer at this point. The nested forced run
            // must finish on its own without overwriting the hits that belong to that waiting
            // request.
            Queue(1, 4, &nested, true);
            Queue(1, 3, &later);
        });
    Queue(2, 1, &queued);
    step().Step();
    EXPECT_EQ(Names(nested), (std::vector<std::string>{"Box4"}));
    EXPECT_EQ(Names(queued), (std::vector<std::string>{"Box1", "Box2"}));
    // An ordinary request made during a run waits for the next frame. If it joined the running
    // batch, a requester that asks again in each answer would keep the batch from ever ending.
    EXPECT_TRUE(later.empty());
    step().Step();
    EXPECT_EQ(Names(later), (std::vector<std::string>{"Box3"}));
}

TEST_F(RayCastJobsTest, CallbacksAreAskedAtExecutionInDirectionOriginLengthOrder) {
    std::vector<std::string> calls;
    // Captured by reference, so the direction callback sees the value z has when the batch runs,
    // not the one it had when the request was queued.
    float z = 1;
    RayCastJobUtils::RayCastJob(
        2, [&](int k) { return calls.push_back("l" + std::to_string(k)), 50.0f; }, -1,
        [&](int k) {
            return calls.push_back("d" + std::to_string(k)), Vector3{0, 0, z};
        },
        [&](int k) {
            return calls.push_back("p" + std::to_string(k)), Vector3{0, 0, 0};
        },
        nullptr);
    // Queueing has asked for nothing yet. At execution the three callbacks are asked for ray 0
    // completely before ray 1.
    EXPECT_TRUE(calls.empty());
    z = -1;  // read when the batch runs
    std::vector<RaycastHit> hits{RaycastHit{}};
    Queue(1, 0, &hits);
    step().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"d0", "p0", "l0", "d1", "p1", "l1"}));
    // The request before this one has a null answer callback. Its two rays must still be accounted
    // for, or this request would be given their hits.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box0"}));
}

TEST_F(RayCastJobsTest, RequestOfNoRaysIsAnsweredInTheSameRun) {
    int calls = 0;
    // 99 is a value no answer here can produce, so reading 0 later proves that the callback ran
    // and received an empty span.
    std::size_t length = 99;
    auto empty = [&](std::span<const RaycastHit> h) { ++calls, length = h.size(); };
    // With a count of 0 the ray callbacks are not needed and may be null, yet the requester is
    // still told that its request was run.
    RayCastJobUtils::RayCastJob(0, nullptr, -1, nullptr, nullptr, empty);
    step().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(length, 0u);
    RayCastJobUtils::RayCastJob(0, nullptr, -1, nullptr, nullptr, empty, true);
    EXPECT_EQ(calls, 2);
    // A negative count is refused at the call itself, even though the request is not forced.
    EXPECT_THROW(RayCastJobUtils::RayCastJob(-1, nullptr, -1, nullptr, nullptr, empty),
                 std::invalid_argument);
}

TEST_F(RayCastJobsTest, AThrowingRequesterIsLoggedAndTheOthersAreAnswered) {
    std::vector<RaycastHit> before, after;
    Queue(1, 0, &before);
    RayCastJobUtils::RayCastJob(
        1, [](int) { return 50.0f; }, -1,
        [](int) {
            return Vector3{0, 0, 1};
        },
        [](int) {
            return Vector3{0, 0, 0};
        },
        [](std::span<const RaycastHit>) { throw std::runtime_error("requester failed"); });
    Queue(1, 2, &after);
    step().Step();
    EXPECT_EQ(Names(before), (std::vector<std::string>{"Box0"}));
    EXPECT_EQ(Names(after), (std::vector<std::string>{"Box2"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "requester failed"));
    EXPECT_EQ(RayCastJobUtils::QueuedRequests(), 0u);

    // A failing ray callback ends the batch it is in; the queue is free for the next one.
    RayCastJobUtils::RayCastJob(
        1, [](int) -> float { throw std::runtime_error("length failed"); }, -1,
        [](int) {
            return Vector3{0, 0, 1};
        },
        [](int) {
            return Vector3{0, 0, 0};
        },
        nullptr, true);
    // The forced call returned normally: the exception from the length callback went to the log,
    // not to the caller.
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "length failed"));
    EXPECT_EQ(RayCastJobUtils::QueuedRequests(), 0u);
    // `after` still holds Box2 from the first half, so finding Box1 in it proves that this request
    // was really answered.
    Queue(1, 1, &after, true);
    EXPECT_EQ(Names(after), (std::vector<std::string>{"Box1"}));
}

TEST_F(RayCastJobsTest, StatisticsCoverTheLastCompleteSecond) {
    std::vector<RaycastHit> hits;
    // Four frames of 0.25 s make one full second. The frames cast 2, 2, 5 and 2 rays, which gives
    // a sum of 11 and a maximum of 5.
    for (int frame = 0; frame < 4; ++frame) {
        Queue(frame == 2 ? 5 : 2, 0, &hits);
        step().Step(0.25);
    }
    EXPECT_EQ(RayCastJobUtils::RayCastsPerSecond(), 11);
    EXPECT_EQ(RayCastJobUtils::MaxRayCast(), 5);
    // The next second has one ray in its first frame and none in the other three. Both figures
    // drop to 1, so they are replaced each second and do not accumulate.
    Queue(1, 0, &hits);
    step().StepFrames(4, 0.25);
    EXPECT_EQ(RayCastJobUtils::RayCastsPerSecond(), 1);
    EXPECT_EQ(RayCastJobUtils::MaxRayCast(), 1);
}

TEST_F(RayCastJobsTest, TimeScaleDoesNotStopTheExecutor) {
    engine::Time::set_timeScale(0);
    std::vector<RaycastHit> hits;
    Queue(1, 0, &hits);
    step().Step();
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box0"}));
}

TEST_F(RayCastJobsTest, ExecutorStillRunsAfterASceneLoad) {
    engine().scenes().Register("Scenes/Arena", [](engine::Scene) {
        GameObject* go = GameObject::Create("Wall");
        go->transform()->set_position({0, 0, 10});
        go->AddComponent<BoxCollider>()->set_size({20, 20, 1});
    });
    // Prewarming and stepping before the load puts the executor through a real scene change,
    // instead of first using it in the new scene.
    RayCastJobUtils::Prewarm();
    step().Step();
    engine::SceneManager::LoadScene("Arena");
    step().Step();
    std::vector<RaycastHit> hits;
    Queue(1, 0, &hits);
    step().Step();
    // This must be an ASSERT because hits[0] is read next. Box0 would have answered at 1.5 if the
    // old row were still there; the wall at z = 10 with depth 1 answers at 9.5.
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall"}));
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
}

}  // namespace
}  // namespace fox::battle
