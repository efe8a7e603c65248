/*
 * Checks loading, unloading and switching of scenes and the order of the notices around them.
 * Scenes are registered as builder functions. A load is only queued by the call and carried out
 * when the engine steps. Probe components and the scene event handlers write to the same trace, so
 * object messages and scene notices can be compared as one sequence. Objects marked with
 * DontDestroyOnLoad stay through single loads, and routines running on them can wait for a load.
 */
#include "engine/scene/SceneManager.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// Recording the active scene's name in Awake shows which scene the engine reports while a
// builder's objects wake.
class Probe : public MonoBehaviour {
    FOX_INLINE_CLASS(Probe, "Tests.Probe", MonoBehaviour)
public:
    std::string seen;
    void Awake() override {
        // Objects the builder made after this one already exist at Awake.
        seen = GameObject::Find("Late") ? "late found" : "late missing";
        Trace().push_back(name() + ".Awake in " + SceneManager::GetActiveScene().name());
    }
    void Start() override { Trace().push_back(name() + ".Start"); }
    void OnDestroy() override { Trace().push_back(name() + ".OnDestroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // No frame here reaches 100 seconds, so no fixed step is run.
        Time::set_fixedDeltaTime(100.0f);
        auto& scenes = engine().scenes();
        // Build indices follow the order of registration: Menu becomes 0 and Battle 1. The tests
        // load by these numbers, so the order matters.
        menu_ = scenes.Register("Scenes/Menu", [](Scene) {
            GameObject::Create("MenuObj")->AddComponent<Probe>();
            GameObject::Create("Late");
        });
        battle_ = scenes.Register("Scenes/Battle",
                                  [](Scene) { GameObject::Create("BattleObj")->AddComponent<Probe>(); });
        scenes.sceneLoaded += [](Scene s, LoadSceneMode m) {
            Trace().push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        };
        scenes.sceneUnloaded += [](Scene s) { Trace().push_back("unloaded " + s.name()); };
        scenes.activeSceneChanged += [](Scene from, Scene to) {
            // The first load has no earlier scene and its name comes out empty. The dash keeps
            // that visible in the trace.
            Trace().push_back("active " + (from.name().empty() ? std::string("-") : from.name()) + " -> " +
                              to.name());
        };
    }
    int menu_ = -1, battle_ = -1;
};

TEST_F(SceneTest, SingleLoadsReplaceScenesInTheEngineOrder) {
    EXPECT_EQ(menu_, 0);
    EXPECT_EQ(battle_, 1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    // The short name is enough to find "Scenes/Menu".
    SceneManager::LoadScene("Menu");
    EXPECT_TRUE(Take().empty());  // at the start of the next frame
    step().Step();
    // Menu is already the active scene when its objects wake, though the notice about the change
    // follows. Start comes in the same frame, after the loaded notice.
    EXPECT_EQ(Take(),
              (Lines{"MenuObj.Awake in Menu", "active - -> Menu", "loaded Menu single", "MenuObj.Start"}));
    EXPECT_EQ(GameObject::Find("MenuObj")->GetComponent<Probe>()->seen, "late found");
    // The handle is kept across the next load to see what it answers once its scene is gone.
    Scene menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu.buildIndex(), 0);
    EXPECT_EQ(menu.path(), "Scenes/Menu");
    EXPECT_EQ(menu.rootCount(), 2);

    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    Object::DontDestroyOnLoad(keeper);
    Take();
    SceneManager::LoadScene(1);
    step().Step();
    // The old scene is taken down completely before the new one is built. Keeper was made between
    // the frames, so its Start falls in this one, ahead of the newer BattleObj.
    EXPECT_EQ(Take(),
              (Lines{"MenuObj.OnDestroy", "unloaded Menu", "BattleObj.Awake in Battle",
                     "active Menu -> Battle", "loaded Battle single", "Keeper.Start", "BattleObj.Start"}));
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(menu.name(), "Menu");  // an unloaded scene still tells its name
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("MenuObj"), nullptr);
    // Only Battle counts, not the separate scene that holds Keeper.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadsAndAsyncUnloads) {
    SceneManager::LoadScene("Menu");
    step().Step();
    SceneManager::LoadScene("Battle", LoadSceneMode::Additive);
    step().Step();
    Take();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene alone; it changes only when asked.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Battle");
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Battle")));
    EXPECT_EQ(Take(), (Lines{"active Menu -> Battle"}));

