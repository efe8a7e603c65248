#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/save/filesystem/ILog.h"
#include "backend/save/filesystem/ISettingsStore.h"
#include "backend/save/filesystem/Storage.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "backend/utils/Crc32.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/CommandBatch.h"

namespace fox::backend {
namespace {

using namespace testing;

// Flattens each call into one string that starts with its kind, such as "error|text" or
// "server-error|tag|text", so one comparison checks level, tag and message together.
class RecordingLog final : public rt::Object, public ILog {
    FOX_INLINE_CLASS(RecordingLog, "Tests.RecordingLog", rt::Object, ILog)
public:
    void LogWarning(std::string_view m) override { lines.push_back("warning|" + std::string(m)); }
    void LogError(std::string_view m) override { lines.push_back("error|" + std::string(m)); }
    void Log(std::string_view m) override { lines.push_back("info|" + std::string(m)); }
    void ServerLogError(std::string_view t, std::string_view m) override {
        lines.push_back("server-error|" + std::string(t) + "|" + std::string(m));
    }
    void ServerLogInfo(std::string_view t, std::string_view m) override {
        lines.push_back("server-info|" + std::string(t) + "|" + std::string(m));
    }
    // Matches the whole line; ContainsPrefix is for messages that end in a number or an exception
    // text.
    bool Contains(std::string_view line) const {
        for (const auto& l : lines) {
            if (l == line) return true;
        }
        return false;
    }
    bool ContainsPrefix(std::string_view prefix) const {
        for (const auto& l : lines) {
            if (l.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    // Nothing clears the lines during a test, so a check that a message is absent has to come
    // before the step that logs it.
    std::vector<std::string> lines;
};

// Strings and integers are kept in separate maps, and a missing key gives the caller's default.
// The maps are open so that tests can read a stored value or erase it behind the storage's back.
class MemorySettings final : public rt::Object, public ISettingsStore {
    FOX_INLINE_CLASS(MemorySettings, "Tests.MemorySettings", rt::Object, ISettingsStore)
public:
    void SetString(std::string_view k, std::string_view v) override { strings[std::string(k)] = v; }
    std::string GetString(std::string_view k, std::string_view d) override {
        auto it = strings.find(std::string(k));
        return it == strings.end() ? std::string(d) : it->second;
    }
    void SetInt(std::string_view k, std::int32_t v) override { ints[std::string(k)] = v; }
    std::int32_t GetInt(std::string_view k, std::int32_t d) override {
        auto it = ints.find(std::string(k));
        return it == ints.end() ? d : it->second;
    }
    std::map<std::string, std::string> strings;
    std::map<std::string, std::int32_t> ints;
};

// One record of the log as the file holds it.
struct Record {
    // Counts the payload alone. With the length and the checksum, four bytes each, a record takes
    // length + 8 bytes in the file.
    std::int32_t length;
    Bytes payload;
    std::uint32_t crc;
};

// Expects an intact log: lengths are used unchecked, so a negative or overlong one would read
// outside the buffer. Files damaged on purpose are therefore not passed in after the damage.
std::vector<Record> SplitRecords(const Bytes& file) {
    std::vector<Record> records;
    std::size_t pos = 0;
    // Little-endian. The top byte is widened to unsigned before the shift, because a byte of 0x80
    // or more shifted by 24 would not fit in an int.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(file[at]) | file[at + 1] << 8 | file[at + 2] << 16 |
               static_cast<std::uint32_t>(file[at + 3]) << 24;
    };
    // Eight bytes is the smallest record, one with an empty payload.
    while (pos + 8 <= file.size()) {
        Record r;
        r.length = static_cast<std::int32_t>(u32(pos));
        r.payload.assign(file.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                         file.begin() + static_cast<std::ptrdiff_t>(pos + 4 + r.length));
        r.crc = u32(pos + 4 + r.length);
        records.push_back(std::move(r));
        pos += 8 + r.length;
    }
    // Bytes left over after the last whole record fail the test, so callers also learn that the
    // log has no tail.
    EXPECT_EQ(pos, file.size());
    return records;
}

// Covers the payload only; the length in front of it is not part of the checksum.
std::uint32_t Crc(const Bytes& bytes) {
    return Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, bytes);
}

class FileSystemStorageTest : public ::testing::Test {
protected:
    // The storage is built from the folder, the log and the settings, so storage_ has to stay the
    // last member: members are initialized in the order of their declaration.
    FileSystemStorageTest()
        : log_(std::make_shared<RecordingLog>()),
          settings_(std::make_shared<MemorySettings>()),
          storage_(std::make_unique<FileSystemSaveStorage>(folder_.path(), log_, settings_)) {}

