/*
 * Runs the SQLite save storage on real database files and checks what it keeps, what it refuses
 * and what it logs. Commands, a profile blob and key/value strings go in through the storage, and
 * several tests open a second connection to the same file to inspect or alter the raw rows. The
 * signing key is process-wide state, so the fixture sets its own before a test and puts the old
 * one back afterwards. Later tests damage the file itself and tell calls that raise apart from
 * calls that log and return a fallback.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/save/MessageCoderSigner.h"
#include "backend/save/sqlite/Storage.h"
#include "backend/signing/MessageCoder.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "runtime/Hashes.h"

namespace fox::backend {
namespace {

using namespace testing;

// The 32 hex digits enter signatures in two forms: as the 16 bytes they convert to for the
// profile, and as this very text for strings.
constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f";

// The folder and the log capture are built before the constructor body sets the key and torn down
// after the destructor body has restored it. Storages are locals of a test body, so they close
// before the folder is removed.
class SQLiteStorageTest : public ::testing::Test {
protected:
    SQLiteStorageTest() : savedKey_(MessageCoder::AuthKey()) { MessageCoder::SetAuthKey(kKey); }
    ~SQLiteStorageTest() override { MessageCoder::SetAuthKey(savedKey_); }

    std::string DbPath() const { return folder_ / "database.sqlite"; }
    std::unique_ptr<SQLiteSaveStorage> Open() {
        return std::make_unique<SQLiteSaveStorage>(DbPath(), std::make_shared<MessageCoderSigner>());
    }
    // The databases kept aside, without the journal files that went with them.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            const std::string name = entry.path().string();
            // rfind with position 0 is a starts-with test. It works on full paths because both
            // sides begin with the same folder string. A file ending in .damaged-1 would count,
            // one ending in .damaged-1-wal would not.
            if (name.rfind(DbPath() + ".damaged-", 0) == 0 && !name.ends_with("-wal") &&
                !name.ends_with("-shm") && !name.ends_with("-journal"))
                aside.push_back(name);
        }
        return aside;
    }

    TempFolder folder_;
    ServerLogCapture log_;

private:
    std::string savedKey_;
};

TEST_F(SQLiteStorageTest, CommandsComeBackInSerialOrderWithTheirHashes) {
    auto storage = Open();
    EXPECT_FALSE(storage->IsHaveAnyCommands());
    // An empty table gives 0 for both ends, so passing First and Last on to a range call needs no
    // check for emptiness: the range becomes 0..0.
    EXPECT_EQ(storage->FirstCommandSerial(), 0);
    EXPECT_EQ(storage->LastCommandSerial(), 0);
    EXPECT_TRUE(storage->GetCommands(0, 100).empty());

    // The insert order 6, 5, 7 differs from serial order, so rows returned in insertion order
    // would fail the check below.
    storage->AddCommand(MakeCommand(6));
    storage->AddCommand(MakeCommand(5));
    storage->AddCommand(MakeCommand(7, -123456789));
    EXPECT_TRUE(storage->IsHaveAnyCommands());
    EXPECT_EQ(storage->FirstCommandSerial(), 5);
    EXPECT_EQ(storage->LastCommandSerial(), 7);

    auto commands = storage->GetCommands(storage->FirstCommandSerial(), storage->LastCommandSerial());
    ASSERT_EQ(Serials(commands), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(commands[0], MakeCommand(5));
    EXPECT_FALSE(commands[1].Hash.has_value());
    EXPECT_EQ(commands[2].Hash, -123456789);
    // Unsigned words above the int range and the full tick value survive the integer columns.
    EXPECT_EQ(commands[2].SharedLogicCrc, 0x89ABCDEFu);
    // The CRC above is 2309737967, past the int limit of 2147483647. At the size of this timestamp
    // a double can hold just multiples of 128, so the final 7 would be lost on a detour through
    // floating point.
    EXPECT_EQ(commands[2].Timestamp, 638400000000000007);
    EXPECT_EQ(Serials(storage->GetCommands(6, 6)), (std::vector<std::int32_t>{6}));
    EXPECT_TRUE(storage->GetCommands(8, 5).empty());
}

TEST_F(SQLiteStorageTest, CommandDataKeepsNullApartFromEmpty) {
    auto storage = Open();
    Command empty = MakeCommand(1, std::nullopt, Bytes{});
    Command none = MakeCommand(2);
    none.SerializedCommandData = nullptr;
    storage->AddCommand(empty);
    storage->AddCommand(none);
    auto commands = storage->GetCommands(1, 2);
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_TRUE(commands[0].SerializedCommandData.HasValue());
    EXPECT_TRUE(commands[0].SerializedCommandData->empty());
    EXPECT_TRUE(commands[1].SerializedCommandData.IsNull());
}

TEST_F(SQLiteStorageTest, RemovingARangeCountsTheDeletedRows) {
    auto storage = Open();
    for (int serial : {5, 6, 7}) storage->AddCommand(MakeCommand(serial));
    // Both ends are inclusive: 5..6 takes two of the three rows and leaves 7.
    EXPECT_EQ(storage->RemoveCommandsRange(5, 6), 2);
    EXPECT_EQ(Serials(storage->GetCommands(0, 100)), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(storage->RemoveCommandsRange(8, 20), 0);
    EXPECT_EQ(storage->RemoveCommandsRange(storage->FirstCommandSerial(), storage->LastCommandSerial()), 1);
    EXPECT_FALSE(storage->IsHaveAnyCommands());

    // The range 0..0 means "nothing to remove", even when serial 0 is stored.
    storage->AddCommand(MakeCommand(0));
    // First and Last give this very pair for an empty table, so removing First..Last there is a
    // no-op. Reading has no such special case: the next line finds the row at 0..0.
    EXPECT_EQ(storage->RemoveCommandsRange(0, 0), 0);
    EXPECT_EQ(storage->GetCommands(0, 0).size(), 1u);
}

// The constraint error used to be logged and swallowed, so that a command whose serial was taken was
// reported written.
TEST_F(SQLiteStorageTest, ADuplicateSerialKeepsTheFirstRowAndIsLoggedAndRaised) {
    auto storage = Open();
    storage->AddCommand(MakeCommand(3, 1));
    // The two commands differ in their hash, 1 against 2, which lets the check below tell a kept
    // row from a replaced one.
    EXPECT_THROW(storage->AddCommand(MakeCommand(3, 2)), SQLite::Exception);
    auto commands = storage->GetCommands(3, 3);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Hash, 1);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].rfind("Storage|AddCommand: ", 0), 0u) << log_.lines[0];
    EXPECT_NE(log_.lines[0].find("UNIQUE constraint failed"), std::string::npos) << log_.lines[0];
    EXPECT_EQ(log_.levels[0], ServerLogLevel::Exception);
}

TEST_F(SQLiteStorageTest, ATransactionIsStoredWholeOrNotAtAll) {
    {
        auto storage = Open();
        storage->BeginTransaction();
        storage->AddCommand(MakeCommand(1));
        storage->AddCommand(MakeCommand(2, 77));
        storage->SetUserProfile(Bytes{1, 2, 3});
        storage->Commit();
        storage->BeginTransaction();
        storage->AddCommand(MakeCommand(3, 78));
        // Overwrites the committed profile inside the open group. Reading 1, 2, 3 after the reopen
        // shows that the profile rolls back together with command 3.
        storage->SetUserProfile(Bytes{4, 5, 6});
        // Closed without a commit: the second group is rolled back.
        storage->Dispose();
    }
    auto storage = Open();
    EXPECT_EQ(Serials(storage->GetCommands(0, 100)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(storage->UserProfile(), (Bytes{1, 2, 3}));
}

TEST_F(SQLiteStorageTest, CommitWithoutATransactionIsLoggedUnderItsTagAndRaised) {
    auto storage = Open();
    EXPECT_THROW(storage->Commit(), SQLite::Exception);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].rfind("SQLiteStorage.Commit|", 0), 0u) << log_.lines[0];
}

TEST_F(SQLiteStorageTest, AFailedWriteRollsItsGroupBackAndTheNextGroupIsStored) {
    auto storage = Open();
    storage->AddCommand(MakeCommand(2));
    storage->BeginTransaction();
    storage->AddCommand(MakeCommand(1));
    storage->SetUserProfile(Bytes{1});
    // Serial 2 is taken, so the third write of the group fails. The test calls no rollback: the
    // failing AddCommand itself has to undo command 1 and the profile.
    EXPECT_THROW(storage->AddCommand(MakeCommand(2)), SQLite::Exception);
    // Nothing of the failed group stays, and no transaction is left open.
    EXPECT_EQ(Serials(storage->GetCommands(0, 10)), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(storage->UserProfile().IsNull());
    // SQLite refuses a BEGIN inside an open transaction, so this call would fail had the broken
    // group been left open.
    storage->BeginTransaction();
    storage->AddCommand(MakeCommand(3, 3));
    storage->Commit();
    auto reopened = Open();
    EXPECT_EQ(Serials(reopened->GetCommands(0, 10)), (std::vector<std::int32_t>{2, 3}));
}

TEST_F(SQLiteStorageTest, TheProfileIsStoredBehindItsSignature) {
    auto storage = Open();
    EXPECT_TRUE(storage->IsStorageEmpty());
    // A missing row counts as corrupted as well as empty, so this flag alone does not prove that
    // something was altered.
    EXPECT_TRUE(storage->IsUserProfileCorrupted());
    EXPECT_TRUE(storage->UserProfile().IsNull());

    const Bytes profile{0x97, 0xc0, 0xc4, 0x01, 0xaa, 0x05, 0x80, 0x01, 0x02, 0x03};
    storage->SetUserProfile(profile);
    storage->SetUserProfile(nullptr);  // ignored
    EXPECT_EQ(storage->UserProfile(), profile);
    EXPECT_FALSE(storage->IsStorageEmpty());
    EXPECT_FALSE(storage->IsUserProfileCorrupted());

    // The row holds MD5(key bytes + profile) and then the profile.
    SQLite::Database db(DbPath(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "select Data from UserProfile where Id = 1");
    ASSERT_TRUE(query.executeStep());
    const auto* blob = static_cast<const std::uint8_t*>(query.getColumn(0).getBlob());
    Bytes stored(blob, blob + query.getColumn(0).getBytes());
    // The key comes first and in its 16-byte form: 16 key bytes plus 10 profile bytes are hashed.
    // The row then holds the 16 digest bytes and the same 10 profile bytes, 26 in all.
    Bytes keyed = MessageCoder::ConvertHexStringToByteArray(kKey);
    keyed.insert(keyed.end(), profile.begin(), profile.end());
    const auto digest = rt::Md5(keyed);
    ASSERT_EQ(stored.size(), 16 + profile.size());
    EXPECT_TRUE(std::equal(digest.begin(), digest.end(), stored.begin()));
    EXPECT_TRUE(std::equal(profile.begin(), profile.end(), stored.begin() + 16));
}

TEST_F(SQLiteStorageTest, ATamperedProfileReadsAsNothingAndStays) {
    auto storage = Open();
    storage->SetUserProfile(Bytes{10, 20, 30, 40});
    // The row is 20 bytes, a 16-byte digest and 4 profile bytes. The offsets hit the first and
    // last byte of both parts, so a change on either side has to break the match.
    for (int offset : {0, 15, 16, 19}) {
        SCOPED_TRACE(offset);
        {
            SQLite::Database db(DbPath(), SQLite::OPEN_READWRITE);
            SQLite::Statement read(db, "select Data from UserProfile where Id = 1");
            ASSERT_TRUE(read.executeStep());
            const auto* blob = static_cast<const std::uint8_t*>(read.getColumn(0).getBlob());
            Bytes data(blob, blob + read.getColumn(0).getBytes());
            // Ends the read before the update on the same connection. It also invalidates the blob
            // pointer, which is why the copy into data comes first.
            read.reset();
            data[offset] ^= 0x01;
            SQLite::Statement write(db, "update UserProfile set Data = ? where Id = 1");
            write.bind(1, data.data(), static_cast<int>(data.size()));
            write.exec();
        }
        // The storage was open all along and still notices the other connection's update, so it
        // reads the row anew and does not answer from a remembered profile.
        EXPECT_TRUE(storage->UserProfile().IsNull());
        EXPECT_TRUE(storage->IsStorageEmpty());
        EXPECT_TRUE(storage->IsUserProfileCorrupted());
        // Writes a valid row again, so the next offset is tried against one flipped bit and not
        // two.
        storage->SetUserProfile(Bytes{10, 20, 30, 40});
    }
    // A short blob and a null one read as nothing too.
    for (const char* sql : {"update UserProfile set Data = x'0102' where Id = 1",
                            "update UserProfile set Data = null where Id = 1"}) {
        // The unnamed connection closes at the end of the statement, before the storage reads. Two
        // bytes are fewer than the 16 of a digest, so there is no profile to split off.
        SQLite::Database(DbPath(), SQLite::OPEN_READWRITE).exec(sql);
        EXPECT_TRUE(storage->UserProfile().IsNull()) << sql;
        EXPECT_TRUE(storage->IsUserProfileCorrupted()) << sql;
    }
    // A signature mismatch is an ordinary result and not an error: callers learn of it from
    // IsUserProfileCorrupted and not from the log.
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SQLiteStorageTest, AnEmptyProfileReadsAsAnEmptyArray) {
    auto storage = Open();
    // By the layout checked above, such a row is a digest with nothing behind it. It still counts
    // as a stored profile: null means nothing readable, zero bytes is a value.
    storage->SetUserProfile(Bytes{});
    auto profile = storage->UserProfile();
    ASSERT_TRUE(profile.HasValue());
    EXPECT_TRUE(profile->empty());
    EXPECT_FALSE(storage->IsStorageEmpty());
}

TEST_F(SQLiteStorageTest, SignedStrings) {
    auto storage = Open();
    EXPECT_EQ(storage->GetString("PlayerId", "d"), "d");
    EXPECT_TRUE(storage->IsStringCorrupted("PlayerId"));

    storage->SetString("PlayerId", "v");
    EXPECT_EQ(storage->GetString("PlayerId", "d"), "v");
    EXPECT_FALSE(storage->IsStringCorrupted("PlayerId"));
    {
        SQLite::Database db(DbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select Value from StringPair where Key = 'PlayerId'");
        ASSERT_TRUE(query.executeStep());
        // Strings are signed the other way round from the profile: value first, then the key as
        // text, with the digest as hex digits after a colon.
        EXPECT_EQ(query.getColumn(0).getString(), "v:" + rt::Md5Hex("v" + std::string(kKey)));
    }

    // The value holds colons itself, so the signature has to be split off at the last one; hex
    // digits contain none. Splitting at the first would leave just "a" as the value.
    storage->SetString("ShortId", "a:b:c");
    EXPECT_EQ(storage->GetString("ShortId", "d"), "a:b:c");

    // A hand-edited value and values without a signature read as the default.
    for (const char* value : {"w:0123456789abcdef0123456789abcdef", "w", "v:", ":"}) {
        SQLite::Database db(DbPath(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(db, "update StringPair set Value = ? where Key = 'PlayerId'");
        update.bind(1, value);
        update.exec();
        EXPECT_EQ(storage->GetString("PlayerId", "d"), "d") << value;
        EXPECT_TRUE(storage->IsStringCorrupted("PlayerId")) << value;
    }
    // A key or value that looks like SQL is only data.
    storage->SetString("x'); drop table StringPair; --", "1' or '1'='1");
    EXPECT_EQ(storage->GetString("x'); drop table StringPair; --", nullptr), "1' or '1'='1");
    EXPECT_EQ(storage->GetString("ShortId", "d"), "a:b:c");
}

TEST_F(SQLiteStorageTest, AnEmptyStringUnderAMissingKeyWritesNothing) {
    auto storage = Open();
    storage->SetString("PlayerId", "");
    storage->SetString("Other", nullptr);
    SQLite::Database db(DbPath(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "select count(*) from StringPair");
    ASSERT_TRUE(count.executeStep());
    // The null value is written (as null), the empty one is not.
    EXPECT_EQ(count.getColumn(0).getInt(), 1);
    // A row with a null value reads just like a missing one: the default comes back and the key
    // counts as corrupted. The row count above is what tells them apart.
    EXPECT_EQ(storage->GetString("Other", "d"), "d");
    EXPECT_TRUE(storage->IsStringCorrupted("Other"));
}

TEST_F(SQLiteStorageTest, ADatabaseOfGarbageFailsToOpen) {
    // Without SQLite's header text at the start the file is not a database. SQLite looks at the
    // content when a statement first needs it, so a throw from Open means that the constructor
    // already runs one.
    WriteFileBytes(DbPath(), Bytes(4096, 0x5a));
    EXPECT_THROW(Open(), SQLite::Exception);
}

// The damaged databases of the next two tests: 300 commands, a profile and a string, written whole.
void WriteSample(SQLiteSaveStorage& storage) {
    // The commands alone carry 300 * 200 = 60000 bytes, so the tables spread over many pages and
    // the damage done below lands in them.
    storage.BeginTransaction();
    for (int serial = 1; serial <= 300; ++serial)
        storage.AddCommand(MakeCommand(serial, serial, Bytes(200, 7)));
    storage.SetUserProfile(Bytes(5000, 9));
    storage.SetString("PlayerId", "v");
    storage.Commit();
}

// Its header counts pages that the file no longer holds, so SQLite refuses it at once: the open is
// the one error path a cut file reaches, and the default storage keeps such a file aside. (This test
// once returned early on exactly that and asserted nothing.)
TEST_F(SQLiteStorageTest, ATruncatedDatabaseFailsThroughTheErrorPaths) {
    // The temporary storage is destroyed at the end of this statement, so the file is closed
    // before it is cut.
    WriteSample(*Open());
    std::filesystem::resize_file(DbPath(), std::filesystem::file_size(DbPath()) / 3);
    const Bytes cut = ReadFileBytes(DbPath());
    try {
        Open();
        FAIL() << "a truncated database opened";
    } catch (const SQLite::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("malformed"), std::string::npos) << e.what();
    }
    // The failed open must leave the file as it was, since the same bytes are expected in the copy
    // set aside below.
    EXPECT_EQ(ReadFileBytes(DbPath()), cut);

    auto storage = SQLiteSaveStorage::OpenOrKeepAside(DbPath(), std::make_shared<MessageCoderSigner>());
    EXPECT_FALSE(storage->IsHaveAnyCommands());
    EXPECT_TRUE(storage->UserProfile().IsNull());
    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFileBytes(aside[0]), cut);
}

// Every page after the first overwritten: the schema still reads, every table does not. Each
// operation takes its own error path: the queries that catch nothing raise the database's error, a
// command write logs and raises, the others log under their tags and give their fallbacks.
TEST_F(SQLiteStorageTest, ADatabaseOfDamagedPagesFailsThroughTheErrorPaths) {
    WriteSample(*Open());
    Bytes file = ReadFileBytes(DbPath());
    // Skips 4096 bytes, the first page, which holds the file header and the schema. That is why
    // Open still succeeds below while reads of the tables do not.
    std::fill(file.begin() + 4096, file.end(), 0xff);
    WriteFileBytes(DbPath(), file);

    std::unique_ptr<SQLiteSaveStorage> storage;
    ASSERT_NO_THROW(storage = Open());
    ASSERT_TRUE(log_.lines.empty());

    EXPECT_THROW(storage->GetCommands(0, 1000), SQLite::Exception);
    EXPECT_THROW(storage->IsHaveAnyCommands(), SQLite::Exception);
    EXPECT_THROW(storage->FirstCommandSerial(), SQLite::Exception);
    EXPECT_THROW(storage->LastCommandSerial(), SQLite::Exception);
    EXPECT_TRUE(log_.lines.empty()) << log_.lines[0];

    struct Case {
        const char* what;
        std::function<void()> call;
        // Prefixes of the expected lines, in order. Profile reads are expected under the same
        // UserProfile.set tag as the write.
        std::vector<const char*> logged;
    } cases[] = {
        {"AddCommand",
         [&] { EXPECT_THROW(storage->AddCommand(MakeCommand(1000)), SQLite::Exception); },
         {"Storage|AddCommand: "}},
        {"RemoveCommandsRange",
         [&] { EXPECT_EQ(storage->RemoveCommandsRange(1, 100), 0); },
         {"Storage|RemoveCommand: "}},
        {"UserProfile", [&] { EXPECT_TRUE(storage->UserProfile().IsNull()); }, {"Storage|UserProfile.set"}},
        {"IsStorageEmpty", [&] { EXPECT_TRUE(storage->IsStorageEmpty()); }, {"Storage|UserProfile.set"}},
        {"IsUserProfileCorrupted",
         [&] { EXPECT_TRUE(storage->IsUserProfileCorrupted()); },
         {"Storage|UserProfile.set"}},
        {"SetUserProfile", [&] { storage->SetUserProfile(Bytes{1}); }, {"Storage|UserProfile.set"}},
        {"GetString", [&] { EXPECT_EQ(storage->GetString("PlayerId", "d"), "d"); }, {"Storage|GetString"}},
        {"IsStringCorrupted",
         [&] { EXPECT_TRUE(storage->IsStringCorrupted("PlayerId")); },
         {"Storage|GetString"}},
        // It reads the current value first, through GetString's own path.
        {"SetString",
         [&] { storage->SetString("PlayerId", "w"); },
         {"Storage|GetString", "Storage|SetString"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both vectors are cleared together because entry i of one belongs to entry i of the
        // other.
        log_.lines.clear();
        log_.levels.clear();
        c.call();
        ASSERT_EQ(log_.lines.size(), c.logged.size());
        for (std::size_t i = 0; i < c.logged.size(); ++i) {
            EXPECT_EQ(log_.lines[i].rfind(c.logged[i], 0), 0u) << log_.lines[i];
            EXPECT_NE(log_.lines[i].find("malformed"), std::string::npos) << log_.lines[i];
            EXPECT_EQ(log_.levels[i], ServerLogLevel::Exception);
        }
    }
}

// The journal files of a damaged database (SQLite may have taken them in or dropped them while it
// tried the file) never stay beside the new database, which would take them for its own.
TEST_F(SQLiteStorageTest, TheJournalFilesOfADamagedDatabaseDoNotStayBesideTheNewOne) {
    const Bytes damaged(4096, 0x5a), wal(512, 1), shm(512, 2);
    WriteFileBytes(DbPath(), damaged);
    WriteFileBytes(DbPath() + "-wal", wal);
    WriteFileBytes(DbPath() + "-shm", shm);

    auto storage = SQLiteSaveStorage::OpenOrKeepAside(DbPath(), std::make_shared<MessageCoderSigner>());
    EXPECT_FALSE(storage->IsHaveAnyCommands());
    storage->AddCommand(MakeCommand(1));
    EXPECT_EQ(storage->GetCommands(1, 1).size(), 1u);
    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFileBytes(aside[0]), damaged);
    for (const auto& [suffix, old] : {std::pair{"-wal", wal}, std::pair{"-shm", shm}}) {
        SCOPED_TRACE(suffix);
        // Compares content and not existence, since the new database may have journal files of its
        // own under these names. A missing file passes as well: ReadFileBytes gives no bytes for
        // it, which differs from the 512 written above.
        EXPECT_NE(ReadFileBytes(DbPath() + suffix), old);
    }
}

TEST_F(SQLiteStorageTest, CallsAfterDisposeRaiseOrFallBack) {
    auto storage = Open();
    storage->Dispose();
    // The split is close to that for damaged pages: the command query raises, while the profile,
    // string and removal calls turn the error into null, the default or 0.
    EXPECT_THROW(storage->GetCommands(0, 1), SQLite::Exception);
    EXPECT_TRUE(storage->UserProfile().IsNull());
    EXPECT_EQ(storage->GetString("PlayerId", "d"), "d");
    EXPECT_EQ(storage->RemoveCommandsRange(1, 2), 0);
}

}  // namespace
}  // namespace fox::backend
