
/*
 * Checks loading by path: text and binary files, JSON data assets, prefabs built in code, and
 * asynchronous requests. Loaded assets are kept, so repeated loads give the same object until it
 * is destroyed. The type asked for takes part in each lookup, and a mismatch gives null rather
 * than a wrong cast. Failed loads return null too, and for unreadable data assets the reason is
 * found in the log. The tests depend on content files such as Texts/hello and Settings/Foo.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/tests/EngineTestSupport.h"
#include "runtime/Json.h"

namespace fox::engine::testing {
namespace {

// The fields are filled by ReadJson when a file is loaded, and awakes counts Awake calls so that a
// test can tell one from several.
class FooSettings : public ScriptableObject {
    FOX_INLINE_CLASS(FooSettings, "Tests.FooSettings", ScriptableObject)
public:
    float speed = 0;
    std::string title;
    int awakes = 0;
    void ReadJson(const nlohmann::json& j) override {
        // value supplies the default when the key is absent, so a file may leave out either field.
        // It still throws if the key holds a value of the wrong kind.
        speed = j.value("speed", 0.0f);
        title = j.value("title", std::string());
    }
    void Awake() override { ++awakes; }
};

class BarSettings : public ScriptableObject {
    FOX_INLINE_CLASS(BarSettings, "Tests.BarSettings", ScriptableObject)
public:
    int count = 0;
    // at throws when "count" is absent, so here the key is required.
    void ReadJson(const nlohmann::json& j) override { count = j.at("count").get<int>(); }
};

class Turret : public MonoBehaviour {
    FOX_INLINE_CLASS(Turret, "Tests.Turret", MonoBehaviour)
public:
    int ammo = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class ResourceTest : public EngineTest {
protected:
    ResourceTest() {
        // Registered before each test. The ammo of 30 differs from the field's default of 0, so
        // finding it on an instance proves that the template's values were copied.
        engine().resources().RegisterPrefab("Prefabs/Turret", [](GameObject& root) {
            root.AddComponent<Turret>()->ammo = 30;
            // A child under the root lets the test check that a copy takes the whole tree.
            GameObject::Create("Barrel", root.transform());
        });
    }
};

TEST_F(ResourceTest, TextAndBinaryAssets) {
    auto* hello = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "hello world");  // without the byte-order mark
    // The 11 characters of the text plus the 3 bytes of a UTF-8 byte-order mark: bytes() keeps
    // what text() strips.
    EXPECT_EQ(hello->bytes().size(), 14u);
    EXPECT_EQ(hello->name(), "hello");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), hello);  // the same object each time
    auto* blob = Resources::Load<TextAsset>("Texts/blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
              (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/none"), nullptr);
    EXPECT_NE(Resources::Load<TextAsset>("Settings/Foo"), nullptr);  // any JSON reads as text too

    std::vector<std::string> names;
    for (TextAsset* t : Resources::LoadAll<TextAsset>("Texts")) names.push_back(t->name());
    // LoadAll goes into subfolders, and the comparison is by character code, where the capital S
    // of Sub comes before the small b of blob.
    EXPECT_EQ(names, (std::vector<std::string>{"deep", "blob", "hello"}));  // by path: Texts/Sub/deep first
}

TEST_F(ResourceTest, DataAssetsByTypeNameOrByTheRequestedType) {
    auto* foo = Resources::Load<FooSettings>("Settings/Foo");
    ASSERT_NE(foo, nullptr);
    EXPECT_FLOAT_EQ(foo->speed, 3.5f);
    EXPECT_EQ(foo->title, "fast");
    EXPECT_EQ(foo->name(), "Foo");
    EXPECT_EQ(foo->awakes, 1);
    EXPECT_EQ(Resources::Load<FooSettings>("Settings/Foo"), foo);
    // Asking for the base type finds the same object, not a second one read from the file.
    EXPECT_EQ(Resources::Load<ScriptableObject>("Settings/Foo"), foo);
    EXPECT_EQ(Resources::Load<BarSettings>("Settings/Foo"), nullptr);  // of another type
    auto* bar = Resources::Load<BarSettings>("Settings/Bar");          // short type name
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->count, 2);
    auto* plain = Resources::Load<FooSettings>("Config/Plain");  // no "$type": read as asked
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->title, "plain");
    EXPECT_EQ(Resources::LoadAll<ScriptableObject>("Settings").size(), 2u);  // the broken ones are skipped

    // A copy is a new object with the same fields; a destroyed asset loads again.
    FooSettings* copy = Object::Instantiate(foo);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, foo);
    EXPECT_EQ(copy->name(), "Foo(Clone)");
    EXPECT_FLOAT_EQ(copy->speed, 3.5f);
    // The handle shows that the asset is really gone, so the load that follows has to read the
    // file anew.
    Ref<FooSettings> old = foo;
    Object::DestroyImmediate(foo);
    EXPECT_FALSE(old);
    auto* again = Resources::Load<FooSettings>("Settings/Foo");
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->speed, 3.5f);

    auto* made = ScriptableObject::CreateInstance<FooSettings>();
    EXPECT_EQ(made->awakes, 1);
    EXPECT_EQ(Object::FindObjectsOfType<FooSettings>().size(), 4u);  // plain, copy, reloaded, made
}

TEST_F(ResourceTest, BadFilesAndPathsGiveNothingAndSayWhy) {
    EXPECT_EQ(Resources::Load<FooSettings>("Settings/Broken"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Settings/Broken is not valid JSON"));
    EXPECT_EQ(Resources::Load<ScriptableObject>("Settings/Unknown"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "names no data asset type"));
    EXPECT_EQ(Resources::Load<FooSettings>("Settings/Wrong"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "cannot read Settings/Wrong"));
    EXPECT_EQ(Resources::Load<TextAsset>("../content/Texts/hello"), nullptr);
    // A path with ".." is refused even where it leads back to Texts/hello, which loads under its
    // plain name.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/../Texts/hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    EXPECT_EQ(ResourceStore::Normalize("/Texts//hello"), "");
    // One slash at either end is trimmed, so both spellings name the same asset.
    EXPECT_EQ(ResourceStore::Normalize("/Texts/hello/"), "Texts/hello");
}

TEST_F(ResourceTest, PrefabsAreTemplatesThatNeverGetMessages) {
    auto* prefab = Resources::Load<GameObject>("Prefabs/Turret");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->isPrefabAsset());
    EXPECT_EQ(prefab->name(), "Turret");
    auto* tpl = prefab->GetComponent<Turret>();
    // The template holds a real Turret that can be read, but its Awake has not run.
    EXPECT_EQ(tpl->awakes, 0);
    EXPECT_EQ(Resources::Load<Turret>("Prefabs/Turret"),
              tpl);  // a component type answers the root's component
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/Turret"), nullptr);
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);  // not in any scene
    // Even the search with true passed, the widest used here, does not reach templates.
    EXPECT_TRUE(Object::FindObjectsOfType<Turret>(true).empty());

    // Instantiating a component copies its whole GameObject, child included, and returns the
    // matching component of the copy. Awake has run by the time it returns.
    Turret* live = Object::Instantiate(tpl);
    EXPECT_EQ(live->awakes, 1);
    EXPECT_EQ(live->ammo, 30);
    EXPECT_FALSE(live->gameObject()->isPrefabAsset());
    EXPECT_EQ(live->gameObject()->name(), "Turret(Clone)");
    EXPECT_NE(live->transform()->Find("Barrel"), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Turret>().size(), 1u);
    EXPECT_EQ(Resources::LoadAll<GameObject>("Prefabs").size(), 1u);
}

TEST_F(ResourceTest, AsyncLoadsCompleteOnTheNextFrame) {
    auto request = Resources::LoadAsync<FooSettings>("Settings/Foo");
    auto missing = Resources::LoadAsync<FooSettings>("Settings/None");
    EXPECT_FALSE(request->isDone());
    Object* seen = nullptr;
    // The cast holds because the request raises the event with itself as the operation. The asset
    // is already set when handlers run, or seen would stay null.
    request->completed += [&](AsyncOperation& op) { seen = static_cast<ResourceRequest&>(op).asset(); };
    step().Step();
    EXPECT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(seen, request->asset());
    // A request for something missing completes like the others. isDone does not mean success, so
    // callers must check the asset.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

}  // namespace
}  // namespace fox::engine::testing