    std::string LogPath() const { return folder_ / "commands.bin"; }
    std::string ProfilePath() const { return folder_ / "saveRealtime.bin"; }
    std::string BackupPath() const { return folder_ / "saveRealtime.bin.bak"; }
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

    TempFolder folder_;
    std::shared_ptr<RecordingLog> log_;
    std::shared_ptr<MemorySettings> settings_;
    std::unique_ptr<FileSystemSaveStorage> storage_;
};

TEST_F(FileSystemStorageTest, EachCommandIsOneFramedRecordOfAOneCommandBatch) {
    EXPECT_FALSE(storage_->IsHaveAnyCommands());
    // 0 stands for "no commands" in both serials.
    EXPECT_EQ(storage_->FirstCommandSerial(), 0);
    EXPECT_EQ(storage_->LastCommandSerial(), 0);

    storage_->AddCommand(MakeCommand(11));
    storage_->AddCommand(MakeCommand(12, -5));
    storage_->AddCommand(MakeCommand(13, 0x7fffffff));
    EXPECT_TRUE(storage_->IsHaveAnyCommands());

    const auto records = SplitRecords(ReadFileBytes(LogPath()));
    ASSERT_EQ(records.size(), 3u);
    for (const auto& r : records) EXPECT_EQ(r.crc, Crc(r.payload));
    // The payload is the batch [[[ticks, serial, data]], hash, crc, defs, false], plain while it is small.
    EXPECT_EQ(Bytes(records[1].payload.begin(), records[1].payload.begin() + 3), (Bytes{0x95, 0x91, 0x93}));
    auto batch = platform::LZ4MessagePackSerializer::Deserialize<shared::CommandBatch>(records[1].payload);
    ASSERT_NE(batch, nullptr);
    // The hash is a field of the batch, not of the command inside it, which is one reason each
    // command gets a batch of its own.
    EXPECT_EQ(batch->controlHash, -5);
    EXPECT_EQ(batch->SharedLogicCrc, 0x89ABCDEFu);
    EXPECT_FALSE(batch->IsEditor);

    // The logged size is that of the whole record, hence the 8 added to the payload length.
    const std::string added = "server-info|SaveSystem|CommandProcessor: Added " +
                              std::to_string(records[0].length + 8) + " bytes to log";
    EXPECT_TRUE(log_->Contains(added)) << added;

    EXPECT_EQ(storage_->FirstCommandSerial(), 11);
    EXPECT_EQ(storage_->LastCommandSerial(), 13);
    // Both ends of the range are included, and an end past the last serial, such as 100 below, is
    // no error.
    auto commands = storage_->GetCommands(11, 13);
    ASSERT_EQ(Serials(commands), (std::vector<std::int32_t>{11, 12, 13}));
    // The log keeps 0 for "no hash".
    Command expected = MakeCommand(11, 0);
    // MakeCommand(11) was stored without a hash and comes back with hash 0, so the two cannot be
    // told apart after reading.
    EXPECT_EQ(commands[0], expected);
    EXPECT_EQ(commands[1].Hash, -5);
    EXPECT_EQ(commands[2].Hash, 0x7fffffff);
    EXPECT_EQ(Serials(storage_->GetCommands(12, 100)), (std::vector<std::int32_t>{12, 13}));

    // A larger one is in the LZ4 form: ext32 of type 99.
    storage_->AddCommand(MakeCommand(14, 1, Bytes(300, 0x33)));
    const auto more = SplitRecords(ReadFileBytes(LogPath()));
    ASSERT_EQ(more.size(), 4u);
    // 0xc9 is followed by a four-byte length, which puts the type at index 5. The 300 equal bytes
    // pack well, so the payload is shorter than the data it holds.
    EXPECT_EQ(more[3].payload[0], 0xc9);
    EXPECT_EQ(more[3].payload[5], 99);
    EXPECT_LT(more[3].length, 300);
    EXPECT_EQ(storage_->GetCommands(14, 14).at(0).SerializedCommandData, Bytes(300, 0x33));
}

TEST_F(FileSystemStorageTest, ReadingStopsAtTheFirstRecordStartingPastTheWindow) {
    // Find a command whose record is exactly 600 bytes; 20 of them put the 18th at 10200, the 19th at 10800.
    Bytes data;
    std::size_t recordSize = 0;
    // Tries data lengths from 500 up until the framed record comes to 600 bytes. The exact size
    // matters because the starting positions in the file follow from it.
    for (std::size_t n = 500; n < 600 && recordSize != 600; ++n) {
        data.assign(n, 0);
        // A fixed-seed generator gives the same bytes on each run. They hardly compress, so the
        // record grows along with n; with repeated bytes the size would barely move and 600 would
        // not be reached.
        std::uint32_t x = 2463534242u;
        for (auto& b : data) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = static_cast<std::uint8_t>(x);
        }
        // Has to match what the storage builds for MakeCommand, or the real records would have
        // another size. The serial is 1 here, but 1 to 20 all take a single byte, so the size
        // holds for all of them.
        shared::CommandBatch batch;
        auto command = std::make_shared<shared::Command>();
        command->SerializedCommandData = data;
        command->SerialNumber = 1;
        command->Timestamp = 638400000000000001;
        batch.commandsList->push_back(command);
        batch.SharedLogicCrc = 0x89ABCDEFu;
        batch.DefinitionsVersion = 42;
        recordSize = platform::LZ4MessagePackSerializer::Serialize(batch).size() + 8;
    }
    ASSERT_EQ(recordSize, 600u);
    for (int serial = 1; serial <= 20; ++serial)
        storage_->AddCommand(MakeCommand(serial, std::nullopt, data));
    // 20 * 600 = 12,000: confirms that the storage's records have the size worked out above.
    ASSERT_EQ(std::filesystem::file_size(LogPath()), 12000u);
    auto commands = storage_->GetCommands(0, 100);
    // The 18th record starts at 17 * 600 = 10,200 and is still read to its end at 10,800, where
    // the 19th starts and is not. The window thus limits where a record may start, not where it
    // may end.
    EXPECT_EQ(commands.size(), 18u);
    // The last serial is subject to the same window: it is that of the last record read, not of
    // the last one in the file.
    EXPECT_EQ(storage_->LastCommandSerial(), 18);
}

// The whole log went with one bad record, the good commands before it included.
TEST_F(FileSystemStorageTest, ABadChecksumDropsTheDamagedRecordOnwardAndKeepsTheOnesBefore) {
    for (int serial = 1; serial <= 3; ++serial) storage_->AddCommand(MakeCommand(serial));
    // Two writes leave a profile and a backup, so the test can show that damage in the command log
    // touches neither.
    storage_->SetUserProfile(Bytes{1});
    storage_->SetUserProfile(Bytes{2});
    Bytes file = ReadFileBytes(LogPath());
    const auto records = SplitRecords(file);
    const std::size_t second = records[0].length + 8;
    // Skips the four length bytes and flips one bit in the third payload byte. The framing stays
    // intact, so the checksum alone gives the damage away.
    file[second + 4 + 2] ^= 0x40;
    WriteFileBytes(LogPath(), file);

    auto commands = storage_->GetCommands(0, 100);
    EXPECT_EQ(Serials(commands), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(log_->ContainsPrefix("server-error|SaveSystem|Broken command in log, wrong CRC "));
    EXPECT_TRUE(log_->Contains(
        "server-error|SaveSystem|CommandProcessor: File commands.bin corrupted!Please restart the game."));
    // Reading also shortened the file to the end of the first record. The third record was intact
    // but goes too, since everything from the damaged one onward is dropped.
    EXPECT_EQ(ReadFileBytes(LogPath()),
              Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(second)));
    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(storage_->UserProfile(), (Bytes{2}));
    EXPECT_EQ(ReadFileBytes(BackupPath()), (Bytes{1}));

    // A damaged first record leaves nothing to keep; the log goes on from there.
    Bytes first = ReadFileBytes(LogPath());
    // The same bit flip in the one record that is left.
    first[4 + 2] ^= 0x40;
    WriteFileBytes(LogPath(), first);
    EXPECT_TRUE(storage_->GetCommands(0, 100).empty());
    EXPECT_FALSE(storage_->IsHaveAnyCommands());
    storage_->AddCommand(MakeCommand(2));
    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{2}));

