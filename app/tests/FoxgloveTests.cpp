#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "engine/render/ImageConversion.h"
#include "engine/settings/PlayerPrefs.h"
#include "peers/analytics/AnalyticsPeer.h"
#include "peers/backend/ProfileStore.h"
#include "runtime/Guid.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/serialization/Serializer.h"

// foxglove as one runs it, on its embedded peers: what it prints and how it exits.
namespace {

using fox::app::WriteContentWithMatchLength;

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

struct Ended {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Starts `program` with `args`, its standard output on the returned pipe, its standard error in
// `errFile`.
pid_t Spawn(const char* program, const std::vector<std::string>& args, const fs::path& errFile, int& outFd) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // The signing key comes from the content folder, not from the test's environment.
        ::unsetenv("FOXGLOVE_AUTH_KEY");
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    outFd = out[0];
    return pid;
}

// Runs foxglove with `args`; once its standard output shows `stopAt` (when given) it gets SIGTERM,
// as from a user; `watch` sees the output so far after each read. A run that has not ended within
// `limit` is killed and fails the test.
Ended RunFoxglove(const std::vector<std::string>& args, const std::optional<std::string>& stopAt,
                  const fs::path& errFile, std::chrono::seconds limit = std::chrono::seconds(120),
                  const char* program = FOXGLOVE,
                  const std::function<void(const std::string& out)>& watch = {}) {
    int outFd = -1;
    const pid_t pid = Spawn(program, args, errFile, outFd);
    Ended run;
    bool stopped = false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            ADD_FAILURE() << "foxglove did not end within " << limit.count() << " s";
            break;
        }
        pollfd fd{outFd, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(outFd, buffer, sizeof buffer);
        if (n <= 0) break;  // it closed its output: it has ended
        run.out.append(buffer, static_cast<std::size_t>(n));
        if (watch) watch(run.out);
        if (stopAt && !stopped && run.out.find(*stopAt) != std::string::npos) {
            ::kill(pid, SIGTERM);
            stopped = true;
        }
    }
    ::close(outFd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = FileText(errFile);
    return run;
}

// Reads `fd` into `text` until it holds a whole line starting with `prefix`; returns the rest of that
// line, or nothing when the output ends or stays silent for 30 s first.
std::optional<std::string> AwaitLine(int fd, const std::string& prefix, std::string& text) {
    for (;;) {
        const auto at = text.find(prefix);
        const auto end = at == std::string::npos ? at : text.find('\n', at);
        if (end != std::string::npos) return text.substr(at + prefix.size(), end - at - prefix.size());
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 30000) <= 0) return std::nullopt;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// A program started by a test, killed and reaped when the test ends.
struct Reap {
    pid_t pid;
    int fd;
    ~Reap() {
        ::kill(pid, SIGKILL);
        ::close(fd);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
};

const std::string kFailedTask =
    "Initialization task failed task: FG.Core.Initialization.Tasks.BackendInitializationTask "
    "exception:The signing key of the configuration must be 32 hexadecimal digits";

struct OutcomeCase {
    const char* name;
    const char* signingKey;  // the content's Config/SigningConfig key; null: as shipped
    std::vector<std::string> args;
    std::optional<std::string> stopAt;
    int exitCode;
    std::string out;
    std::string err;
    bool damagedDatabase = false;  // the data folder starts with a command log SQLite cannot read
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

// One program run each, so that the runs go side by side.
class StartUpOutcome : public ::testing::TestWithParam<OutcomeCase> {};

const OutcomeCase kOutcomeCases[] = {
    {"ReachesTheMenuAndStopsWhenTold",
     nullptr,
     {"--seconds", "100"},
     "scene Menu successfully loaded",
     0,
     "[info] stopped after ",
     ""},
    {"SearchesForAMatchAsTheBattleButtonDoesAndLoadsItsBattle",
     nullptr,
     {"--seconds", "100", "--play"},
     "All is loaded",
     0,
     "[info] Matchmaking screen: 10 participants shown",
     ""},
    {"AStartUpTaskFails",
     "0f1e2d",
     {"--seconds", "100"},
     std::nullopt,
     1,
     "[error] " + kFailedTask,
     "foxglove: start-up failed: " + kFailedTask + "\n"},
    // Nothing listens on port 1: the login keeps trying until the time is up.
    {"TheBackEndNeverAnswers",
     nullptr,
     {"--seconds", "2", "--backend", "http://127.0.0.1:1/api"},
     std::nullopt,
     1,
     "[info] start-up list BaseTasks",
     "foxglove: the start-up did not complete within "},
    {"SaysADamagedDatabaseWasKeptAside",
     nullptr,
     {"--seconds", "100"},
     "scene Menu successfully loaded",
     0,
     "database.sqlite is damaged (",
     "",
     true},
};

TEST_P(StartUpOutcome, ExitsWithTheStartUpsOutcome) {
    const OutcomeCase& c = GetParam();
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    if (c.signingKey)
        std::ofstream(content / "Config" / "SigningConfig.json", std::ios::trunc)
            << R"({"AuthKey": ")" << c.signingKey << R"("})";
    fs::create_directories(folder.path() / "data");
    if (c.damagedDatabase)
        std::ofstream(folder.path() / "data" / "database.sqlite", std::ios::binary) << std::string(4096, 'x');

    std::vector<std::string> args{"--content", content.string(), "--data", (folder.path() / "data").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Ended run = RunFoxglove(args, c.stopAt, folder.path() / "stderr.txt");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    if (c.damagedDatabase) {
        EXPECT_NE(run.out.find("[error] SQLiteStorage: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("and a new database is started"), std::string::npos) << run.out;
    }
    if (c.err.empty()) {
        EXPECT_EQ(run.err.find("foxglove:"), std::string::npos) << run.err;
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Foxglove, StartUpOutcome, ::testing::ValuesIn(kOutcomeCases),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) {
                             return std::string(info.param.name);
                         });

// A developer console line from the command line: with --dev it runs once the menu is in and the
// back-end takes the batch of the command it made; without, it is dropped with its warning and nothing
// is made, so nothing of it reaches the back-end.
TEST(Foxglove, RunsAConsoleLineOnlyInDeveloperMode) {
    struct ConsoleRun {
        std::vector<std::string> args;
        const char* shown;
        const char* absent;
    };
    for (const ConsoleRun& c : {ConsoleRun{{"--dev", "--seconds", "20", "--console", "give_all"},
                                           "[console] Dev signal: give_all\n",
                                           "console line dropped"},
                                ConsoleRun{{"--seconds", "20", "--console", "give_all"},
                                           "[console] console line dropped: developer mode is off\n",
                                           "Dev signal"}}) {
        TempFolder folder;
        fs::create_directories(folder.path() / "data");
        // A new player's start goes to its first battle: these lines wait for the menu.
        std::vector<std::string> args{"--data", (folder.path() / "data").string(), "--no-tutorial"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Ended run = RunFoxglove(args, std::nullopt, folder.path() / "stderr.txt");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(c.absent), std::string::npos) << run.out;
        EXPECT_LT(run.out.find("scene Menu successfully loaded"), run.out.find("[console] ")) << run.out;
        EXPECT_NE(run.out.find("[info] stopped after "), std::string::npos) << run.out;
        const std::string all = run.out + run.err;
        for (const char* refused :
             {"the back-end refused", "WRONG_REQUEST_DATA", "HASH_CHECK_FAILED", "commands left unsent"})
            EXPECT_EQ(all.find(refused), std::string::npos) << refused << "\n" << all;
    }
}

// `foxglove --matches N` on a copy of the content whose matches last `seconds`, with `more` options.
Ended PlayMatches(int seconds, const std::vector<std::string>& more = {}, int matches = 1) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, seconds);
    fs::create_directories(folder.path() / "data");
    std::vector<std::string> args{
        "--content", content.string(),       "--data", (folder.path() / "data").string(), "--seconds", "200",
        "--matches", std::to_string(matches)};
    args.insert(args.end(), more.begin(), more.end());
    return RunFoxglove(args, std::nullopt, folder.path() / "stderr.txt");
}

// Matches of a few seconds: the sample's match length is its config's.
TEST(Foxglove, PlaysTheMatchesItIsAskedForAndExits) {
    const Ended run = PlayMatches(5);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* stage :
         {"[info] match started: ", "[info] match ended: ", "[info] match 1: ", "[info] stopped after "})
        EXPECT_NE(run.out.find(stage), std::string::npos) << stage << "\n" << run.out;
    EXPECT_EQ(run.out.find("match 2"), std::string::npos) << run.out;
    // The back-end holds the host's report of the match before the end screens come.
    const auto report = run.out.find("[info] match report ");
    ASSERT_NE(report, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(run.out.find(':', report + 20), 10), ": 1 player") << run.out;
    EXPECT_LT(report, run.out.find("[info] match ended: ")) << run.out;
    EXPECT_EQ(run.out.find("not delivered"), std::string::npos) << run.out;
    // The summary once the battle is left for the menu.
    EXPECT_LT(run.out.rfind("scene to load Menu previous"), run.out.find("[info] match 1: ")) << run.out;
}

// The audio log of a match from the menu holds the music's parts in the order the game asks for them.
TEST(Foxglove, WritesTheMusicPartsOfTheMenuTheSearchAndTheMatchToItsAudioLog) {
    TempFolder logs;
    const fs::path audioLog = logs.path() / "audio.log";
    const Ended run = PlayMatches(5, {"--audio-log", audioLog.string(), "--speed", "4", "--no-tutorial"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(audioLog);
    ASSERT_TRUE(in) << audioLog;
    std::vector<std::string> parts;
    std::string all;
    for (std::string line; std::getline(in, line);) {
        all += line + "\n";
        // "<time> <source> <clip> <group> 2D"
        const auto source = line.find(' ');
        if (line.compare(source + 1, 6, "Music_") != 0) continue;
        const auto clip = line.find(' ', source + 1) + 1;
        parts.push_back(line.substr(clip, line.find(' ', clip) - clip));
    }
    ASSERT_GE(parts.size(), 4u) << all;
    EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.begin() + 4),
              (std::vector<std::string>{"MainTheme", "Matchmaking", "MatchmakingEnd", "EndGame"}))
        << all;
}

// The icons a match's screens ask for are rendered into the data folder once; a second run on that
// folder reads them back and renders none (no file is written again).
TEST(Foxglove, WritesTheIconsItsScreensAskForOnceAndReadsThemBackAfter) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 5);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    const std::vector<std::string> args{"--content", content.string(), "--data", data.string(), "--seconds",
                                        "200",       "--matches",      "1"};
    auto icons = [&data] {
        std::vector<std::pair<std::string, fs::file_time_type>> files;
        if (fs::is_directory(data / "ItemRenderers"))
            for (const auto& entry : fs::directory_iterator(data / "ItemRenderers"))
                files.emplace_back(entry.path().filename().string(), entry.last_write_time());
        std::sort(files.begin(), files.end());
        return files;
    };
    const Ended first = RunFoxglove(args, std::nullopt, folder.path() / "stderr.txt");
    EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
    const auto written = icons();
    ASSERT_FALSE(written.empty()) << first.out;
    for (const auto& [name, time] : written) EXPECT_NE(name.find("_2"), std::string::npos) << name;
    const Ended second = RunFoxglove(args, std::nullopt, folder.path() / "stderr.txt");
    EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(icons(), written);
    EXPECT_EQ((first.out + second.out).find("Cant deserialize"), std::string::npos);
}

// Every batch of two matches is taken by the back-end, each match's end spending the host's report.
TEST(Foxglove, TheBackEndTakesEveryBatchOfTwoMatchesAndSpendsTheirReports) {
    const Ended run = PlayMatches(5, {"--speed", "4"}, 2);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    int spent = 0;
    for (auto at = run.out.find("[info] match report "); at != std::string::npos;
         at = run.out.find("[info] match report ", at + 1))
        spent += run.out.compare(run.out.find('\n', at) - 6, 6, " spent") == 0;
    EXPECT_EQ(spent, 2) << run.out;
    const std::string all = run.out + run.err;
    for (const char* refused : {"the back-end refused", "WRONG_REQUEST_DATA", "HASH_CHECK_FAILED"})
        EXPECT_EQ(all.find(refused), std::string::npos) << refused << "\n" << all;
}

// Two matches against a back-end of its own data folder and an analytics peer of the test's: the stored
// profile counts both battles started and finished, the peer holds each battle record of both, and the
// second search tells the matchmaker of the first battle.
TEST(Foxglove, TwoMatchesAreCountedByTheBackEndAndReportedToTheAnalyticsPeer) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 5);
    // The back-end stands alone: it and the embedded match host share a report key through the content
    // (the RFC 8032 test pair).
    std::ofstream(content / "Config" / "MatchReportKey.json")
        << R"({"PrivateKey": "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60", )"
        << R"("PublicKey": "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"})";
    const fs::path clientData = folder.path() / "data";
    const fs::path backendData = folder.path() / "backend";
    fs::create_directories(clientData);
    fs::create_directories(backendData);
    int backendOut = -1;
    const pid_t backend = Spawn(
        FOXGLOVE_BACKEND, {"--port", "0", "--data", backendData.string(), "--content", content.string()},
        folder.path() / "backend-stderr.txt", backendOut);
    std::optional<Reap> reap;
    reap.emplace(backend, backendOut);
    std::string backendText;
    const auto url = AwaitLine(backendOut, "foxglove-backend listening on ", backendText);
    ASSERT_TRUE(url) << "the back-end did not start: " << backendText;
    fox::peers::AnalyticsPeer analytics;
    analytics.Start();

    const Ended run =
        RunFoxglove({"--content", content.string(), "--data", clientData.string(), "--seconds", "200",
                     "--matches", "2", "--speed", "4", "--backend", *url, "--analytics", analytics.baseUrl()},
                    std::nullopt, folder.path() / "stderr.txt");
    ::kill(backend, SIGTERM);
    reap.reset();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string all = run.out + run.err;
    for (const char* refused : {"the back-end refused", "WRONG_REQUEST_DATA", "HASH_CHECK_FAILED"})
        EXPECT_EQ(all.find(refused), std::string::npos) << refused << "\n" << all;

    std::vector<std::string> searches;
    const std::regex search("Matchmaker: connection [0-9]+ searches, ([0-9]+) games played");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), search); it != std::sregex_iterator();
         ++it)
        searches.push_back((*it)[1]);
    EXPECT_EQ(searches, (std::vector<std::string>{"0", "1"})) << run.out;

    for (const char* event : {"BattleStart", "BattleStartEquipment", "BattleEnd", "BattleEndPerformance",
                              "BattleEndTeamPerformance", "BattleRookieEndTech", "RewardReceived"})
        EXPECT_EQ(analytics.Events(event).size(), 2u) << event;
    // Every unit of the match brings its inventory's power to the battle's sum.
    for (const auto& end : analytics.Events("BattleEnd")) {
        const int sum = std::stoi(end.Parameter("AverageBattlePower").value_or("0"));
        const int own = std::stoi(end.Parameter("PlayerPowerTotal").value_or("0"));
        EXPECT_GT(own, 0);
        EXPECT_GT(sum, own);
    }
    for (const auto& equipment : analytics.Events("BattleStartEquipment"))
        EXPECT_FALSE(equipment.Parameter("PrimaryWeaponID").value_or("").empty()) << "no primary weapon";
    analytics.Stop();

    fox::engine::PlayerPrefs prefs(clientData.string());
    const auto player = fox::rt::Guid::TryParse(prefs.GetString("BackendPlayerId", ""));
    ASSERT_TRUE(player) << "the client keeps no player id";
    fox::peers::ProfileStore store(backendData);
    const auto stored = store.Find(*player);
    ASSERT_TRUE(stored) << "no stored profile";
    const auto progression = fox::app::testing::ProgressionOf(
        *fox::shared::Serializer::Deserialize<fox::S::UserProfile>(stored->Profile));
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->BattleStartAmount, 2);
    EXPECT_EQ(progression->TotalBattlesFinished, 2);
}

