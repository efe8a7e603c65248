/*
 * Checks how Application finds its folders, language and identifier from the environment and the
 * disk, and how it handles quitting, settings and the current instance. ScopedEnv and TestFolder
 * give each test variables and files of its own, so nothing depends on the machine's setup or is
 * left behind in its environment. Values set by code win over those found outside, and for the
 * folders and the identifier an empty string takes the set value away again. Failures on disk go
 * to an error hook while the call still returns a usable value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "engine/app/Application.h"
#include "engine/tests/settings/SettingsTestFolder.h"

namespace fox::engine {
namespace {

using testing::TestFolder;

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A variable that did not exist before is removed again, not left behind as an empty one,
    // which programs may read differently.
    ~ScopedEnv() {
        for (const auto& [name, old] : saved_) {
            if (old) {
                ::setenv(name.c_str(), old->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        // Saves on the first Set of a name only. LANG, for one, is set to French and then unset in
        // a single test; saving again would keep "fr_FR.UTF-8" as the old value and leak it into
        // later tests.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // Copied into a string before the change below, since setenv may invalidate what
            // getenv returned.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    // An entry without a value stands for a variable that was not set.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(AppApplicationTest, FoldersComeFromTheEnvironment) {
    TestFolder folder;
    const std::string home = folder / "home", xdg = folder / "xdg", over = folder / "over";
    struct Case {
        const char* name;
        // "-" and "" are different cases: the first removes the variable, the second sets it to
        // nothing, which must count as unset too.
        std::string data_override, xdg_data, cache_override, xdg_cache;  // "-" leaves it unset
        std::string data, cache;
    };
    // An override is the folder itself, while the XDG and home folders get "foxglove" added.
    // Trailing slashes go in both: "/data//" gives "/data", and "/data/" gives "/data/foxglove"
    // with a single slash between.
    const Case cases[] = {
        {"home only", "-", "-", "-", "-", home + "/.local/share/foxglove", home + "/.cache/foxglove"},
        {"xdg", "-", xdg + "/data/", "-", xdg + "/cache", xdg + "/data/foxglove", xdg + "/cache/foxglove"},
        {"relative xdg is ignored", "-", "rel/data", "-", "rel/cache", home + "/.local/share/foxglove",
         home + "/.cache/foxglove"},
        {"overrides win", over + "/data//", xdg + "/data", over + "/cache", xdg + "/cache", over + "/data",
         over + "/cache"},
        {"empty override is unset", "", "-", "", "-", home + "/.local/share/foxglove",
         home + "/.cache/foxglove"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, and declared before the Application so that it restores the
        // variables after that is gone.
        ScopedEnv env;
        auto set = [&](const char* name, const std::string& value) {
            env.Set(name, value == "-" ? nullptr : value.c_str());
        };
        env.Set("HOME", home.c_str());
        set("FOXGLOVE_DATA_DIR", c.data_override);
        set("XDG_DATA_HOME", c.xdg_data);
        set("FOXGLOVE_CACHE_DIR", c.cache_override);
        set("XDG_CACHE_HOME", c.xdg_cache);
        Application app;
        EXPECT_EQ(app.persistentDataPath(), c.data);
        EXPECT_EQ(app.temporaryCachePath(), c.cache);
        // The folder was not there before; the Application has made it by the time its path has
        // been read.
        EXPECT_TRUE(std::filesystem::is_directory(c.data));
    }
}

TEST(AppApplicationTest, FoldersAreCreatedAndSettable) {
    TestFolder folder;
    ScopedEnv env;
    env.Set("FOXGLOVE_DATA_DIR", (folder / "data").c_str());
    Application app;
    EXPECT_EQ(app.persistentDataPath(), folder / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    // The trailing slash is trimmed here as it is for paths from the environment.
    app.SetPersistentDataPath(folder / "other/");
    EXPECT_EQ(app.persistentDataPath(), folder / "other");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "other"));
    // An empty path drops the one set by code and brings back the folder from the environment.
    app.SetPersistentDataPath("");
    EXPECT_EQ(app.persistentDataPath(), folder / "data");
    app.SetTemporaryCachePath(folder / "cache");
    EXPECT_EQ(app.temporaryCachePath(), folder / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "cache"));

    std::vector<std::string> errors;
    app.SetErrorHook([&](std::string m) { errors.push_back(std::move(m)); });
    // A plain file in the place of a parent folder makes "file/sub" impossible to create.
    TestFolder::WriteText(folder / "file", "x");
    app.SetPersistentDataPath(folder / "file/sub");
    // The path is returned as it was set even though the folder could not be made.
    EXPECT_EQ(app.persistentDataPath(), folder / "file/sub");
    app.persistentDataPath();
    EXPECT_EQ(errors.size(), 1u);  // reported once, not on every read
}

TEST(AppApplicationTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language code decides and its case does not matter; an encoding after the dot and a
    // modifier after "@" are passed over. Chinese alone needs the country: CN is simplified, TW
    // and HK are traditional, and a bare "zh" stays plain Chinese. "C" and "POSIX" count as
    // English, but an empty locale or an unknown code gives Unknown.
    const Case cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"ru_RU", SystemLanguage::Russian},
        {"id_ID.utf8", SystemLanguage::Indonesian},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"EN_gb", SystemLanguage::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language)
            << c.locale << " gave " << ToString(Application::LanguageFromLocale(c.locale));
    }
    ScopedEnv env;
    env.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Application().systemLanguage(), SystemLanguage::French);
    // Without LANG the language is Unknown, not the English that "C" would give.
    env.Set("LANG", nullptr);
    Application app;
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::Unknown);
    app.SetSystemLanguage(SystemLanguage::Russian);
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::Russian);
}

TEST(AppApplicationTest, DeviceIdentifierIsMadeOnceAndKept) {
    TestFolder folder;
    std::vector<std::string> errors;
    // Every call builds a new Application over the given folder, as a new run of the program
    // would. The hook refers to the errors list, which is declared first and so outlives the
    // instances.
    auto make = [&](const std::string& data) {
        auto app = std::make_unique<Application>();
        app->SetPersistentDataPath(data);
        app->SetErrorHook([&](std::string m) { errors.push_back(std::move(m)); });
        return app;
    };
    std::string id = make(folder / "a")->deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    // The file ends with a newline that is not part of the identifier; reading has to strip it, or
    // the next instance would not match.
    EXPECT_EQ(TestFolder::ReadText(folder / "a/device-id"), id + "\n");
    EXPECT_EQ(make(folder / "a")->deviceUniqueIdentifier(), id);
    // The identifier belongs to the data folder, not to the machine: another folder gets another
    // one.
    EXPECT_NE(make(folder / "b")->deviceUniqueIdentifier(), id);
    EXPECT_TRUE(errors.empty());

    // A damaged file is replaced by a new identifier, reported once.
    TestFolder::WriteText(folder / "a/device-id", "\xff\xfe not an id \n");
    auto app = make(folder / "a");
    std::string fresh = app->deviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(app->deviceUniqueIdentifier(), fresh);
    EXPECT_EQ(errors.size(), 1u);
    // The replacement was written to disk, so a later instance finds it instead of making a third.
    EXPECT_EQ(make(folder / "a")->deviceUniqueIdentifier(), fresh);

    // An identifier someone placed there is taken as it is.
    std::filesystem::create_directories(folder / "c");
    TestFolder::WriteText(folder / "c/device-id", "Device-42\n");
    // The form of 32 hex digits holds for identifiers made here; one read from the file need not
    // have it.
    EXPECT_EQ(make(folder / "c")->deviceUniqueIdentifier(), "Device-42");

    app->SetDeviceUniqueIdentifier("fixed");
    EXPECT_EQ(app->deviceUniqueIdentifier(), "fixed");
    // The set identifier covered the stored one without overwriting it, so clearing it brings the
    // stored one back.
    app->SetDeviceUniqueIdentifier("");
    EXPECT_EQ(app->deviceUniqueIdentifier(), fresh);

    // Without a writable folder the identifier still holds for the run.
    TestFolder::WriteText(folder / "blocker", "x");
    errors.clear();
    auto stuck = make(folder / "blocker/data");
    std::string temp_id = stuck->deviceUniqueIdentifier();
    EXPECT_EQ(temp_id.size(), 32u);
    // With nothing on disk to read again, the instance itself must remember the identifier; a new
    // one at each call would fail here.
    EXPECT_EQ(stuck->deviceUniqueIdentifier(), temp_id);
    EXPECT_FALSE(errors.empty());
}

TEST(AppApplicationTest, QuitIsRequestedOnceAndQuittingRaisedOnce) {
    Application app;
    std::vector<int> requests;
    int quitting = 0;
    app.quitRequested += [&](int code) { requests.push_back(code); };
    app.quitting += [&] { ++quitting; };
    EXPECT_FALSE(app.isQuitRequested());
    app.Quit(3);
    // Comes too late: the first exit code stays and the event is not raised again.
    app.Quit(5);
    EXPECT_TRUE(app.isQuitRequested());
    EXPECT_EQ(app.exitCode(), 3);
    EXPECT_EQ(requests, std::vector<int>{3});
    app.NotifyQuitting();
    // Shutdown code may call this more than once; handlers still run one time.
    app.NotifyQuitting();
    EXPECT_EQ(quitting, 1);
}

TEST(AppApplicationTest, DefaultsAndSettings) {
    Application app;
    EXPECT_EQ(app.platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(app.isMobilePlatform());
    EXPECT_FALSE(app.isEditor());
    EXPECT_FALSE(app.isDebugBuild());
    EXPECT_TRUE(app.isPlaying());
    EXPECT_EQ(app.targetFrameRate(), -1);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    app.SetPlatform(RuntimePlatform::Android);
    // Follows from the platform just set, with no setting of its own.
    EXPECT_TRUE(app.isMobilePlatform());
    app.SetVersion("1.2.3");
    EXPECT_EQ(app.version(), "1.2.3");
    app.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
    // The engine's numbers, which stored data and logs may carry.
    EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
    EXPECT_EQ(static_cast<int>(RuntimePlatform::IPhonePlayer), 8);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_EQ(ToString(RuntimePlatform::WindowsEditor), "WindowsEditor");
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ToString(NetworkReachability::ReachableViaCarrierDataNetwork),
              "ReachableViaCarrierDataNetwork");
}

TEST(AppApplicationTest, CurrentInstanceFacade) {
    // The instance that serves while none is set. Its address is kept for the comparisons below,
    // which hold if no earlier test left an instance registered.
    Application& fallback = Application::Current();
    {
        Application mine;
        // Takes a plain pointer to an object on the stack, so ownership stays with the test.
        Application::SetCurrent(&mine);
        EXPECT_EQ(&Application::Current(), &mine);
        Application::Current().SetTargetFrameRate(30);
        EXPECT_EQ(mine.targetFrameRate(), 30);
    }
    EXPECT_EQ(&Application::Current(), &fallback);  // a dying current instance unregisters itself
    Application other;
    Application::SetCurrent(&other);
    // Null unregisters an instance that is still alive.
    Application::SetCurrent(nullptr);
    EXPECT_EQ(&Application::Current(), &fallback);
}

}  // namespace
}  // namespace fox::engine