    // Removing meets the damage the same way.
    storage_->AddCommand(MakeCommand(3));
    Bytes two = ReadFileBytes(LogPath());
    // The offset of the second record again: the first one's length + 8, then 4 + 2 into the
    // second.
    two[SplitRecords(two)[0].length + 8 + 4 + 2] ^= 0x40;
    WriteFileBytes(LogPath(), two);
    // Command 3 is dropped as damaged, so the end of the range is no longer in the log and nothing
    // more is cut. Command 2 stays although the range names it.
    storage_->RemoveCommandsRange(2, 3);
    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{2}));
}

TEST_F(FileSystemStorageTest, ACutRecordKeepsTheOnesBeforeItAndTheNextWriteReplacesIt) {
    for (int serial = 1; serial <= 3; ++serial) storage_->AddCommand(MakeCommand(serial));
    const auto size = std::filesystem::file_size(LogPath());
    // Takes the four checksum bytes and the last payload byte of the third record, while its
    // length still promises the full payload.
    std::filesystem::resize_file(LogPath(), size - 5);

    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(log_->ContainsPrefix(
        "server-error|SaveSystem|CommandProcessor: Can't restore serialized SL commands from disk. "));
    // Unlike a bad checksum on the only record, a cut tail leaves the earlier commands readable
    // and the log in place.
    EXPECT_TRUE(Exists(LogPath()));

    // A new storage (as after a restart) cuts the unfinished record before appending.
    FileSystemSaveStorage restarted(folder_.path(), log_, settings_);
    // Appending straight after the partial record would let its length swallow the start of the
    // new one, and the records behind it could no longer be found.
    restarted.AddCommand(MakeCommand(3));
    restarted.AddCommand(MakeCommand(4));
    EXPECT_EQ(Serials(restarted.GetCommands(0, 100)), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The split also checks that no stray bytes remain between or after the four records.
    EXPECT_EQ(SplitRecords(ReadFileBytes(LogPath())).size(), 4u);
    EXPECT_TRUE(log_->ContainsPrefix("server-error|SaveSystem|CommandProcessor: Cut "));
}

TEST_F(FileSystemStorageTest, GarbageLogsAreReportedNotTrusted) {
    const std::vector<Bytes> cases = {
        Bytes{0xff, 0xff, 0xff, 0x7f, 1, 2, 3},        // length far beyond the file
        Bytes{0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0},     // negative length
        Bytes{0x01},                                   // not even a length
        Bytes{0x02, 0, 0, 0, 0xc0, 0xc0, 0, 0, 0, 0},  // checksum mismatch
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // One storage reads all the cases, so it has to look at the file again each time and not
        // answer from an earlier read.
        WriteFileBytes(LogPath(), cases[i]);
        EXPECT_TRUE(storage_->GetCommands(0, 100).empty());
        EXPECT_EQ(storage_->FirstCommandSerial(), 0);
    }
    // A well-framed record whose payload is not a batch.
    Bytes payload{0xc1, 0xc1};
    Bytes file{2, 0, 0, 0, 0xc1, 0xc1};
    const std::uint32_t crc = Crc(payload);
    // The checksum is appended lowest byte first, as SplitRecords reads it.
    for (int b = 0; b < 4; ++b) file.push_back(static_cast<std::uint8_t>(crc >> (8 * b)));
    WriteFileBytes(LogPath(), file);
    EXPECT_TRUE(storage_->GetCommands(0, 100).empty());
    EXPECT_TRUE(log_->ContainsPrefix("server-error|SaveSystem|CommandProcessor: Can't restore"));
    // A nil batch and an empty array are batches without commands.
    for (Bytes batchBytes : {Bytes{0xc0}, Bytes{0x90}}) {
        // Both batches are a single byte, so the length is 1 and that byte is the whole payload.
        Bytes record{1, 0, 0, 0};
        record.push_back(batchBytes[0]);
        const std::uint32_t c = Crc(batchBytes);
        for (int b = 0; b < 4; ++b) record.push_back(static_cast<std::uint8_t>(c >> (8 * b)));
        WriteFileBytes(LogPath(), record);
        EXPECT_TRUE(storage_->GetCommands(0, 100).empty());
    }
}

TEST_F(FileSystemStorageTest, RemovingCutsWholeRecordsFromTheStart) {
    for (int serial = 1; serial <= 5; ++serial) storage_->AddCommand(MakeCommand(serial));
    // The result is the second serial minus the first, 3 - 1 = 2, while three records are cut. It
    // is not a count of the removed commands.
    EXPECT_EQ(storage_->RemoveCommandsRange(1, 3), 2);
    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{4, 5}));
    // The prefix is matched from the start of the line, so "server-error|" lines do not count
    // here.
    EXPECT_FALSE(log_->ContainsPrefix("error|"));

    // A serial outside the log cuts nothing.
    EXPECT_EQ(storage_->RemoveCommandsRange(4, 9), 5);
    EXPECT_TRUE(log_->Contains("error|Can't find command with serialTo = 9"));
    EXPECT_EQ(Serials(storage_->GetCommands(0, 100)), (std::vector<std::int32_t>{4, 5}));

    // Not from the first: reported, and still cut from the start.
    EXPECT_EQ(storage_->RemoveCommandsRange(5, 5), 0);
    EXPECT_TRUE(log_->Contains(
        "error|FileSystemStorage.Storage doesn't support removing not from the first command"));
    EXPECT_TRUE(storage_->GetCommands(0, 100).empty());
    EXPECT_FALSE(storage_->IsHaveAnyCommands());

    std::filesystem::remove(LogPath());
    // Without a file the call does not throw and still returns the difference, 10 - 3 = 7.
    EXPECT_EQ(storage_->RemoveCommandsRange(3, 10), 7);
}

