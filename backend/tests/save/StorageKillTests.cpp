/*
 * Forks a writer that stores commands, kills it mid-stream and then opens the same storage in the
 * parent to see what survived. The child sends a serial through a pipe only after the write behind
 * it has returned, so the last serial received is a lower bound for what must be readable.
 * Contents are computed from the serial, which lets the parent check bytes it was not sent. Both
 * tests run three rounds on one folder, so the storage also has to go on from what an earlier kill
 * left.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/save/MessageCoderSigner.h"
#include "backend/save/filesystem/ILog.h"
#include "backend/save/filesystem/ISettingsStore.h"
#include "backend/save/filesystem/Storage.h"
#include "backend/save/sqlite/Storage.h"
#include "backend/tests/save/SaveTestSupport.h"

// A writer process is killed with SIGKILL in the middle of a stream of writes; every write it had
// reported finished must be readable afterwards.
namespace fox::backend {
namespace {

using namespace testing;

using Report = std::function<void(std::int32_t serial)>;

// Runs `writer` in a child process that reports each finished write through a pipe, kills the child
// once `killAfter` reports have arrived, and returns every report that arrived.
std::vector<std::int32_t> RunAndKill(const std::function<void(const Report&)>& writer,
                                     std::size_t killAfter) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        ServerLogSink::Set([](ServerLogLevel, std::string_view, std::string_view) {});
        writer([&](std::int32_t serial) {
            // A pipe write this small is atomic, so the parent gets whole serials. _exit skips the
            // destructors and exit handlers copied from the parent, among them the one that would
            // delete the shared folder.
            if (::write(fds[1], &serial, sizeof serial) != sizeof serial) ::_exit(3);
        });
        ::_exit(2);  // the writer never stops by itself
    }
    ::close(fds[1]);
    std::vector<std::int32_t> reports;
    bool killed = false;
    // Reading goes on after the kill, because reports still in the pipe count as finished writes
    // too. The loop ends at end of file, which arrives once the child is dead, since the parent
    // has closed its own copy of the write end.
    for (;;) {
        std::int32_t serial = 0;
        const ssize_t r = ::read(fds[0], &serial, sizeof serial);
        if (r < 0 && errno == EINTR) continue;
        if (r != sizeof serial) break;
        reports.push_back(serial);
        if (!killed && reports.size() >= killAfter) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit status of 2 or 3 would mean that the child ended by itself and no kill cut it short.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    return reports;
}

Bytes Noise(std::int32_t seed, std::size_t size) {
    Bytes data(size);
    // The same seed and size give the same bytes in parent and child, so nothing but the serial
    // has to be sent across.
    std::uint32_t x = 2463534242u ^ static_cast<std::uint32_t>(seed) * 2654435761u;
    for (auto& b : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return data;
}

Bytes SerialBytes(std::int32_t serial) {
    Bytes data = Noise(serial, 2000);
    // Puts the serial in front, low byte first: 258 gives 02 01 00 00.
    for (int i = 0; i < 4; ++i) data[i] = static_cast<std::uint8_t>(serial >> (8 * i));
    return data;
}

TEST(StorageKill, SQLiteKeepsEveryCommittedGroup) {
    TempFolder folder;
    const std::string path = folder / "database.sqlite";
    auto open = [&] {
        return std::make_unique<SQLiteSaveStorage>(path, std::make_shared<MessageCoderSigner>());
    };
    std::int32_t committed = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto reports = RunAndKill(
            [&](const Report& report) {
                // Opened after the fork, because an SQLite connection must not be carried into a
                // child process. The parent's own storage is gone by the end of each round.
                auto storage = open();
                // An empty table gives 0, so the first group is 1 and 2. Groups hold two serials
                // and end on an even one, and a later round resumes at the next odd serial.
                for (std::int32_t serial = storage->LastCommandSerial() + 1;; serial += 2) {
                    storage->BeginTransaction();
                    storage->AddCommand(MakeCommand(serial, std::nullopt, Noise(serial, 300)));
                    storage->AddCommand(MakeCommand(serial + 1, serial + 1, Noise(serial + 1, 300)));
                    storage->SetUserProfile(SerialBytes(serial + 1));
                    storage->Commit();
                    report(serial + 1);
                }
            },
            15 + 10 * round);
        ASSERT_FALSE(reports.empty());
        const std::int32_t reported = reports.back();

        auto storage = open();
        const auto commands =
            storage->GetCommands(storage->FirstCommandSerial(), storage->LastCommandSerial());
        ASSERT_FALSE(commands.empty());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            ASSERT_EQ(commands[i].SerialNumber, static_cast<std::int32_t>(i) + 1);
            ASSERT_EQ(commands[i].SerializedCommandData, Noise(commands[i].SerialNumber, 300));
        }
        const std::int32_t last = commands.back().SerialNumber;
        // Whole groups only: at most the one group being written when the kill came is missing or extra.
        EXPECT_EQ(last % 2, 0);
        EXPECT_GE(last, reported);
        // Allows for a group that was committed when the kill came before its report: with 30
        // reported, the last may be 30 or 32.
        EXPECT_LE(last, reported + 2);
        EXPECT_GT(last, committed);
        EXPECT_EQ(commands.back().Hash, last);
        // The profile belongs to the same group as the last command.
        EXPECT_EQ(storage->UserProfile(), SerialBytes(last));
        committed = last;
    }
}

class QuietLog final : public rt::Object, public ILog {
    FOX_INLINE_CLASS(QuietLog, "Tests.QuietLog", rt::Object, ILog)
public:
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
    void Log(std::string_view) override {}
    void ServerLogError(std::string_view, std::string_view) override {}
    void ServerLogInfo(std::string_view, std::string_view) override {}
};

// Drops what is stored and answers with the default, so no progress can survive in settings and
// the files in the folder have to be enough.
class NoSettings final : public rt::Object, public ISettingsStore {
    FOX_INLINE_CLASS(NoSettings, "Tests.NoSettings", rt::Object, ISettingsStore)
public:
    void SetString(std::string_view, std::string_view) override {}
    std::string GetString(std::string_view, std::string_view d) override { return std::string(d); }
    void SetInt(std::string_view, std::int32_t) override {}
    std::int32_t GetInt(std::string_view, std::int32_t d) override { return d; }
};

TEST(StorageKill, FileLogKeepsEveryAppendedCommand) {
    TempFolder folder;
    auto open = [&] {
        return std::make_unique<FileSystemSaveStorage>(folder.path(), std::make_shared<QuietLog>(),
                                                       std::make_shared<NoSettings>());
    };
    // Reads the whole log the way the command processor does: a window at a time, removed once read.
    auto drain = [&](FileSystemSaveStorage& storage, std::int32_t& next) {
        for (;;) {
            const auto commands =
                storage.GetCommands(storage.FirstCommandSerial(), storage.LastCommandSerial());
            if (commands.empty()) return;
            for (const auto& command : commands) {
                // A failed ASSERT returns from this lambda alone, so the test checks
                // HasFatalFailure after a drain before it goes on.
                ASSERT_EQ(command.SerialNumber, next);
                ASSERT_EQ(command.SerializedCommandData, SerialBytes(next));
                ++next;
            }
            // Without the removal the next pass would read the same window again and fail on its
            // first serial.
            storage.RemoveCommandsRange(commands.front().SerialNumber, commands.back().SerialNumber);
        }
    };
    std::int32_t next = 1;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::int32_t first = next;
        const auto reports = RunAndKill(
            [&](const Report& report) {
                auto storage = open();
                for (std::int32_t serial = first;; ++serial) {
                    storage->AddCommand(MakeCommand(serial, serial, SerialBytes(serial)));
                    report(serial);
                }
            },
            60 + 40 * round);
        ASSERT_FALSE(reports.empty());
        const std::int32_t reported = reports.back();

        auto storage = open();
        drain(*storage, next);
        if (HasFatalFailure()) return;
        // next is one past the last command read. With 60 reported, next - 1 may be 60, or 61 if
        // the kill fell between an append and its report.
        EXPECT_GE(next - 1, reported);
        EXPECT_LE(next - 1, reported + 1);

        // After the restart new commands are readable, whatever the kill left at the end of the file.
        storage->AddCommand(MakeCommand(next, next, SerialBytes(next)));
        drain(*storage, next);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(storage->IsHaveAnyCommands());
    }
}

}  // namespace
}  // namespace fox::backend
