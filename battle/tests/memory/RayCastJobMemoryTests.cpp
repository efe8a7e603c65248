// Counts the process's allocations: the executor's steady state allocates only the answers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace {
// Process-wide, so tests compare differences and never the absolute value. Relaxed order is
// enough, as only the count matters.
std::atomic<long> g_allocations{0};
}

// Replaces the global operator; default new[] also lands here, over-aligned forms do not. Zero
// bytes become one because malloc(0) may return null, which new must not do.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Must use free, to match the malloc above. The sized form below is replaced too, so both kinds of
// delete agree.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace fox::battle {
namespace {

using engine::RaycastHit;
using engine::Vector3;

class RayCastJobMemoryTest : public core::testing::CoreEngineTest {
protected:
    RayCastJobMemoryTest() {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        // The box is 1 deep, so its near face is at z = 4.5, within reach of the 20-unit rays
        // fired along +z.
        go->transform()->set_position({0, 0, 5});
        go->AddComponent<engine::BoxCollider>()->set_size({50, 50, 1});
    }
    // Two requests of 3 and 2 rays, answered into `hits`.
    void Frame(std::vector<RaycastHit>& hits) {
        // Both requests wait in the queue until the single execute call. The second answer
        // overwrites the first, leaving 2 hits in a vector that already has room for 3.
        for (int rays : {3, 2}) {
            RayCastJobUtils::RayCastJob(
                rays, [](int) { return 20.0f; }, -1,
                [](int) {
                    return Vector3{0, 0, 1};
                },
                [](int k) {
                    return Vector3{static_cast<float>(k), 0, 0};
                },
                [&hits](std::span<const RaycastHit> h) { hits.assign(h.begin(), h.end()); });
        }
        RayCastJobUtils::ExecuteQueuedRayCasts();
    }
};

TEST_F(RayCastJobMemoryTest, AnIdleRunAllocatesNothing) {
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i) RayCastJobUtils::ExecuteQueuedRayCasts();
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST_F(RayCastJobMemoryTest, ASteadyFrameAllocatesNothing) {
    std::vector<RaycastHit> hits;
    Frame(hits);  // first use sizes the queue and the arrays
    Frame(hits);
    const long before = g_allocations.load();
    Frame(hits);
    EXPECT_EQ(g_allocations.load() - before, 0);  // answers are views of the queue's kept arrays
    ASSERT_EQ(hits.size(), 2u);
    // Proves the rays really hit the wall, so the zero count is not that of a frame without work.
    EXPECT_NE(hits[1].collider, nullptr);
}

}  // namespace
}  // namespace fox::battle