    auto op = SceneManager::UnloadSceneAsync("Battle");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Battle"), nullptr);  // already on its way out
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->isDone());
    step().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    // Unloading the active scene first destroys its objects, then hands the active role to a
    // remaining scene, and only then reports the unload.
    EXPECT_EQ(Take(), (Lines{"BattleObj.OnDestroy", "active Battle -> Menu", "unloaded Battle"}));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);  // the last loaded scene stays
    EXPECT_TRUE(
        log().Contains(LogType::Error, "Unloading the last loaded scene Scenes/Menu(build index: 0)"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    // Loading fills the progress up to 0.9 over these frames, 0.3 in each, and the rest belongs to
    // activation. With activation held back, the fifth frame still reads 0.9.
    engine().scenes().set_loadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Battle");
    ASSERT_NE(op, nullptr);
    op->set_allowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        step().Step();
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("BattleObj"), nullptr);
    // A later operation waits behind the held one.
    auto later = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    step().Step();
    // Operations run one at a time in order, so the second has not even begun while the first is
    // held.
    EXPECT_FLOAT_EQ(later->progress(), 0.0f);
    op->set_allowSceneActivation(true);
    step().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("BattleObj"), nullptr);
    // The second load needs three loading frames of its own once the first is out of the way.
    step().StepFrames(3);
    EXPECT_FLOAT_EQ(later->progress(), 1.0f);
    EXPECT_TRUE(later->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// The pointer is taken by value so that the coroutine's frame shares ownership while suspended.
// The caller passes a temporary, which a reference would outlive.
Coroutine AwaitLoad(std::shared_ptr<AsyncOperation> op) {
    co_await op;
    Trace().push_back("resumed with " + SceneManager::GetActiveScene().name());
}

TEST_F(SceneTest, RoutinesOnSurvivorsCanAwaitALoad) {
    GameObject* keeper = GameObject::Create("Keeper");
    auto* probe = keeper->AddComponent<Probe>();
    // The routine belongs to probe, so its object has to survive the load it is waiting for.
    Object::DontDestroyOnLoad(keeper);
    probe->StartCoroutine(AwaitLoad(SceneManager::LoadSceneAsync("Menu")));
    step().Step();
    Lines t = Take();
    // The routine resumes within the step that finishes the load, with Menu already active.
    EXPECT_NE(std::find(t.begin(), t.end(), "resumed with Menu"), t.end());
}

TEST_F(SceneTest, UnknownScenesAreReported) {
    SceneManager::LoadScene("Nowhere");
    // The error is there at once, without a step: an unknown name is rejected by the call itself.
    EXPECT_TRUE(log().Contains(LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "invalid build index 7"));
    EXPECT_EQ(engine().scenes().GetScenePathByBuildIndex(1), "Scenes/Battle");
    EXPECT_EQ(engine().scenes().GetScenePathByBuildIndex(2), "");
    // Index 0 is registered, but a scene handle is valid only while the scene is loaded.
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(0).IsValid());  // not loaded
}

TEST_F(SceneTest, ObjectsMadeBeforeAnySceneLandInAnUntitledOneAndGoOnTheFirstSingleLoad) {
    GameObject::Create("Early")->AddComponent<Probe>();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    Take();
    SceneManager::LoadScene("Battle");
    step().Step();
    Lines t = Take();
    // Early goes before anything of Battle appears in the trace, and the untitled scene goes with
    // it, leaving a count of 1.
    EXPECT_EQ(t.front(), "Early.OnDestroy");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
}  // namespace fox::engine::testing
