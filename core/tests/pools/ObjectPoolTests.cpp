/*
 * Checks the object pools and the generic RequestResponseProcessor, which work alike: a request
 * goes in with a callback, and requests that compare equal share one run of the work and its
 * response. The async pool holds answers back until a frame step unless it already has one to
 * give, while the sync pool answers inside the call. The tests record who was answered, in what
 * order and with which response. Counts of loads and of processor runs tell fresh work from a
 * cached answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/GameObjectReference.h"
#include "core/pools/ObjectPoolBase.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/tests/CoreEngineTest.h"
#include "core/tests/pools/PoolTestSupport.h"

namespace fox::core::testing {
namespace {

class Arrow final : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(Arrow, "Test.Pools.Arrow", engine::MonoBehaviour)
};

// A request class no create process is bound to.
class OddRequest final : public BasePoolRequest {
    FOX_INLINE_CLASS(OddRequest, "Test.Pools.OddRequest", BasePoolRequest)
public:
    // The path names a registered prefab, so the missing binding is what makes this request fail.
    OddRequest() : BasePoolRequest(std::string("Prefabs/Test/Arrow"), false) {}
};

class ObjectPoolTest : public CoreEngineTest {
protected:
    ObjectPoolTest() {
        rt::TypeOf<GameObjectReference>();
        engine().resources().RegisterPrefab("Prefabs/Test/Arrow",
                                            [](engine::GameObject& root) { root.AddComponent<Arrow>(); });
    }
    // Builds a new object per call, so two requests that share an answer do so by comparing equal,
    // not by being the same pointer.
    static std::shared_ptr<PoolRequest> Req(std::string path, bool onScene = false) {
        return std::make_shared<PoolRequest>(std::move(path), onScene);
    }
    // The callback appends to both lists together, so order[i] names who received got[i]. The name
    // is captured by value because the callback can run after the caller's string is gone.
    ObjectPoolBase::Callback Note(const std::string& who) {
        return [this, who](const ObjectPoolBase::ResponsePtr& r) {
            order.push_back(who);
            got.push_back(r);
        };
    }

    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::vector<std::string> order;
    std::vector<ObjectPoolBase::ResponsePtr> got;
};

TEST_F(ObjectPoolTest, RequestsDuringALoadShareItAndAreAnsweredInOrder) {
    AsyncObjectPool pool(loader);
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("a"));
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("b"));
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("c"));
    EXPECT_TRUE(order.empty());
    step().Step();
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[1], got[2]);
    EXPECT_EQ(got[0]->Status, PoolResponseStatus::Success);
    // Without the scene flag the answer is the template itself, not a copy, so changing it would
    // affect other users of the prefab.
    EXPECT_EQ(got[0]->Object.get(), engine::Resources::Load<engine::GameObject>("Prefabs/Test/Arrow"));
    EXPECT_EQ(pool.ResponsesCache().size(), 1u);
}

// One path, three keys: the scene flag and the request class count as well as the path, so there
// are three loads and no sharing.
TEST_F(ObjectPoolTest, TheSceneFlagAndTheRequestClassMakeOtherKeys) {
    AsyncObjectPool pool(loader);
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("plain"));
    pool.ProcessRequest(Req("Prefabs/Test/Arrow", true), Note("on scene"));
    pool.ProcessRequest(std::make_shared<FromGoReferencePoolRequest>("Prefabs/Test/Arrow", false),
                        Note("reference"));
    step().Step();
    EXPECT_EQ(loader->loads, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[0]->Object.get(), got[1]->Object.get());  // a copy in the scene
    EXPECT_FALSE(dynamic_cast<engine::GameObject*>(got[1]->Object.get())->isPrefabAsset());
    EXPECT_EQ(got[2]->Object.get(), nullptr);  // a template is no reference asset
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "InObject <b>Arrow</b> is not <b>GameObjectReference</b>"));

    EXPECT_FALSE(PoolRequest(std::string("x"), false) == FromGoReferencePoolRequest(std::string("x"), false));
    EXPECT_TRUE(PoolRequest(std::nullopt, true) == PoolRequest(std::nullopt, true));
    EXPECT_EQ(PoolRequest(std::string(), true).GetHashCode(), PoolRequest(std::nullopt, true).GetHashCode());
}

TEST_F(ObjectPoolTest, AReferenceRequestCopiesTheNamedTemplate) {
    AsyncObjectPool pool(loader);
    // The flag is false, yet the answer is a scene copy: for this request class the path leads to
    // a reference asset, which names the template to copy. A plain request with false gets the
    // template itself.
    pool.ProcessRequest(std::make_shared<FromGoReferencePoolRequest>("Pools/ArrowReference", false),
                        Note("ref"));
    pool.ProcessRequest(std::make_shared<FromGoReferencePoolRequest>("Pools/BrokenReference", false),
                        Note("broken"));
    step().Step();
    ASSERT_EQ(got.size(), 2u);
    auto* copy = dynamic_cast<engine::GameObject*>(got[0]->Object.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Arrow>(), nullptr);
    EXPECT_FALSE(copy->isPrefabAsset());
    EXPECT_EQ(got[1]->Status, PoolResponseStatus::Error);  // names a missing template
}

TEST_F(ObjectPoolTest, AnExternalSourceBypassesTheLoader) {
    auto* outside = engine::GameObject::Create("Outside");
    AsyncObjectPool pool(loader, [&](const BasePoolRequest& r) -> engine::Object* {
        return r.Path == "Given" ? outside : nullptr;
    });
    pool.ProcessRequest(Req("Given"), Note("given"));
    EXPECT_EQ(order.size(), 1u);  // at once
    EXPECT_EQ(got[0]->Object.get(), outside);
    EXPECT_EQ(loader->loads, 0);
    EXPECT_EQ(pool.ResponseDictionary().size(), 1u);
}

TEST_F(ObjectPoolTest, ACallbackAskingAgainIsAnsweredFromTheCache) {
    AsyncObjectPool pool(loader);
    // Both outer requests wait on one load. Its response is available before the callbacks run, so
    // the nested request is served inside the first callback, ahead of "second". The pool
    // therefore has to cope with ProcessRequest being called while it is still answering.
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), [&](const ObjectPoolBase::ResponsePtr&) {
        order.push_back("first");
        pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("again"));
    });
    pool.ProcessRequest(Req("Prefabs/Test/Arrow"), Note("second"));
    step().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "again", "second"}));
    EXPECT_EQ(loader->loads, 1);
}

TEST_F(ObjectPoolTest, AMissingResourceIsAnErrorAndTheNextRequestGetsItAtOnce) {
    AsyncObjectPool pool(loader);
    pool.ProcessRequest(Req("Prefabs/Test/None"), Note("first"));
    pool.ProcessRequest(Req("Prefabs/Test/None"), {});  // no callback: still fine
    step().Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->Status, PoolResponseStatus::Error);
    EXPECT_EQ(got[0]->Object.get(), nullptr);
    // The failed response from the first load is handed over at once, as the same object and with
    // no second load. The response cache is empty afterwards, so a failure does not stay there as
    // a success does.
    pool.ProcessRequest(Req("Prefabs/Test/None"), Note("later"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "later"}));
    EXPECT_EQ(got[1], got[0]);
    step().Step();
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_TRUE(pool.ResponsesCache().empty());
}

TEST_F(ObjectPoolTest, TheSyncPoolAnswersAtOnceAndRetriesAFailure) {
    SyncObjectPool pool(loader);
    pool.ProcessRequest(Req("Prefabs/Test/Arrow", true), Note("copy"));
    ASSERT_EQ(got.size(), 1u);
    auto* copy = dynamic_cast<engine::GameObject*>(got[0]->Object.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPrefabAsset());
    pool.ProcessRequest(Req("Prefabs/Test/None"), Note("missing"));
    pool.ProcessRequest(Req("Prefabs/Test/None"), Note("missing again"));
    // The last request is answered twice within one call. The loads add up to three: one for Arrow
    // and one for each request for None. A callback given to this pool after a failure must
    // therefore allow for running more than once.
    EXPECT_EQ(order, (std::vector<std::string>{"copy", "missing", "missing again", "missing again"}));
    EXPECT_EQ(loader->loads, 3);
}

TEST_F(ObjectPoolTest, BindingTwiceWarnsAndAnUnboundRequestClassIsAnError) {
    PoolResponseCreateProcessesContainer processes([](bool error, const std::string& text) {
        error ? ConsoleLog::LogError(text) : ConsoleLog::LogWarning(text);
    });
    // Bindings are one to one. The second call draws a warning because the request type is taken,
    // the third because the process is taken; the third message still pairs that process with
    // PoolRequest, as first bound.
    processes.Bind<PoolRequest, PoolResponseCreateProcess>();
    processes.Bind<PoolRequest, FromGameObjectReferenceResponseCreateProcess>();
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning,
                       "Request type Pools.PoolRequest already bound with Pools.PoolResponseCreateProcess"));
    processes.Bind<FromGoReferencePoolRequest, PoolResponseCreateProcess>();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "Response create process Pools.PoolResponseCreateProcess already bound with "
                               "Pools.PoolRequest"));

    AsyncObjectPool pool(loader);
    pool.ProcessRequest(std::make_shared<OddRequest>(), Note("odd"));
    step().Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "<b>AsyncObjectPool</b>: Can't find response create process for request type: "
                               "Test.Pools.OddRequest"));
    // A request with no create process is still answered, with an error status, so its caller is
    // not left waiting.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->Status, PoolResponseStatus::Error);
}

// Generic requests: a name to answer; "later" answers on Finish, "empty" answers without data.
class NameRequest final : public rt::Object, public IRequest {
    FOX_INLINE_CLASS(NameRequest, "Test.Pools.NameRequest", rt::Object, IRequest)
public:
    explicit NameRequest(std::string n) : name(std::move(n)) {}
    ObjectPtr Data() const override { return nullptr; }
    // The cast yields null for an unrelated request class, so such a request is never equal,
    // whatever it holds.
    bool Equals(const IRequest& other) const override {
        auto* o = dynamic_cast<const NameRequest*>(&other);
        return o && o->name == name;
    }
    // Hashes the same field that Equals compares; equal requests with different hashes would miss
    // each other in a hashed lookup.
    std::size_t GetHashCode() const override { return std::hash<std::string>{}(name); }
    std::string name;
};
class NameResponse final : public rt::Object, public IResponse {
    FOX_INLINE_CLASS(NameResponse, "Test.Pools.NameResponse", rt::Object, IResponse)
public:
    explicit NameResponse(ObjectPtr d) : data(std::move(d)) {}
    ObjectPtr ResponseData() const override { return data; }
    ObjectPtr data;
};
// Keeps completions beyond the Process call that stored them. The list is static and outlives a
// test, so a test has to clear it before use.
std::vector<ResponseProcessor::Completion>& Pending() {
    static std::vector<ResponseProcessor::Completion> pending;
    return pending;
}
int& Processed() {
    static int n = 0;
    return n;
}
class NameProcessor final : public ResponseProcessor {
public:
    using ResponseProcessor::ResponseProcessor;
    // Counts the run first, then either answers before returning or keeps the completion for the
    // test to call. The unchecked cast relies on being given NameRequest objects and nothing else.
    void Process(const std::shared_ptr<IRequest>& request) override {
        ++Processed();
        const std::string& name = static_cast<NameRequest&>(*request).name;
        if (name == "later")
            Pending().push_back(action);
        else
            action(std::make_shared<NameResponse>(name == "empty" ? nullptr
                                                                  : std::make_shared<NameRequest>(name)));
    }
};

TEST_F(ObjectPoolTest, GenericRequestsRunOneProcessorPerKey) {
    Pending().clear();
    Processed() = 0;
    RequestResponseProcessor<NameProcessor> processor;
    std::vector<std::string> seen;
    auto note = [&](std::string who) {
        return [&seen, who](const std::shared_ptr<IResponse>& r) {
            seen.push_back(who + (r->ResponseData() ? "+" : "-"));
        };
    };
    processor.ProcessRequest(std::make_shared<NameRequest>("now"), note("now"));  // completes inside Process
    processor.ProcessRequest(std::make_shared<NameRequest>("now"), note("now again"));
    processor.ProcessRequest(std::make_shared<NameRequest>("later"), note("l1"));
    processor.ProcessRequest(std::make_shared<NameRequest>("later"), note("l2"));
    EXPECT_EQ(seen, (std::vector<std::string>{"now+", "now again+"}));
    ASSERT_EQ(Pending().size(), 1u);
    // One stored completion answers both waiting callbacks, in the order they asked. It has to be
    // called while seen is alive, since the callbacks write to it.
    Pending()[0](std::make_shared<NameResponse>(std::make_shared<NameRequest>("x")));
    EXPECT_EQ(seen, (std::vector<std::string>{"now+", "now again+", "l1+", "l2+"}));
    // One run for "now" and one for "later"; the repeats were served by the cache and by the
    // pending run.
    EXPECT_EQ(Processed(), 2);
    EXPECT_EQ(processor.ResponsesCache().size(), 2u);

    processor.ProcessRequest(std::make_shared<NameRequest>("empty"), note("e"));
    EXPECT_EQ(seen.back(), "e-");  // released with the empty answer, not kept
    processor.ProcessRequest(std::make_shared<NameRequest>("empty"), note("e2"));
    EXPECT_EQ(seen.back(), "e2-");
    // Two more runs than before: an answer without data is not cached, so "e2" starts over and the
    // cache stays at two entries.
    EXPECT_EQ(Processed(), 4);
    EXPECT_EQ(processor.ResponsesCache().size(), 2u);
}

}  // namespace
}  // namespace fox::core::testing