TEST_F(FileSystemStorageTest, TheProfileRotatesIntoItsBackupAndIsChecked) {
    EXPECT_TRUE(storage_->IsStorageEmpty());
    // A storage with no profile gives null, which callers can tell apart from stored bytes.
    EXPECT_TRUE(storage_->UserProfile().IsNull());
    storage_->SetUserProfile(Bytes{1, 2, 3});
    // The first write has no earlier profile to keep, so the backup appears with the second.
    EXPECT_FALSE(Exists(BackupPath()));
    // The settings hold signed integers, so the unsigned checksum is stored as the int32 with the
    // same bits and can be negative.
    EXPECT_EQ(settings_->ints.at("SaveCRC"), static_cast<std::int32_t>(Crc(Bytes{1, 2, 3})));
    storage_->SetUserProfile(Bytes{4, 5});
    EXPECT_EQ(ReadFileBytes(BackupPath()), (Bytes{1, 2, 3}));
    EXPECT_EQ(storage_->UserProfile(), (Bytes{4, 5}));
    EXPECT_FALSE(storage_->IsStorageEmpty());
    EXPECT_FALSE(storage_->IsUserProfileCorrupted());

    // Edited by hand: the profile goes and the backup, checked against its own checksum, is read
    // instead; the log stays. The backup used to be kept but never read.
    storage_->AddCommand(MakeCommand(1));
    // Same length as the stored {4, 5} but with another last byte, so the checksum is what notices
    // the change.
    WriteFileBytes(ProfilePath(), Bytes{4, 6});
    EXPECT_EQ(storage_->UserProfile(), (Bytes{1, 2, 3}));
    EXPECT_TRUE(
        log_->Contains("server-error|SaveSystem|FileSystemStorage.Storage: file with UserProfile has wrong "
                       "CRC, returning null!"));
    // The rejected profile is deleted on reading, so the next read goes to the backup without
    // meeting it again.
    EXPECT_FALSE(Exists(ProfilePath()));
    EXPECT_FALSE(storage_->IsStorageEmpty());
    EXPECT_EQ(storage_->UserProfile(), (Bytes{1, 2, 3}));
    EXPECT_EQ(storage_->LastCommandSerial(), 1);
    // The next write keeps the good backup: there is no damaged profile left to rotate into it.
    storage_->SetUserProfile(Bytes{8});
    EXPECT_EQ(ReadFileBytes(BackupPath()), (Bytes{1, 2, 3}));
    EXPECT_EQ(storage_->UserProfile(), (Bytes{8}));

    // A damaged backup is not taken either.
    WriteFileBytes(ProfilePath(), Bytes{4, 6});
    // With both copies damaged the result is null; neither is handed out unverified while its
    // checksum is known.
    WriteFileBytes(BackupPath(), Bytes{1, 2, 4});
    EXPECT_TRUE(storage_->UserProfile().IsNull());
    std::filesystem::remove(BackupPath());
    // The log still holds command 1, so "empty" is about the profile and its backup, not about the
    // commands.
    EXPECT_TRUE(storage_->IsStorageEmpty());

    // Without a known checksum any content is taken.
    settings_->ints.erase("SaveCRC");
    WriteFileBytes(ProfilePath(), Bytes{9, 9});
    EXPECT_EQ(storage_->UserProfile(), (Bytes{9, 9}));
    WriteFileBytes(ProfilePath(), Bytes{});
    EXPECT_EQ(storage_->UserProfile(), Bytes{});
}

