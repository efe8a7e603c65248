/*
 * Drives SmoothLoader through a real coroutine executor and checks when each part loads. Fake
 * loadables write every call into one journal owned by the fixture, and the tests step frames by
 * hand and compare the journal with the expected order. Covered are the stepped and forced modes,
 * stopping and resuming, and a load started from the end action of another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frame/CoroutineExecutor.h"
#include "core/loading/SmoothLoader.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"

namespace fox::core::testing {
namespace {

// A loadable of `parts` parts that records every call in a shared journal.
class Parts final : public rt::Object, public ISmoothLoadable {
    FOX_INLINE_CLASS(Parts, "Test.Loading.Parts", rt::Object, ISmoothLoadable)
public:
    Parts(std::string name, int parts, std::vector<std::string>& journal)
        : name_(std::move(name)), parts_(parts), journal_(journal) {}
    void LoadAll() override {
        journal_.push_back(name_ + ":all");
        done_ = parts_;
    }
    // The number written is the count before this part, so the first part is logged as 0.
    void LoadNextPart() override { journal_.push_back(name_ + ":" + std::to_string(done_++)); }
    // An object of zero parts counts as loaded from the start.
    bool Loaded() const override { return done_ >= parts_; }
    void Unload() override { done_ = 0; }

private:
    std::string name_;
    int parts_;
    int done_ = 0;
    // A reference, so the vector must outlive every Parts object that writes to it.
    std::vector<std::string>& journal_;
};
// Serves purely as a second key type, because the map is keyed by type and both values are Parts.
class Other final : public rt::Object {
    FOX_INLINE_CLASS(Other, "Test.Loading.Other", rt::Object)
};

class SmoothLoaderTest : public CoreEngineTest {
protected:
    SmoothLoaderTest() {
        auto* host = engine::GameObject::Create("Routines")->AddComponent<CoroutineExecutor>();
        // The aliasing constructor with an empty owner makes a pointer that never deletes; the
        // component belongs to its game object, and a second owner would destroy it twice.
        executor = std::shared_ptr<ICoroutineExecutor>(std::shared_ptr<void>(), host);
    }
    SmoothLoader::Loadables Map(int first, int second) {
        SmoothLoader::Loadables map;
        map.insert({&rt::TypeOf<Parts>(), std::make_shared<Parts>("a", first, journal)});
        map.insert({&rt::TypeOf<Other>(), std::make_shared<Parts>("b", second, journal)});
        return map;
    }
    std::shared_ptr<ICoroutineExecutor> executor;
    std::vector<std::string> journal;
    int ends = 0;
};

TEST_F(SmoothLoaderTest, StepsOnePartAFrameInInsertionOrderAndAFrameAfterEach) {
    SmoothLoader loader(executor);
    loader.Load(Map(2, 1), false, [&] { ++ends; });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0"}));  // the first step runs at once
    // a:0 has run inside Load. Frame 1 runs a:1, frame 2 passes, frame 3 runs b:0, and the end
    // action comes on frame 5. The bound of 20 makes a stuck loader fail instead of hanging the
    // test.
    int frames = 0;
    while (ends == 0 && frames < 20) {
        step().Step();
        ++frames;
    }
    // a: two parts and one more frame; b: one part and one more frame.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0", "a:1", "b:0"}));
    EXPECT_FALSE(loader.running());
}

TEST_F(SmoothLoaderTest, ForcedLoadsEverythingInsideTheCallEvenWhenLoaded) {
    SmoothLoader loader(executor);
    // The first loadable has no parts and so reports itself loaded, yet the forced mode still
    // calls LoadAll on it.
    loader.Load(Map(0, 3), true, [&] { ++ends; });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:all", "b:all"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SmoothLoaderTest, AnEmptyMapEndsOnTheFirstStep) {
    SmoothLoader loader(executor);
    loader.Load({}, false, [&] { ++ends; });
    // No frame is stepped here: with nothing to load, the end action runs inside Load.
    EXPECT_EQ(ends, 1);
}

TEST_F(SmoothLoaderTest, StopEndsTheLoadWithoutItsEndAction) {
    SmoothLoader loader(executor);
    // Kept in a local so that both loads share the same objects. After the stop, a has two of its
    // three parts done, and the second load continues with a:2.
    auto map = Map(3, 1);
    loader.Load(map, false, [&] { ++ends; });
    step().Step();
    loader.Stop();
    // Far more frames than the rest would need, so a routine that survived the stop would show up
    // in the journal.
    for (int i = 0; i < 10; ++i) step().Step();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0", "a:1"}));

    // Loading again starts from the first loadable and goes on where its parts stand.
    loader.Load(map, false, [&] { ++ends; });
    for (int i = 0; i < 10; ++i) step().Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0", "a:1", "a:2", "b:0"}));
}

TEST_F(SmoothLoaderTest, AnEndActionMayStartTheNextLoad) {
    SmoothLoader loader(executor);
    SmoothLoader::Loadables second;
    // With 100 parts this load can't finish on its own during the test.
    second.insert({&rt::TypeOf<Parts>(), std::make_shared<Parts>("c", 100, journal)});
    loader.Load({}, false, [&] { loader.Load(second, false); });
    // The inner Load runs inside the outer one, and the outer call must not clear the running
    // state on its way out.
    EXPECT_TRUE(loader.running());
    step().Step();
    loader.Stop();
    step().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:0", "c:1"}));
}

}  // namespace
}  // namespace fox::core::testing
