/*
 * Exercises asset bundles end to end: opening an archive from memory, loading assets and scenes
 * out of it, checking names and hashes, the on-disk cache, and requests that fetch, check and
 * store a bundle. Archives are written as JSON by TestArchive and read back by ReadTestArchive,
 * which the BundleTest fixture installs as the reader for the length of a test. The fixture also
 * points the persistent data path at a folder of its own, under which the cache puts its files.
 * The request tests add a loopback server on its own thread and step the engine by hand until a
 * transfer ends.
 */
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/bundles/Hash128.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"
#include "runtime/Json.h"

namespace fox::engine::testing {
namespace {

namespace fs = std::filesystem;

// The engine's archive record lives above it: these tests read archives of their own, JSON with the
// bytes as numbers.
std::vector<std::uint8_t> TestArchive(const BundleArchiveData& archive) {
    // Kinds go out as integers and ReadTestArchive casts them back, so the keys and types here and
    // there must change together. The bytes stay a vector, which becomes an array of numbers; as a
    // string, a PNG's bytes are not valid UTF-8 and dump() would throw.
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& a : archive.assets)
        assets.push_back({{"name", a.name},
                          {"kind", static_cast<int>(a.kind)},
                          {"bytes", a.bytes},
                          {"builder", a.builder}});
    // Object keys are dumped in sorted order, so equal archives give equal bytes. The request
    // tests rely on this when they hash one TestArchive result and serve it.
    const std::string text =
        nlohmann::json{{"version", archive.version}, {"name", archive.name}, {"assets", assets}}.dump();
    return {text.begin(), text.end()};
}

std::optional<BundleArchiveData> ReadTestArchive(std::span<const std::uint8_t> bytes, std::string& error) {
    // The last argument turns parse exceptions off: broken text comes back as a discarded value
    // and ends in the error below. Past that check, at() and get() throw on a missing key or a
    // wrong type, so an object handed in here has to be a whole archive.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        // Tests compare this text, both as LoadFromMemory's error and at the end of a request's
        // refusal message.
        error = "no test archive";
        return std::nullopt;
    }
    BundleArchiveData archive{doc.at("version").get<int>(), doc.at("name").get<std::string>(), {}};
    for (const auto& a : doc.at("assets"))
        archive.assets.push_back(
            {a.at("name").get<std::string>(), static_cast<BundleAssetKind>(a.at("kind").get<int>()),
             a.at("bytes").get<std::vector<std::uint8_t>>(), a.at("builder").get<std::string>()});
    return archive;
}

// A literal becomes a string_view that stops before its terminating null, so no extra zero byte
// gets into the data or its hash.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Width and height differ and the marked pixel is off the diagonal, at x 1, y 2, so a decode that
// swapped the axes would fail the checks on width and colour.
std::vector<std::uint8_t> Png() {
    Texture2D texture(2, 3);
    texture.SetPixel32(1, 2, {10, 20, 30, 255});
    return texture.EncodeToPNG();
}

// The name in the macro is the one Sample's JSON entry gives as its "$type"; renaming one without
// the other breaks the typed load of "data".
class TestData final : public ScriptableObject {
    FOX_INLINE_CLASS(TestData, "Tests.BundleTestData", ScriptableObject)
public:
    int Value = 0;
    void ReadJson(const nlohmann::json& data) override { Value = data.at("Value").get<int>(); }
};

// The order of the entries matters, as GetAllAssetNames is expected to list picture, notes, data.
// Just the scene names a builder, and its bytes, "three", are what that builder is handed later.
BundleArchiveData Sample() {
    return {1,
            "sample",
            {{"picture", BundleAssetKind::PNG, Png(), {}},
             {"notes", BundleAssetKind::Text, Bytes("plain words"), {}},
             {"data", BundleAssetKind::JSON, Bytes(R"({"$type": "Tests.BundleTestData", "Value": 7})"), {}},
             {"Arena", BundleAssetKind::Scene, Bytes("three"), "Blocks"}}};
}