// Faster than real time the embedded room server keeps the client's clock: the match runs its length
// of match time, with a progress line at 30 s, and the summary gives the speed reached.
TEST(Foxglove, PlaysAMatchFasterThanRealTimeWithProgressLines) {
    const Ended run = PlayMatches(40, {"--speed", "8"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto progress = run.out.find("[info] match 1 at 30 s: ");
    ASSERT_NE(progress, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" s left, score ", progress), std::string::npos) << run.out;
    const auto summary = run.out.find("[info] match 1: ");
    ASSERT_NE(summary, std::string::npos) << run.out;
    const std::string line = run.out.substr(summary, run.out.find('\n', summary) - summary);
    for (const char* part : {"(speed ", "x), ", ", captures ", ", kills ", ", deaths ", " m, "})
        EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
}

// With --hud-png a picture of the battle screen for every 10 s of the battle.
TEST(Foxglove, WritesAHudPictureForEveryTenSecondsOfTheMatch) {
    TempFolder pictures;
    const Ended run = PlayMatches(30, {"--speed", "8", "--hud-png", pictures.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (int seconds : {10, 20, 30}) {
        const fs::path file = pictures.path() / ("hud-" + std::to_string(seconds) + ".png");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_GT(fs::file_size(file), 0u) << file;
    }
}

// With --frames the battle camera's picture, through its effects, for every second of the match.
TEST(Foxglove, WritesAFramePictureForEverySecondOfTheMatch) {
    TempFolder pictures;
    const Ended run = PlayMatches(10, {"--speed", "8", "--frames", pictures.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (int second : {1, 5, 10}) {
        const fs::path file = pictures.path() / ("1-" + std::to_string(second) + ".png");
        ASSERT_TRUE(fs::exists(file)) << file;
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const auto picture = fox::engine::ImageConversion::DecodePNG(bytes);
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(picture->width, 480);
        EXPECT_EQ(picture->height, 270);
    }
}

// The room server dies mid-match: the client gives up on its room and goes back to the menu, and the
// run, which cannot play its match any more, ends at its time limit with the failure said.
TEST(Foxglove, GoesBackToTheMenuWhenTheRoomServerDiesMidMatch) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 600);
    fs::create_directories(folder.path() / "data");

    int roomOut = -1;
    const pid_t room = Spawn(FOXGLOVE_ROOM, {"--port", "0", "--content", content.string()},
                             folder.path() / "room-stderr.txt", roomOut);
    Reap reap{room, roomOut};
    std::string roomText;
    const auto listening = AwaitLine(roomOut, "listening on 127.0.0.1:", roomText);
    ASSERT_TRUE(listening) << "the room server did not start: " << roomText;
    const int port = std::atoi(listening->c_str());

    bool killed = false;
    const Ended run =
        RunFoxglove({"--content", content.string(), "--data", (folder.path() / "data").string(), "--room",
                     "127.0.0.1:" + std::to_string(port), "--seconds", "100", "--matches", "1"},
                    std::nullopt, folder.path() / "stderr.txt", std::chrono::seconds(160), FOXGLOVE,
                    [&](const std::string& out) {
                        if (!killed && out.find("[info] match started: ") != std::string::npos) {
                            ::kill(room, SIGKILL);
                            killed = true;
                        }
                    });
    ASSERT_TRUE(killed) << run.out << run.err;
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const auto started = run.out.find("[info] match started: ");
    const auto gaveUp = run.out.find("[error] reconnect gave up after ", started);
    EXPECT_NE(gaveUp, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene to load Menu previous", gaveUp), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[info] match 1: "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("0 of 1 matches played"), std::string::npos) << run.err;
}

// The match time the summary line of match 1 gives, or -1 without one.
double MatchSecondsOf(const std::string& out) {
    const auto summary = out.find("[info] match 1: ");
    if (summary == std::string::npos) return -1;
    const auto in = out.find(" s in ", summary);
    const auto comma = out.rfind(", ", in);
    return in == std::string::npos || comma < summary ? -1 : std::atof(out.c_str() + comma + 2);
}

// A developer's console line ends the match through the embedded room server, which runs in developer
// mode with --dev: the host ends it at once, well before its length.
TEST(Foxglove, EndsTheMatchFromTheConsoleInDeveloperMode) {
    TempFolder folder;
    fs::create_directories(folder.path() / "data");
    const Ended run = RunFoxglove({"--data", (folder.path() / "data").string(), "--seconds", "200", "--dev",
                                   "--matches", "1", "--console", "battle+10: end_game"},
                                  std::nullopt, folder.path() / "stderr.txt", std::chrono::seconds(240));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto line = run.out.find("[console] Dev signal: end_game");
    ASSERT_NE(line, std::string::npos) << run.out;
    const auto ended = run.out.find("[info] match ended: ", line);
    ASSERT_NE(ended, std::string::npos) << run.out;
    // Ended on the clock's terms: the winner by score, a draw at a tie.
    const std::string reason = run.out.substr(ended, run.out.find('\n', ended) - ended);
    EXPECT_TRUE(reason.ends_with(" (Timeout)") || reason.ends_with(" (Draw)")) << reason;
    // The line runs 10 s after the battle's load, a few seconds before the match's start.
    const double seconds = MatchSecondsOf(run.out);
    EXPECT_GT(seconds, 0) << run.out;
    EXPECT_LT(seconds, 30) << run.out;
}

// The same line against a room server without --developer: the host refuses it, says so, and the match
// runs its whole length.
TEST(Foxglove, ARoomServerWithoutDeveloperModeRefusesTheConsolesEndOfMatch) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 20);
    fs::create_directories(folder.path() / "data");
    int roomOut = -1;
    const pid_t room = Spawn(FOXGLOVE_ROOM, {"--port", "0", "--content", content.string()},
                             folder.path() / "room-stderr.txt", roomOut);
    Reap reap{room, roomOut};
    std::string roomText;
    // Whatever the room server has written so far, without waiting.
    auto drain = [&](int waitMs) {
        pollfd fd{roomOut, POLLIN, 0};
        while (::poll(&fd, 1, waitMs) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(roomOut, buffer, sizeof buffer);
            if (n <= 0) break;
            roomText.append(buffer, static_cast<std::size_t>(n));
        }
    };
    const std::string listening = "listening on 127.0.0.1:";
    for (int tries = 0; tries < 300 && roomText.find('\n', roomText.find(listening)) == std::string::npos;
         ++tries)
        drain(100);
    ASSERT_NE(roomText.find(listening), std::string::npos) << "the room server did not start: " << roomText;
    const int port = std::atoi(roomText.c_str() + roomText.find(listening) + listening.size());

    const Ended run = RunFoxglove({"--content", content.string(), "--data", (folder.path() / "data").string(),
                                   "--room", "127.0.0.1:" + std::to_string(port), "--seconds", "100", "--dev",
                                   "--no-tutorial", "--matches", "1", "--console", "battle+5: end_game"},
                                  std::nullopt, folder.path() / "stderr.txt", std::chrono::seconds(160),
                                  FOXGLOVE, [&](const std::string&) { drain(0); });
    drain(200);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[console] Dev signal: end_game"), std::string::npos) << run.out;
    EXPECT_NE((roomText + FileText(folder.path() / "room-stderr.txt"))
                  .find("refused GameServerProtocol.Sources.Signals.ForceEndGameSignal (developer commands "
                        "need a developer server)"),
              std::string::npos)
        << roomText;
    EXPECT_GE(MatchSecondsOf(run.out), 19) << run.out;
}

TEST(Foxglove, StartsTheEmbeddedRoomAndBundleServers) {
    TempFolder folder;
    fs::create_directories(folder.path() / "data");
    const Ended run = RunFoxglove({"--data", (folder.path() / "data").string(), "--seconds", "5"},
                                  std::nullopt, folder.path() / "stderr.txt");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[info] embedded room server on 127.0.0.1:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[info] embedded bundle server peer on http://127.0.0.1:"), std::string::npos)
        << run.out;
}

// The run's analytics go to the embedded analytics peer, its first session among them; a peer that is
// down costs the run nothing.
TEST(Foxglove, SaysHowManyAnalyticsEventsThePeerTook) {
    for (const bool down : {false, true}) {
        TempFolder folder;
        fs::create_directories(folder.path() / "data");
        std::vector<std::string> args{"--data", (folder.path() / "data").string(), "--seconds", "10"};
        if (down) args.insert(args.end(), {"--analytics", "http://127.0.0.1:1/analytics"});
        const Ended run = RunFoxglove(args, std::nullopt, folder.path() / "stderr.txt");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        std::smatch found;
        ASSERT_TRUE(std::regex_search(run.out, found, std::regex("analytics: ([0-9]+) events delivered\n")))
            << run.out;
        if (down)
            EXPECT_EQ(found[1], "0");
        else
            EXPECT_GE(std::stoi(found[1]), 1);
        EXPECT_EQ(run.out.find("[info] embedded analytics peer on ") != std::string::npos, !down) << run.out;
    }
}

// The shipped bundles come from the app's streaming assets (the bundle server here has none of them)
// before the start-up goes on; the next run finds them cached and queues nothing.
TEST(Foxglove, CachesTheShippedBundlesBeforeTheMenuOnce) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    for (const char* shipped : {"t_rifle_ar_albedo", "t_knife_fang_albedo"})
        fs::remove(content / "bundles" / "1" / shipped);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    for (const char* expected :
         {"[info] shipped bundles to cache: 2 of 2", "[info] shipped bundles to cache: 0 of 2"}) {
        const Ended run = RunFoxglove(
            {"--content", content.string(), "--data", data.string(), "--seconds", "10", "--no-tutorial"},
            "scene Menu successfully loaded", folder.path() / "stderr.txt");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        const auto cached = run.out.find(expected);
        ASSERT_NE(cached, std::string::npos) << expected << "\n" << run.out;
        EXPECT_LT(cached, run.out.find("scene Menu successfully loaded")) << run.out;
    }
    for (const char* shipped : {"t_rifle_ar_albedo", "t_knife_fang_albedo"})
        EXPECT_FALSE(fs::is_empty(data / "BundleCache" / shipped)) << shipped;
}