TEST_F(FileSystemStorageTest, AFailedProfileWriteKeepsTheOldChecksum) {
    storage_->SetUserProfile(Bytes{1, 2, 3});
    const std::int32_t before = settings_->ints.at("SaveCRC");
    // A folder where the backup should go makes the write fail.
    std::filesystem::create_directory(BackupPath());
    // Something inside the folder keeps it from being removed or replaced as an empty one could
    // be.
    std::filesystem::create_directory(BackupPath() + "/x");
    // A failed profile write is logged as a warning and does not throw, unlike a failed
    // AddCommand.
    storage_->SetUserProfile(Bytes{7, 7});
    EXPECT_TRUE(log_->ContainsPrefix("warning|Error writing save: "));
    // The old profile is still the one on disk. Had the checksum of {7, 7} been stored before the
    // write succeeded, the read below would reject {1, 2, 3} as damaged.
    EXPECT_EQ(settings_->ints.at("SaveCRC"), before);
    EXPECT_EQ(storage_->UserProfile(), (Bytes{1, 2, 3}));
}

TEST_F(FileSystemStorageTest, StringsGoToTheSettingsUnsigned) {
    // The colon shows that the value is stored as given, with nothing added to it or split off
    // when it is read.
    storage_->SetString("PlayerId", "a:b");
    EXPECT_EQ(settings_->strings.at("PlayerId"), "a:b");
    EXPECT_EQ(storage_->GetString("PlayerId", "d"), "a:b");
    EXPECT_EQ(storage_->GetString("Missing", "d"), "d");
    // A string that was never set counts as absent, not as corrupted.
    EXPECT_FALSE(storage_->IsStringCorrupted("Missing"));
    // Transactions are accepted and have no effect here beyond a log line, so code written for
    // either storage can call them.
    storage_->BeginTransaction();
    storage_->Commit();
    EXPECT_TRUE(log_->Contains("info|FileSystemStorage.Storage doesn't support transactions"));
}

// A command that could not be appended was only logged, so its caller took it for stored.
TEST_F(FileSystemStorageTest, AnUnwritableFolderIsLoggedAndRaised) {
    // Constructing the storage on a folder that does not exist succeeds; the failure comes with
    // the first append, because the folder is not created.
    FileSystemSaveStorage broken(folder_ / "missing/deeper", log_, settings_);
    EXPECT_THROW(broken.AddCommand(MakeCommand(1)), std::runtime_error);
    EXPECT_TRUE(log_->ContainsPrefix(
        "server-error|SaveSystem|CommandProcessor: Can't append commands to binary log " +
        (folder_ / "missing/deeper/commands.bin") + " exception: "));
    // Reading after the failure does not throw: a log that is not there counts as one without
    // commands.
    EXPECT_TRUE(broken.GetCommands(0, 10).empty());
    EXPECT_FALSE(broken.IsHaveAnyCommands());
}

}  // namespace
}  // namespace fox::backend