class BundleTest : public EngineTest {
protected:
    // folder_ is initialised before this body runs, so its path can be used here. The path is only
    // handed over; a test that writes files of its own there creates the directories it needs.
    BundleTest() {
        // The reader is installed through a static call, not on the engine, so the destructor has
        // to take it out again or it would stay for later tests.
        BundleArchiveFormat::SetReader(&ReadTestArchive);
        engine().application().SetPersistentDataPath(folder_.string());
    }
    ~BundleTest() override {
        BundleArchiveFormat::SetReader(nullptr);
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor. A folder that was never created is no error either.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The process id and the test's name keep test processes that run side by side out of each
    // other's files. gtest sets the current test before it builds the fixture, so the name can be
    // read here.
    fs::path folder_ =
        fs::temp_directory_path() / ("fox-bundles-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST(Hash128Test, PrintsAndParsesLowerCaseHex) {
    const Hash128 hash = Hash128::Of(Bytes("abc"));
    EXPECT_EQ(hash.ToString(), "ba7816bf8f01cfea414140de5dae2223");  // SHA-256("abc"), its first half
    EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
    EXPECT_TRUE(hash.isValid());
    // A default hash stands for "none": the manifest returns such a one for an unknown name, and
    // requests below pass it when they have nothing to check against.
    EXPECT_FALSE(Hash128{}.isValid());
    // In order: empty, upper case, 31 digits, 33 digits, and 32 characters of which the last is no
    // hex digit.
    for (const char* bad : {"", "BA7816BF8F01CFEA414140DE5DAE2223", "ba7816bf8f01cfea414140de5dae222",
                            "ba7816bf8f01cfea414140de5dae22230", "ba7816bf8f01cfea414140de5dae222g"})
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
}

TEST(BundleNameTest, OnlyLowerCaseNamesWithoutAWayUp) {
    // 128 characters still pass, while the list below shows 129 refused.
    for (const std::string& good :
         {std::string("t_rifle_ar_albedo"), std::string("a"), std::string("map-1.v2"), std::string(128, 'x')})
        EXPECT_TRUE(IsValidBundleName(good)) << good;
    // The name with a null inside is built with its length, 3; without it the string would end at
    // the null and be "a", a good name. Two dots in a row are refused even in the middle of a
    // name.
    for (const std::string& bad :
         {std::string(), std::string("."), std::string(".."), std::string("../x"), std::string("a/b"),
          std::string("A"), std::string("t_Knife"), std::string("a\\b"), std::string("a b"),
          std::string("a\0b", 3), std::string(129, 'x'), std::string("x..y"), std::string("%2e")})
        EXPECT_FALSE(IsValidBundleName(bad)) << bad;
}

TEST_F(BundleTest, AssetsLoadByNameAndTypeOnceEach) {
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(TestArchive(Sample()), &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* picture = bundle->LoadAsset<Texture2D>("picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(picture->GetPixel32(1, 2), (Color32{10, 20, 30, 255}));
    // The same pointer comes back, so a second load hands out the object made by the first instead
    // of decoding again.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("picture"), picture);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes")->text(), "plain words");
    auto* data = bundle->LoadAsset<TestData>("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Value, 7);
    // The JSON holds no name; the object got that of its archive entry.
    EXPECT_EQ(data->name(), "data");
    // A JSON entry can be read in two ways, as the object it describes and as its raw text. That
    // is why LoadAllAssets<TextAsset> below finds two, notes and data.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("data")->text(),
              R"({"$type": "Tests.BundleTestData", "Value": 7})");
    // Another type, a missing name, a scene: none.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("picture"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("absent"), nullptr);
    EXPECT_EQ(bundle->LoadAsset(std::string_view("Arena"), rt::TypeOf<Object>()), nullptr);
    // Scenes are listed apart from assets, so Arena is missing here and is the sole entry of
    // GetAllScenePaths.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"picture", "notes", "data"}));
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Arena"}));
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 2u);
    EXPECT_FALSE(bundle->isStreamedSceneAssetBundle());

    // Closing keeps what was loaded, unless told otherwise.
    bundle->Unload(false);
    EXPECT_FALSE(picture->IsDestroyed());
    // Opening the same archive again makes new objects. Unload(true) therefore destroys second but
    // leaves picture, which came from the bundle closed before.
    AssetBundle* again = AssetBundle::LoadFromMemory(TestArchive(Sample()));
    auto* second = again->LoadAsset<Texture2D>("picture");
    again->Unload(true);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(picture->IsDestroyed());
}

TEST_F(BundleTest, BytesThatAreNoArchiveOpenNothing) {
    std::string error;
    // The reader's own message reaches the caller through the error argument.
    EXPECT_EQ(AssetBundle::LoadFromMemory(Bytes("garbage"), &error), nullptr);
    EXPECT_EQ(error, "no test archive");
    // Without a reader even a good archive does not open. The fixture's destructor clears the
    // reader once more, which changes nothing.
    BundleArchiveFormat::SetReader(nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory(TestArchive(Sample()), &error), nullptr);
    EXPECT_EQ(error, "no bundle archive reader is installed");
}

TEST_F(BundleTest, AnOpenBundlesScenesLoadByNameThroughTheirBuilder) {
    std::vector<std::string> built;
    // The builder runs while frames are stepped, not at registration. It notes the scene's name
    // with the bytes from the archive, so the check below expects "Arena:three". It holds built by
    // reference, which must outlive the load.
    engine().scenes().RegisterDataBuilder("Blocks", [&](Scene scene, std::span<const std::uint8_t> data) {
        built.push_back(scene.name() + ":" + std::string(data.begin(), data.end()));
        GameObject::Create("Block");
    });
    AssetBundle* bundle = AssetBundle::LoadFromMemory(TestArchive(Sample()));
    EXPECT_TRUE(engine().scenes().HasStreamedScene("Arena"));
    // A scene from a bundle can be loaded by name but has no place in the build's list, hence -1
    // here and on the active scene later.
    EXPECT_EQ(engine().scenes().GetBuildIndexByScenePath("Arena"), -1);
    auto load = SceneManager::LoadSceneAsync("Arena");
    ASSERT_NE(load, nullptr);
    // The bundle closes while the load is under way: the load goes on, the name no longer loads.
    bundle->Unload(false);
    EXPECT_FALSE(engine().scenes().HasStreamedScene("Arena"));
    step().StepFrames(3);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(built, (std::vector<std::string>{"Arena:three"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    // The bundle is closed, so the name is unknown again: the call returns null and logs the error
    // checked next.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Arena"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Scene 'Arena' couldn't be loaded"));
}

TEST_F(BundleTest, ASceneWhoseBuilderIsMissingLoadsEmptyWithAnError) {
    AssetBundle::LoadFromMemory(TestArchive(Sample()));
    SceneManager::LoadScene("Arena");
    // The scene is looked at after a frame has been stepped, since that is when the load takes
    // effect. It becomes active although nothing could fill it.
    step().Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_TRUE(log().Contains(LogType::Error,
                               "Scene Arena wants the scene builder Blocks, which is not registered"));
}

TEST_F(BundleTest, TheManifestReadsNamesAndHashes) {
    AssetBundleManifest manifest;
    manifest.Set("t_one", Hash128::Of(Bytes("1")));
    manifest.Set("t_two", Hash128::Of(Bytes("2")));
    BundleArchiveData archive{
        1, "manifest", {{"AssetBundleManifest", BundleAssetKind::JSON, Bytes(manifest.ToJson()), {}}}};
    AssetBundle* bundle = AssetBundle::LoadFromMemory(TestArchive(archive));
    auto* read = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAllAssetBundles(), (std::vector<std::string>{"t_one", "t_two"}));
    EXPECT_EQ(read->GetAssetBundleHash("t_two"), Hash128::Of(Bytes("2")));
    // Lookups are case sensitive, and an unknown name gives an invalid hash rather than an error.
    EXPECT_FALSE(read->GetAssetBundleHash("T_TWO").isValid());
    // A name that is none, or a hash that is none, and nothing of the manifest reads.
    for (const char* bad : {R"({"Bundles": {"../x": "ba7816bf8f01cfea414140de5dae2223"}})",
                            R"({"Bundles": {"x": "BA7816BF8F01CFEA414140DE5DAE2223"}})",
                            R"({"Bundles": {"x": 1}})", R"({"Other": {}})"}) {
        // The archive itself is sound and opens, so the result can be used without a null check;
        // it is the asset inside that fails to load. The cases are a path as name, an upper-case
        // hash, a number as hash, and no "Bundles" key.
        BundleArchiveData broken{
            1, "manifest", {{"AssetBundleManifest", BundleAssetKind::JSON, Bytes(bad), {}}}};
        EXPECT_EQ(AssetBundle::LoadFromMemory(TestArchive(broken))
                      ->LoadAsset<AssetBundleManifest>("AssetBundleManifest"),
                  nullptr)
            << bad;
    }
}

TEST_F(BundleTest, TheCacheKeepsVersionsByNameAndHashAndDropsAFileOffItsHash) {
    BundleCache& cache = BundleCache::Of(engine());
    // The cache lives under the persistent data path set by the fixture, so the destructor removes
    // it together with folder_.
    EXPECT_EQ(cache.folder(), folder_ / "BundleCache");
    EXPECT_TRUE(cache.ready());
    const auto first = Bytes("first"), second = Bytes("second");
    const Hash128 one = Hash128::Of(first), two = Hash128::Of(second);
    EXPECT_FALSE(cache.IsVersionCached("t_x", one));
    ASSERT_TRUE(cache.Store("t_x", one, first));
    // Two hashes under one name are kept side by side; the second store does not replace the
    // first.
    ASSERT_TRUE(cache.Store("t_x", two, second));
    EXPECT_TRUE(cache.IsVersionCached("t_x", one));
    std::vector<Hash128> versions;
    cache.GetCachedVersions("t_x", versions);
    EXPECT_EQ(versions.size(), 2u);
    // The last argument is the largest size accepted. "second" has 6 bytes, so it passes a limit
    // of 1024 and fails one of 3.
    EXPECT_EQ(cache.Read("t_x", two, 1024), second);
    EXPECT_EQ(cache.Read("t_x", two, 3), std::nullopt);  // longer than asked for: dropped
    EXPECT_FALSE(cache.IsVersionCached("t_x", two));

    // Files lie at folder/name/hash. The temporary stream is closed at the end of the statement,
    // so the changed bytes are on disk before the cache reads them.
    std::ofstream(folder_ / "BundleCache" / "t_x" / one.ToString(), std::ios::binary | std::ios::trunc)
        << "tampered";
    // IsVersionCached does not look at the content, so the changed file still counts. Read hashes
    // it, finds the mismatch, returns nothing and drops the file.
    EXPECT_TRUE(cache.IsVersionCached("t_x", one));
    EXPECT_EQ(cache.Read("t_x", one, 1024), std::nullopt);
    EXPECT_FALSE(cache.IsVersionCached("t_x", one));

    for (const char* bad : {"../x", "A", "a/b", "."}) {
        EXPECT_FALSE(cache.Store(bad, one, first)) << bad;
        EXPECT_FALSE(cache.IsVersionCached(bad, one)) << bad;
    }
    EXPECT_TRUE(cache.ClearCache());
    // Emptied by hand, so that the two hashes found earlier can't be taken for something the cache
    // still holds.
    versions.clear();
    cache.GetCachedVersions("t_x", versions);
    EXPECT_TRUE(versions.empty());
}

// Bundles on a loopback HTTP server, counting what it was asked.
class BundleServer {
public:
    BundleServer() {
        // The handler runs on the server's threads, so it holds mutex_ while it touches files_ and
        // hits_. Requests for unknown names are counted too, before the 404. The captured group is
        // the name after /b/.
        server_.Get(R"(/b/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++hits_;
            auto it = files_.find(req.matches[1]);
            if (it == files_.end()) {
                res.status = 404;
                res.set_content("none", "text/plain");
                return;
            }
            res.set_content(std::string(it->second.begin(), it->second.end()), "application/octet-stream");
        });
        // Binding comes before the thread starts, so port_ is known by the time a test asks for a
        // URL.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The loop below holds the constructor until the server runs, so a request sent right
        // afterwards finds it listening. If binding failed, port_ is not positive and the loop is
        // skipped instead of spinning for ever.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~BundleServer() {
        // stop() makes listen_after_bind return, which lets join() finish. The thread must be
        // joined, as destroying one that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    void Put(const std::string& name, std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }
    int hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    // Needs no lock: port_ is set once, in the constructor, before the thread exists.
    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/b/" + name;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards files_ and hits_, which the test's thread and the server's threads share.
    std::mutex mutex_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    int hits_ = 0;
};

class BundleRequestTest : public BundleTest {
protected:
    // gtest calls this before the destructors. server_ belongs to the derived fixture and would
    // otherwise be destroyed ahead of the engine in the base; this way the engine goes while the
    // server is still up. From here on engine() must not be used.
    void TearDown() override {
        step_.reset();
        engine_.reset();
    }
    // Waits for web activity and then steps a frame, over and over, since the request moves on as
    // the engine is stepped. It gives up after 2000 rounds without failing by itself, so a stuck
    // request shows up in the caller's checks.
    void RunUntilDone(BundleRequest& request) {
        for (int i = 0; i < 2000 && !request.isDone(); ++i) {
            engine().webRequests().Wait(20);
            step().Step();
        }
    }
    std::shared_ptr<BundleRequest> Request(const std::string& name, Hash128 hash, bool verify = true) {
        return BundleRequest::Get(
            {server_.Url(name), name, hash, verify, 0, BundleRequest::kDefaultMaxBytes});
    }
    BundleServer server_;
};

TEST_F(BundleRequestTest, ADownloadIsCheckedStoredAndThenServedFromTheCache) {
    const auto archive = TestArchive(Sample());
    const Hash128 hash = Hash128::Of(archive);
    server_.Put("sample", archive);
    auto first = Request("sample", hash);
    first->Send();
    RunUntilDone(*first);
    ASSERT_FALSE(first->isNetworkError()) << first->error();
    EXPECT_EQ(first->responseCode(), 200);
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(first->GetResponseHeader("Content-Length"), std::to_string(archive.size()));
    EXPECT_EQ(first->downloadedBytes(), archive.size());
    ASSERT_NE(first->GetContent(), nullptr);
    EXPECT_EQ(first->GetContent(), first->GetContent());
    EXPECT_TRUE(BundleCache::Of(engine()).IsVersionCached("sample", hash));
    // Closes the first bundle before the second request opens the same archive.
    first->GetContent()->Unload(false);

    auto second = Request("sample", hash);
    second->Send();
    // Done straight after Send, without a frame being stepped. No HTTP reply was involved, so the
    // response code is 0, and the server's count stays at 1.
    EXPECT_TRUE(second->isDone());  // no transfer
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->responseCode(), 0);
    EXPECT_EQ(second->downloadProgress(), 1.0f);
    ASSERT_NE(second->GetContent(), nullptr);
    EXPECT_NE(second->GetContent()->LoadAsset<Texture2D>("picture"), nullptr);
    EXPECT_EQ(server_.hits(), 1);
}

TEST_F(BundleRequestTest, BytesOffTheirHashOrNoArchiveAreRefusedAndNeverStored) {
    const auto archive = TestArchive(Sample());
    server_.Put("sample", archive);
    server_.Put("junk", Bytes("junk"));
    const Hash128 expected = Hash128::Of(Bytes("something else"));
    auto off = Request("sample", expected);
    // The hash of "junk" is right, so these bytes pass the hash check and are refused one step
    // later, by the archive reader.
    auto junk = Request("junk", Hash128::Of(Bytes("junk")));
    // Checking is on but there is no hash to check against, which is refused as well, although the
    // archive is good.
    auto unlisted = Request("sample", Hash128{});
    for (auto* r : {&off, &junk, &unlisted}) (*r)->Send();
    for (auto* r : {&off, &junk, &unlisted}) RunUntilDone(**r);
    // The transfer itself went well, so a refusal is reported apart from network errors.
    EXPECT_FALSE(off->isNetworkError());
    EXPECT_TRUE(off->isRefused());
    EXPECT_EQ(off->error(), "Bundle sample refused: hash " + expected.ToString() + " expected, " +
                                Hash128::Of(archive).ToString() + " received");
    EXPECT_EQ(off->GetContent(), nullptr);
    EXPECT_TRUE(junk->isRefused());
    EXPECT_EQ(junk->error(), "Bundle junk refused: no test archive");
    EXPECT_TRUE(unlisted->isRefused());
    std::vector<Hash128> versions;
    BundleCache::Of(engine()).GetCachedVersions("sample", versions);
    BundleCache::Of(engine()).GetCachedVersions("junk", versions);
    EXPECT_TRUE(versions.empty());

    // A request without a hash to check (a manifest) takes the bytes and keeps them nowhere.
    auto manifest = Request("sample", Hash128{}, false);
    manifest->Send();
    RunUntilDone(*manifest);
    EXPECT_NE(manifest->GetContent(), nullptr);
    BundleCache::Of(engine()).GetCachedVersions("sample", versions);
    EXPECT_TRUE(versions.empty());
}

TEST_F(BundleRequestTest, ErrorStatusesTooLongRepliesAndAborts) {
    server_.Put("sample", TestArchive(Sample()));
    auto missing = Request("absent", Hash128{});
    // The limit of 10 bytes is far below the archive's size.
    auto tooLong = BundleRequest::Get({server_.Url("sample"), "sample", Hash128{}, false, 0, 10});
    auto aborted = Request("sample", Hash128{});
    for (auto* r : {&missing, &tooLong, &aborted}) (*r)->Send();
    // An abort ends the request at once, before any frame, so it is left out of the waiting loop
    // below.
    aborted->Abort();
    for (auto* r : {&missing, &tooLong}) RunUntilDone(**r);
    EXPECT_TRUE(missing->isHttpError());
    // A reply with an error status is an HTTP error, not a network error; a reply over the size
    // limit and an abort are the reverse.
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_TRUE(tooLong->isNetworkError());
    EXPECT_EQ(tooLong->error(), "Reply is larger than 10 bytes");
    EXPECT_TRUE(aborted->isDone());
    EXPECT_TRUE(aborted->isNetworkError());
    EXPECT_EQ(aborted->GetContent(), nullptr);
}

TEST_F(BundleRequestTest, ALocalFileIsReadAndCheckedLikeADownload) {
    const auto archive = TestArchive(Sample());
    const fs::path file = folder_ / "StreamingAssets" / "sample";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    auto local = BundleRequest::Get({WebRequest::FileUrl(file), "sample", Hash128::Of(archive), true, 0,
                                     BundleRequest::kDefaultMaxBytes});
    local->Send();
    RunUntilDone(*local);
    // A file has no HTTP status, so the code is 0 as for a cache hit. Unlike a hit, the bytes were
    // checked and then stored in the cache.
    EXPECT_EQ(local->responseCode(), 0);
    EXPECT_NE(local->GetContent(), nullptr);
    EXPECT_TRUE(BundleCache::Of(engine()).IsVersionCached("sample", Hash128::Of(archive)));
}

}  // namespace
}  // namespace fox::engine::testing