// Without the bundle manifest the start-up waits for it, retrying after growing waits.
TEST(Foxglove, WaitsForTheBundleManifestAtTheShippedBundles) {
    TempFolder folder;
    fs::create_directories(folder.path() / "data");
    const Ended run = RunFoxglove(
        {"--data", (folder.path() / "data").string(), "--bundles", "http://127.0.0.1:1", "--seconds", "20"},
        std::nullopt, folder.path() / "stderr.txt", std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const char* waits[] = {"2", "2.5", "3.25", "4.375", "6.0625"};
    for (int i = 0; i < 5; ++i) {
        const std::string line = "[error] failed to load manifest, attempts count " + std::to_string(i + 1) +
                                 " next in " + waits[i] + " seconds\n";
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    EXPECT_EQ(run.out.find("scene Menu successfully loaded"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("did not complete within "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(": waiting at LocalBundlesCachingTask"), std::string::npos) << run.err;
}

TEST(FoxgloveBundles, ServesUntilToldAndPacksTheSampleBundles) {
    TempFolder folder;
    const Ended served = RunFoxglove({"--port", "0"}, "listening on", folder.path() / "stderr.txt",
                                     std::chrono::seconds(30), FOXGLOVE_BUNDLES);
    EXPECT_EQ(served.exitCode, 0) << served.out << served.err;
    EXPECT_NE(served.out.find("foxglove-bundles listening on http://127.0.0.1:"), std::string::npos)
        << served.out;

    const fs::path out = folder.path() / "bundles";
    const Ended packed =
        RunFoxglove({"pack", std::string(FOX_SOURCE_DIR) + "/content/bundle-sources", out.string()},
                    std::nullopt, folder.path() / "stderr.txt", std::chrono::seconds(30), FOXGLOVE_BUNDLES);
    EXPECT_EQ(packed.exitCode, 0) << packed.out << packed.err;
    const fs::path content = fs::path(FOX_SOURCE_DIR) / "content";
    for (const char* file :
         {"bundles/1/AssetBundleManifest", "bundles/1/shipment", "StreamingAssets/t_rifle_ar_albedo"})
        EXPECT_EQ(FileText(folder.path() / file), FileText(content / file)) << file;
    const Ended broken =
        RunFoxglove({"pack", folder.path().string(), out.string()}, std::nullopt,
                    folder.path() / "stderr.txt", std::chrono::seconds(30), FOXGLOVE_BUNDLES);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("foxglove-bundles: cannot read"), std::string::npos) << broken.err;
}

TEST(FoxgloveRoom, PrintsItsPortAndStopsWhenTold) {
    TempFolder folder;
    const Ended run = RunFoxglove({"--port", "0"}, "listening on", folder.path() / "stderr.txt",
                                  std::chrono::seconds(30), FOXGLOVE_ROOM);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto at = run.out.find("foxglove-room listening on 127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_GT(std::atoi(run.out.c_str() + at + std::string("foxglove-room listening on 127.0.0.1:").size()),
              0);
}

}  // namespace
