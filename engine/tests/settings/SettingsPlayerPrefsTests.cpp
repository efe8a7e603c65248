/*
 * Checks that PlayerPrefs keeps its values exactly across instances, survives damaged files and
 * killed processes, and reports trouble through its error callback; AtomicFile is tested directly
 * at the end. Most tests share one pattern: change values through one instance, save, then open
 * another on the same folder, which sees only what reached the file. Other tests write the file by
 * hand first and then check what loading keeps and how many errors it reports.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"

namespace fox::engine {
namespace {

using testing::TestFolder;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Each call makes a separate instance that loads from the same folder. Its callback writes
    // into this fixture's error list, so the instance must not outlive the test.
    std::unique_ptr<PlayerPrefs> Open() {
        return std::make_unique<PlayerPrefs>(folder.path(),
                                             [this](std::string m) { errors.push_back(std::move(m)); });
    }
    std::string FilePath() const { return folder / std::string(PlayerPrefs::kFileName); }

    TestFolder folder;
    std::vector<std::string> errors;
};

// Saves wait for no device flush: a process killed in the middle of a stream of saves still leaves
// the last save it finished, or a later one, and never a damaged file.
TEST_F(PlayerPrefsTest, AKilledProcessLeavesItsLastSaveWhole) {
    // The pipe carries the number of each finished save from the child to the parent, which thus
    // knows the least the file must hold.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        // The child leaves through _exit, so it runs neither the test framework's cleanup nor the
        // destructors it inherited. Its codes 2 and 3 tell its own failures from the kill.
        PlayerPrefs prefs(folder.path(), [](std::string) { ::_exit(3); });
        for (std::int32_t n = 1;; ++n) {
            prefs.SetInt("n", n);
            // The padding's length follows from n, so the parent can tell whether both values come
            // from the same save. For n = 200 it is 200 % 97 = 6, times 100, or 600 characters.
            // The changing size also makes the file grow and shrink.
            prefs.SetString("pad", std::string(static_cast<std::size_t>(n % 97) * 100, 'x'));
            // The number is sent only after Save has returned. Sent earlier, it would promise a
            // save that might not be finished.
            if (!prefs.Save() || ::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(2);
        }
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now; with it open, the read below would never see
    // the end of the pipe.
    std::int32_t reported = 0;
    for (int reports = 0;;) {
        std::int32_t n = 0;
        const ssize_t r = ::read(fds[0], &n, sizeof n);
        // A signal can interrupt the read before any data arrives, which is no end of the stream.
        if (r < 0 && errno == EINTR) continue;
        if (r != sizeof n) break;
        reported = n;
        // The loop goes on after the kill, because the pipe may still hold numbers the child sent
        // before it died. It ends when the pipe is empty and closed.
        if (++reports == 200) ::kill(pid, SIGKILL);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit by the child itself means that a save or a write failed, and the checks below would
    // then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto prefs = Open();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::int32_t n = prefs->GetInt("n");
    EXPECT_GE(n, reported);
    // The child may die after a save but before reporting it, so the file can be one ahead: with
    // 250 reported it holds 250 or 251.
    EXPECT_LE(n, reported + 1);
    EXPECT_EQ(prefs->GetString("pad").size(), static_cast<std::size_t>(n % 97) * 100);
}

TEST_F(PlayerPrefsTest, ValuesSurviveANewInstanceExactly) {
    // These are values that a careless trip through text would change or reject: negative zero,
    // the smallest denormal, the limits, the infinities and NaN.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f,
                            3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(),
                            -1.17549435e-38f,
                            16777216.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // The last key contains a null character, so its length of 10 is given explicitly; without it
    // the string would end after "nul". The empty key is a valid key too.
    const std::string keys[] = {"",     "plain",         "with \"quotes\" and \\ and \n newline",
                                "ключ", "日本語🦊", std::string("nul\0inside", 10)};
    {
        auto prefs = Open();
        for (std::size_t i = 0; i < std::size(floats); ++i)
            prefs->SetFloat("f" + std::to_string(i), floats[i]);
        for (const std::string& k : keys) prefs->SetString(k, "value of " + k);
        prefs->SetInt("min", std::numeric_limits<std::int32_t>::min());
        prefs->SetInt("max", std::numeric_limits<std::int32_t>::max());
        prefs->SetString("big", std::string(100000, 'x') + "\x01\x7f");
        ASSERT_TRUE(prefs->Save());
    }
    auto again = Open();
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default of 42 is not among the values, so a lost entry cannot pass as a stored one.
        float f = again->GetFloat("f" + std::to_string(i), 42.0f);
        // Comparing bits is needed because NaN is not equal to itself, and -0.0 is equal to 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (const std::string& k : keys) EXPECT_EQ(again->GetString(k), "value of " + k);
    EXPECT_EQ(again->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(again->GetString("big"), std::string(100000, 'x') + "\x01\x7f");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, OneValuePerKeyAndDefaultsForOtherTypes) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("a", 7), 7);
    EXPECT_EQ(prefs->GetString("a", "dflt"), "dflt");
    prefs->SetInt("a", 5);
    EXPECT_TRUE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("a", 7), 5);
    // Reading with another type converts nothing: the integer 5 read as a float gives the caller's
    // default.
    EXPECT_EQ(prefs->GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(prefs->GetString("a", "dflt"), "dflt");
    // A key holds one value of one type, so setting a string replaces the integer.
    prefs->SetString("a", "text");
    EXPECT_EQ(prefs->GetInt("a", 7), 7);
    EXPECT_EQ(prefs->GetString("a"), "text");
    prefs->SetFloat("b", 2.5f);
    prefs->DeleteKey("a");
    EXPECT_FALSE(prefs->HasKey("a"));
    ASSERT_TRUE(prefs->Save());
    // The temporary instance loads from the file, so it shows what was saved and not what prefs
    // has in memory.
    EXPECT_EQ(Open()->GetFloat("b"), 2.5f);
    EXPECT_FALSE(Open()->HasKey("a"));
    // DeleteAll also needs a save before other instances see it.
    prefs->DeleteAll();
    ASSERT_TRUE(prefs->Save());
    EXPECT_FALSE(Open()->HasKey("b"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnSaveOrDestruction) {
    auto writer = Open();
    writer->SetInt("level", 3);
    EXPECT_FALSE(Open()->HasKey("level"));  // not saved yet
    ASSERT_TRUE(writer->Save());
    EXPECT_EQ(Open()->GetInt("level"), 3);
    writer->SetInt("level", 4);
    // Destroying the instance saves its pending change without a call to Save.
    writer.reset();
    EXPECT_EQ(Open()->GetInt("level"), 4);
    // The write leaves only the settings file behind.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{std::string(PlayerPrefs::kFileName)});
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsReplacedWhenSet) {
    auto prefs = Open();
    // The replacement character stands in for each bad byte here. The byte c3 announces a second
    // byte that "(" is not, so it is replaced and "(" is kept. The bytes ed a0 80 spell a
    // surrogate, which UTF-8 forbids, and give three replacements.
    prefs->SetString("k\xff", "a\xc3(b\xed\xa0\x80");
    const std::string fixed_key = "k\xEF\xBF\xBD";
    const std::string fixed_value = "a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD";
    // Keys are repaired on reading as well, so the invalid spelling and the repaired one find the
    // same entry.
    EXPECT_EQ(prefs->GetString("k\xff"), fixed_value);
    EXPECT_EQ(prefs->GetString(fixed_key), fixed_value);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Open()->GetString(fixed_key), fixed_value);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, DamagedFilesAreReportedOnceAndIgnored) {
    // In the file each entry is an object whose single member names the type of its value.
    const std::string valid = R"({"version": 1, "entries": {"a": {"int": 1}, "b": {"string": "x"}}})";
    struct Case {
        const char* name;
        std::string content;
    };
    // An empty file counts as damaged, while a missing one is a normal first start. The deep
    // nesting must be refused without exhausting the stack.
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"garbage", std::string("\x00\xff\x13garbage{{", 12)},
        {"empty", ""},
        {"array", "[1, 2, 3]"},
        {"no version", R"({"entries": {"a": {"int": 1}}})"},
        {"future version", R"({"version": 2, "entries": {"a": {"int": 1}}})"},
        {"entries not an object", R"({"version": 1, "entries": [1]})"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
        {"invalid utf-8 in a string", "{\"version\": 1, \"entries\": {\"a\": {\"string\": \"\xff\"}}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder::WriteText(FilePath(), c.content);
        errors.clear();
        auto prefs = Open();
        // However the file is damaged, loading reports it exactly once and starts with no entries.
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(prefs->HasKey("a"));
        // The next save replaces the damaged file.
        prefs->SetInt("fresh", 1);
        ASSERT_TRUE(prefs->Save());
        errors.clear();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongShapeAreSkippedTheRestIsKept) {
    // Three entries are good and ten are bad. The value 2147483648 is one more than a 32-bit
    // integer can hold, and an entry with two members is dropped because its type is ambiguous. A
    // whole number such as 2 is accepted as a float.
    TestFolder::WriteText(FilePath(), R"({"version": 1, "entries": {
        "good_int": {"int": -5},
        "good_float": {"float": 2},
        "good_string": {"string": "ok"},
        "int_as_text": {"int": "5"},
        "int_too_big": {"int": 2147483648},
        "int_fraction": {"int": 1.5},
        "float_as_bool": {"float": true},
        "float_too_big": {"float": 1e300},
        "float_word": {"float": "lots"},
        "string_as_number": {"string": 3},
        "two_members": {"int": 1, "float": 2},
        "unknown_type": {"double": 1},
        "bare": 5
    }})");
    auto prefs = Open();
    // The skipped entries share one message with their count, instead of one message each.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ignored 10 damaged entries"), std::string::npos) << errors[0];
    EXPECT_EQ(prefs->GetInt("good_int"), -5);
    EXPECT_EQ(prefs->GetFloat("good_float"), 2.0f);
    EXPECT_EQ(prefs->GetString("good_string"), "ok");
    EXPECT_FALSE(prefs->HasKey("int_too_big"));
    EXPECT_FALSE(prefs->HasKey("bare"));
}

TEST_F(PlayerPrefsTest, EveryTruncationAndRandomCorruptionLoadsSafely) {
    {
        auto prefs = Open();
        prefs->SetInt("n", 12);
        prefs->SetFloat("f", 0.25f);
        prefs->SetString("s", "héllo");
        ASSERT_TRUE(prefs->Save());
    }
    const std::string valid = TestFolder::ReadText(FilePath());
    // This covers every length from 0 up to one byte short of the whole file.
    for (std::size_t len = 0; len < valid.size(); ++len) {
        TestFolder::WriteText(FilePath(), valid.substr(0, len));
        errors.clear();
        Open();
        ASSERT_LE(errors.size(), 1u) << len;
    }
    // The fixed seed gives the same corruptions on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        std::string mutated = valid;
        // The three positions may coincide, and a new byte may equal the old one, so fewer than
        // three bytes can change.
        for (int k = 0; k < 3; ++k) mutated[rng() % mutated.size()] = static_cast<char>(rng());
        TestFolder::WriteText(FilePath(), mutated);
        errors.clear();
        auto prefs = Open();
        // A mutation can leave a document that still loads, so no error is as acceptable as one.
        ASSERT_LE(errors.size(), 1u);
        prefs->GetString("s");
    }
}

TEST_F(PlayerPrefsTest, UnwritableFolderReportsAndKeepsChangesPending) {
    // A plain file stands where a parent folder is needed. That makes the save fail whatever
    // rights the user running the test has, which removing write permission would not do for root.
    std::string blocker = folder / "blocker";
    TestFolder::WriteText(blocker, "not a folder");
    PlayerPrefs prefs(blocker + "/inner", [this](std::string m) { errors.push_back(std::move(m)); });
    prefs.SetInt("k", 1);
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot save"), std::string::npos);
    std::filesystem::remove(blocker);
    // Nothing is set again before this save. It succeeds only if the failed one kept the change
    // pending.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(blocker + "/inner").GetInt("k"), 1);
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheFileIsReported) {
    // The name exists but cannot be read as a file, so this must not pass silently as a missing
    // file.
    std::filesystem::create_directory(FilePath());
    auto prefs = Open();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(prefs->HasKey("x"));
}

TEST_F(PlayerPrefsTest, CurrentInstanceFacade) {
    // The default instance lives on the current application's folder: keep it in the test folder.
    Application app;
    app.SetPersistentDataPath(folder / "default");
    Application::SetCurrent(&app);
    PlayerPrefs mine(folder.path());
    PlayerPrefs::SetCurrent(&mine);
    // The static facade reaches the instance that was set, not a copy, so the value shows up in
    // mine.
    PlayerPrefs::Current().SetInt("via_facade", 9);
    EXPECT_EQ(mine.GetInt("via_facade"), 9);
    // Null goes back to the default instance, which is a different object from mine.
    PlayerPrefs::SetCurrent(nullptr);
    EXPECT_NE(&PlayerPrefs::Current(), &mine);
    {
        PlayerPrefs scoped(folder.path());
        PlayerPrefs::SetCurrent(&scoped);
    }
    EXPECT_NE(&PlayerPrefs::Current(), nullptr);  // a dying current instance unregisters itself
    // Searching backwards from position 0 can match only at the start, so this tests whether the
    // path begins with the test folder.
    EXPECT_EQ(PlayerPrefs::Current().filePath().rfind(folder.path(), 0), 0u);
    // The application is a local object, so it is unregistered before it goes out of scope.
    Application::SetCurrent(nullptr);
}

TEST(AtomicFileTest, ReadIsBoundedAndWriteReplacesWhole) {
    TestFolder folder;
    std::string file = folder / "sub/dir/data.bin";
    // Write creates the missing parent folders. The explicit length of 7 keeps the null byte in
    // the data.
    ASSERT_TRUE(AtomicFile::Write(file, std::string("abc\0def", 7)));
    std::string out, error;
    EXPECT_EQ(AtomicFile::Read(file, 100, out, &error), AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(out, std::string("abc\0def", 7));
    // The file has 7 bytes, one over the limit of 6. The output is emptied, so the text of the
    // earlier read cannot be taken for this result.
    EXPECT_EQ(AtomicFile::Read(file, 6, out, &error), AtomicFile::ReadStatus::TooLarge);
    EXPECT_TRUE(out.empty());
    // The new content is shorter than the old, so any bytes left over would show in the next read.
    ASSERT_TRUE(AtomicFile::Write(file, "x"));
    EXPECT_EQ(AtomicFile::Read(file, 100, out), AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(out, "x");
    EXPECT_EQ(AtomicFile::Read(folder / "missing", 100, out), AtomicFile::ReadStatus::Missing);
    // The parent in this path is a file, so no folder can be created there; the failure must come
    // with a message.
    EXPECT_FALSE(AtomicFile::Write(file + "/under-a-file", "y", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace fox::engine
