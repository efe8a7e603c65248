/*
 * Checks how the default storages are set up: which one the initializer registers, where its files
 * go, when it is closed and what happens to a damaged database. The fixture swaps in its own
 * global container and data folder, then each test either goes through StorageInitializer and
 * resolves IStorage, or calls MakeDefaultStorage directly. The storage, the container holder and
 * the data path are process-wide, so the teardown has to release or restore each of them before
 * the next test.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/save/StorageInitializer.h"
#include "backend/save/filesystem/ConsoleLog.h"
#include "backend/save/filesystem/DefaultSettingsStore.h"
#include "backend/save/filesystem/ILog.h"
#include "backend/save/filesystem/ISettingsStore.h"
#include "backend/save/filesystem/Storage.h"
#include "backend/save/sqlite/Storage.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/ContainerHolder.h"
#include "core/frame/DisposableHandler.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"

namespace fox::backend {
namespace {

using namespace testing;

// A fresh global container and the persistent data folder in a temporary folder, both put back after.
class DefaultStorageTest : public ::testing::Test {
protected:
    // previous_ is taken in the initializer list, before the body replaces the global container;
    // taken later it would hold the test's own container and the old one could not be restored.
    DefaultStorageTest() : previous_(core::ContainerHolder::Container()) {
        core::ContainerHolder::SetContainer(container_);
        container_->OnErrorLog += [this](const std::string& message) { errors_.push_back(message); };
        engine::Application::Current().SetPersistentDataPath(folder_.path());
    }
    // The storage instance is process-wide and would carry over into the next test, still tied to
    // this folder, so it is released first, while the folder and the container still exist.
    ~DefaultStorageTest() override {
        StorageInitializer::ReleaseStorage();
        engine::Application::Current().SetPersistentDataPath("");
        core::ContainerHolder::SetContainer(previous_);
    }

    // Declared first and so destroyed last, after the container that may still hold a storage with
    // files in it.
    TempFolder folder_;
    std::shared_ptr<core::Container> container_ = std::make_shared<core::Container>();
    std::shared_ptr<core::Container> previous_;
    // Messages from container_ alone; another container made inside a test is not connected to it.
    std::vector<std::string> errors_;
    ServerLogCapture log_;
};

TEST_F(DefaultStorageTest, TheInitializerRegistersOneDatabaseStorage) {
    // The second call must change nothing. Neither call creates the database: the file appears
    // when the storage is first resolved, as the two exists checks around Resolve show.
    StorageInitializer::TryInitStorage();
    StorageInitializer::TryInitStorage();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "database.sqlite"));
    auto first = container_->Resolve<IStorage>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SQLiteSaveStorage>(first), nullptr);
    // A second resolve gives the same object, so there is one connection to the file and not one
    // for each caller.
    EXPECT_EQ(container_->Resolve<IStorage>(), first);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "database.sqlite"));
    first->SetString("PlayerId", "p1");

    // The instance outlives a new container: the slot is process-wide.
    auto other = std::make_shared<core::Container>();
    core::ContainerHolder::SetContainer(other);
    StorageInitializer::TryInitStorage();
    EXPECT_EQ(other->Resolve<IStorage>(), first);
    core::ContainerHolder::SetContainer(container_);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DefaultStorageTest, APersistentObjectClosesTheDatabaseWithTheEngine) {
    // Declared outside the block so that the object outlives the engine and can be asked again
    // once the engine is gone.
    std::shared_ptr<IStorage> storage;
    {
        engine::Engine::Options options;
        options.consoleToSpdlog = false;
        options.persistentDataPath = folder_.path();
        engine::Engine engine(options);
        StorageInitializer::TryInitStorage();
        storage = container_->Resolve<IStorage>();
        ASSERT_NE(storage, nullptr);
        // The storage is tied to the engine's lifetime through a game object named "IStorage",
        // whose handler holds the same object as an IDisposable.
        auto* holder = engine::GameObject::Find("IStorage");
        ASSERT_NE(holder, nullptr);
        auto* handler = holder->GetComponent<core::DisposableHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->Content, std::dynamic_pointer_cast<rt::IDisposable>(storage));
        // Shows that the database is open and usable while the engine runs, so the exception after
        // the block can be put down to the shutdown.
        storage->AddCommand(MakeCommand(1));
        EXPECT_EQ(storage->LastCommandSerial(), 1);
    }
    EXPECT_TRUE(std::filesystem::exists(folder_ / "database.sqlite"));
    // The shared pointer still keeps the object alive, but its database is closed, so a call
    // throws instead of returning a serial.
    EXPECT_THROW(storage->LastCommandSerial(), SQLite::Exception);
}

TEST_F(DefaultStorageTest, AnExistingRegistrationIsKept) {
    // Registered before the initializer runs. The initializer must then leave IStorage alone, and
    // resolving it must not create a database file either.
    auto files = std::make_shared<FileSystemSaveStorage>(folder_.path());
    container_->RegisterInstance<IStorage>(files);
    StorageInitializer::TryInitStorage();
    EXPECT_EQ(container_->Resolve<IStorage>(), files);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "database.sqlite"));
}

// Kept aside whole and never deleted: a damaged database used to resolve the
// storage to nothing, silently, at every start.
TEST_F(DefaultStorageTest, ADamagedDatabaseIsKeptAsideAndANewOneStarted) {
    engine::Engine::Options options;
    options.consoleToSpdlog = false;
    options.persistentDataPath = folder_.path();
    engine::Engine engine(options);
    // The sink and the bridge are in place before any storage is made, because the error each case
    // logs is read back from this sink.
    auto console = std::make_shared<engine::CaptureLogSink>();
    engine.console().AddSink(console);
    core::ScopedEngineLog bridge(engine);

    const std::string path = folder_ / "database.sqlite";
    {
        // A database whose pages were cut: it opens, but its check fails.
        SQLiteSaveStorage good(path, nullptr);
        // One transaction around the 200 inserts. They carry 200 * 300 = 60,000 bytes of data,
        // enough for many pages, so halving the file really takes pages away.
        good.BeginTransaction();
        for (int serial = 1; serial <= 200; ++serial)
            good.AddCommand(MakeCommand(serial, serial, Bytes(300, 7)));
        good.Commit();
    }
    // Done after the block above has destroyed the storage, so the file is complete and no longer
    // in use when it is cut.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const Bytes truncated = ReadFileBytes(path);
    // Two kinds of damage: bytes that are no database at all, and one that begins properly but has
    // lost its second half.
    const struct {
        const char* what;
        Bytes content;
    } cases[] = {{"garbage", Bytes(2048, 0xee)}, {"truncated", truncated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder for each case; a file set aside by the case before would otherwise be
        // counted below.
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            std::filesystem::remove_all(entry);
        WriteFileBytes(path, c.content);
        console->Clear();

        auto storage = SQLiteSaveStorage::MakeDefaultStorage();
        ASSERT_NE(storage, nullptr);
        // The replacement starts without commands and takes new ones at once.
        EXPECT_FALSE(storage->IsHaveAnyCommands());
        storage->AddCommand(MakeCommand(1));
        EXPECT_EQ(storage->LastCommandSerial(), 1);

        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            if (entry.path().filename().string().rfind("database.sqlite.damaged-", 0) == 0)
                aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u);
        // The file set aside has exactly the damaged bytes, so nothing was written into it before
        // it was moved.
        EXPECT_EQ(ReadFileBytes(aside[0]), c.content);

        // One error for each damaged file, and its text names the path under which the file was
        // kept, so that it can be found again.
        ASSERT_EQ(console->entries().size(), 1u);
        EXPECT_EQ(console->entries()[0].type, engine::LogType::Error);
        EXPECT_NE(console->entries()[0].message.find("is damaged"), std::string::npos);
        EXPECT_NE(console->entries()[0].message.find("kept as " + aside[0]), std::string::npos)
            << console->entries()[0].message;
        // Closes the new database before the next round deletes it and writes other content to the
        // same path.
        storage->Dispose();
    }

    // Through the initializer the storage resolves; a second damaged file within the same second
    // takes another name beside the first.
    WriteFileBytes(path, Bytes(2048, 0xee));
    StorageInitializer::TryInitStorage();
    EXPECT_NE(container_->Resolve<IStorage>(), nullptr);
    EXPECT_TRUE(errors_.empty());
    // The expected 2 is the file from the "truncated" case plus the one just set aside; the one
    // from "garbage" went when the second round emptied the folder.
    int databasesAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        const std::string name = entry.path().filename().string();
        databasesAside += name.rfind("database.sqlite.damaged-", 0) == 0;
    }
    EXPECT_EQ(databasesAside, 2);
}

TEST_F(DefaultStorageTest, ASuffixNamesAnotherDatabase) {
    // The suffix goes between "database" and the extension, and the plain database is not created
    // beside it.
    auto storage = SQLiteSaveStorage::MakeDefaultStorage("123");
    storage->SetUserProfile(Bytes{1});
    EXPECT_TRUE(std::filesystem::exists(folder_ / "database123.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "database.sqlite"));
}

TEST_F(DefaultStorageTest, TheFileStorageKeepsItsChecksumInTheStoredSettingsAtOnce) {
    // Must stay alive while it is the current one, which is why the current pointer is cleared
    // before the test ends.
    engine::PlayerPrefs prefs(folder_.path());
    engine::PlayerPrefs::SetCurrent(&prefs);
    auto storage = FileSystemSaveStorage::MakeDefaultStorage();
    // The container started empty, so both services were registered by making the storage.
    EXPECT_NE(container_->Resolve<ILog>(), nullptr);
    EXPECT_NE(container_->Resolve<ISettingsStore>(), nullptr);
    storage->SetUserProfile(Bytes{1, 2, 3});
    storage->SetString("PlayerId", "p");
    storage->AddCommand(MakeCommand(1));
    engine::PlayerPrefs::SetCurrent(nullptr);

    EXPECT_TRUE(std::filesystem::exists(folder_ / "saveRealtime.bin"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "commands.bin"));
    // A second object reads the folder while the first still exists. The values can therefore only
    // be there if they were saved when set, not when the first object was destroyed.
    engine::PlayerPrefs reread(folder_.path());
    // 0 is the fallback for a missing key, so any other value proves that the checksum was stored.
    EXPECT_NE(reread.GetInt("SaveCRC", 0), 0);
    EXPECT_EQ(reread.GetString("PlayerId"), "p");
    EXPECT_TRUE(log_.Contains("SaveSystem|CommandProcessor: Added "));
    EXPECT_EQ(log_.levels.back(), ServerLogLevel::Log);
}

TEST_F(DefaultStorageTest, ConsoleLogSendsTaggedLinesToTheBackEndLog) {
    ConsoleLog log;
    log.ServerLogError("SaveSystem", "bad");
    log.ServerLogInfo("SaveSystem", "good");
    // Each call gives one line, with tag and message joined by "|", and the level is kept beside
    // it at the same index.
    ASSERT_EQ(log_.lines.size(), 2u);
    EXPECT_EQ(log_.lines[0], "SaveSystem|bad");
    EXPECT_EQ(log_.levels[0], ServerLogLevel::Error);
    EXPECT_EQ(log_.levels[1], ServerLogLevel::Log);
}

}  // namespace
}  // namespace fox::backend
